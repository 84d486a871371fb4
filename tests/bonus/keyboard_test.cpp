// The on-screen keyboard on the bonus screen: key presses, the length cap and the desktop keys.
#include "bonus/keyboard.h"

#include <gtest/gtest.h>

#include "bonus/bonus_round.h"
#include "support/sim.h"
#include "ui/ask.h"

namespace rebusan {
namespace {

// The bonus screen at level index 4, its first question open: the keys type from then on.
struct Board {
  test::Sim sim;
  Board() {
    sim.start();
    sim.g().Gcatlvl.at(0) = 4;
    sim.world.goto_room("rm1");
    sim.frames(2);
    sim.key(13);  // the start
    sim.frames(95);
    sim.clear_records();
  }
  std::string& text() { return sim.g().text; }
  // The display point at the middle of an entity's key art.
  static std::pair<double, double> centre(const rb::Entity& k) {
    return {2 * (k.x + k.sprite_width() / 2), 2 * (k.y + k.sprite_height() / 2)};
  }
  template <class T>
  T& key() {
    return *sim.world.first<T>();
  }
  template <class T>
  void press() {
    auto [x, y] = centre(key<T>());
    sim.press(x, y);
    sim.frames(1);
  }
  void release() {
    sim.release();
    sim.frames(1);
  }
  int pressed_keys() {
    int n = 0;
    sim.world.each<key_base>([&](key_base& k) { n += k.frame == 1; });
    return n;
  }
};

TEST(Keyboard, TheLayoutKeepsTheParkingPointAndEveryKeyApart) {
  Board b;
  EXPECT_EQ(b.sim.world.count<key_base>(), 29);
  std::vector<rb::Entity*> keys;
  b.sim.world.each<key_base>([&](key_base& k) { keys.push_back(&k); });
  keys.push_back(b.sim.world.first<ocek2>());
  for (size_t i = 0; i < keys.size(); ++i) {
    const rb::Entity& k = *keys[i];
    const rb::SpriteDef& art = b.sim.world.assets().sprite_def(k.sprite);
    EXPECT_FALSE(k.hit(0, 0)) << k.type().name;
    EXPECT_GE(k.x - art.origin_x, 0) << k.type().name;
    EXPECT_LE(k.x - art.origin_x + art.width, 540) << k.type().name;
    for (size_t j = 0; j < i; ++j) {
      const rb::SpriteDef& other = b.sim.world.assets().sprite_def(keys[j]->sprite);
      const double cx = keys[j]->x - other.origin_x + other.width / 2;
      const double cy = keys[j]->y - other.origin_y + other.height / 2;
      EXPECT_FALSE(k.hit(cx, cy)) << k.type().name << " covers " << keys[j]->type().name;
    }
  }
}

struct Edit {
  const char* before;
  char key;  // a letter, ' ' space, '<' delete, '!' clear
  const char* after;
  const char* sound;
};

class KeyEdits : public ::testing::TestWithParam<Edit> {};

TEST_P(KeyEdits, APressSoundsShowsPressedAndEdits) {
  const Edit& e = GetParam();
  Board b;
  b.text() = e.before;
  key_base* k = nullptr;
  b.sim.world.each<key_base>([&](key_base& kb) {
    auto* l = dynamic_cast<letter_key*>(&kb);
    if ((l && l->letter() == e.key) || (e.key == ' ' && kb.is<oSPASI>()) || (e.key == '<' && kb.is<oDEL>()) ||
        (e.key == '!' && kb.is<oHAPUS>()))
      k = &kb;
  });
  ASSERT_NE(k, nullptr);
  auto [x, y] = Board::centre(*k);
  b.sim.press(x, y);
  b.sim.frames(1);
  EXPECT_EQ(b.text(), e.after);
  EXPECT_TRUE(b.sim.played(e.sound));
  EXPECT_EQ(k->frame, 1);
  b.release();
  EXPECT_EQ(k->frame, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyEdits,
                         ::testing::Values(Edit{"", ' ', "", "snklik"},  // no leading space
                                           Edit{"A", ' ', "A ", "snklik"},
                                           Edit{"A ", ' ', "A  ", "snklik"},  // runs of spaces stay
                                           Edit{"", '<', "", "snDel"},        // still sounds
                                           Edit{"AB", '<', "A", "snDel"}, Edit{"AB", '!', "", "snclear"},
                                           Edit{"AB", 'E', "ABE", "snklik"}, Edit{"", 'W', "W", "snklik"}));

TEST(Keyboard, AFortyFirstLetterIsShownForTwoFramesThenTrimmed) {
  Board b;
  const std::string forty(40, 'K');
  b.text() = forty;
  b.press<oAa>();
  EXPECT_EQ(b.text(), forty + "A");
  EXPECT_EQ(b.key<oControlTts>().limit, 0);
  b.release();
  EXPECT_EQ(b.text(), forty + "A");
  EXPECT_EQ(b.key<oControlTts>().limit, 1);
  auto texts = b.sim.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), forty + "A"), texts.end());
  b.sim.frames(1);
  EXPECT_EQ(b.text(), forty);
  EXPECT_EQ(b.key<oControlTts>().limit, 0);
}

TEST(Keyboard, AHeldPressAddsOneLetterAndStaysPressedUntilAnyRelease) {
  Board b;
  b.press<oBb>();
  b.sim.frames(10);
  EXPECT_EQ(b.text(), "B");
  EXPECT_EQ(b.key<oBb>().frame, 1);
  b.sim.move(10, 10);  // lifted far from the key
  b.release();
  EXPECT_EQ(b.key<oBb>().frame, 0);
  EXPECT_EQ(b.key<ob_point>().x, 0);  // parked by the key
}

// A press that lands on no key reaches nothing then, and nothing later: the marker is cleared in
// the next frame, so nothing that moves or grows under it afterwards takes it.
TEST(Keyboard, APressBetweenKeysTypesNothingAndIsClearedInTheNextFrame) {
  Board b;
  const rb::Entity& q = b.key<oQ2>();
  const double gx = q.x + q.sprite_width() + 3, gy = q.y + 25;  // between Q and W
  b.sim.press(2 * gx, 2 * gy);
  b.sim.frames(1);
  EXPECT_DOUBLE_EQ(b.key<ob_point>().x, gx);
  EXPECT_DOUBLE_EQ(b.key<ob_point>().y, gy);
  b.release();
  EXPECT_EQ(b.text(), "");
  EXPECT_EQ(b.pressed_keys(), 0);
  EXPECT_DOUBLE_EQ(b.key<ob_point>().x, 0);
  EXPECT_DOUBLE_EQ(b.key<ob_point>().y, 0);
}

TEST(Keyboard, RestartingTheScreenEmptiesTheText) {
  Board b;
  b.press<oAa>();
  b.release();
  ASSERT_EQ(b.text(), "A");
  b.sim.world.restart_room();
  b.sim.frames(1);
  EXPECT_EQ(b.text(), "");
}

TEST(Keyboard, TheScreenStartClicksStopsTheLevelMusicAndBannersStayAway) {
  test::Sim sim;
  sim.start();
  sim.world.goto_room("rm1");
  sim.frames(3);
  EXPECT_TRUE(sim.played("snklik"));
  EXPECT_TRUE(sim.stopped("sousol"));  // asset number 13
  int removals = 0;
  for (const auto& c : sim.rec.calls) removals += c.what == "ad_remove_banner";
  EXPECT_GE(removals, 2);  // every frame, not once
}

// Escape is the back key, never a letter: with a round under way it asks before leaving.
TEST(Keyboard, EscapeStaysTheBackKey) {
  Board b;
  b.text() = "AB";
  b.sim.key(8);
  EXPECT_TRUE(b.sim.world.exists<ui_ask>());
  EXPECT_EQ(b.text(), "AB");
}

struct Physical {
  int code;
  const char* after;  // from "AB"
  const char* sound;
  const char* key;  // the on-screen key shown pressed, "" for none
};

class DesktopKeys : public ::testing::TestWithParam<Physical> {};

TEST_P(DesktopKeys, ActAsTheMatchingOnScreenKey) {
  const Physical& p = GetParam();
  Board b;
  b.text() = "AB";
  b.sim.rec.inject_input({rb::InputEvent::KeyDown, 0, 0, p.code});
  b.sim.frames(3);  // held: one edit only
  EXPECT_EQ(b.text(), p.after);
  if (*p.sound) {
    EXPECT_TRUE(b.sim.played(p.sound));
  }
  rb::Entity* shown = nullptr;
  b.sim.world.each<key_base>([&](key_base& k) {
    if (k.frame == 1) shown = &k;
  });
  if (*p.key) {
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(shown->type().name, p.key);
  } else {
    EXPECT_EQ(shown, nullptr);
  }
  b.sim.rec.inject_input({rb::InputEvent::KeyUp, 0, 0, p.code});
  b.sim.frames(1);
  EXPECT_EQ(b.pressed_keys(), 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, DesktopKeys,
                         ::testing::Values(Physical{'C', "ABC", "snklik", "oC2"}, Physical{'Z', "ABZ", "snklik", "oZ2"},
                                           Physical{32, "AB ", "snklik", "oSPASI"},
                                           Physical{264, "A", "snDel", "oDEL"},  // Backspace deletes
                                           Physical{46, "A", "snDel", "oDEL"}, Physical{'5', "AB", "", ""}));

}  // namespace
}  // namespace rebusan
