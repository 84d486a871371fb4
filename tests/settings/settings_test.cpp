// The settings page: opened over the title or a level, every choice in force and stored at once, and
// the screen under it goes on where it stood.
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "picture/board.h"
#include "picture/hint.h"
#include "savecode/code_screen.h"
#include "screens/back_keys.h"
#include "screens/framing.h"
#include "settings/settings_page.h"
#include "support/sim.h"
#include "ui/pressables.h"

namespace rebusan {
namespace {

using test::Sim;

void open_page(Sim& s) {
  auto* gear = s.world.first<btn_settings>();
  ASSERT_TRUE(gear);
  s.frames(15);  // past the buttons' first 0.4 s
  s.tap(gear->x, gear->y);
  s.frames(2);
  ASSERT_TRUE(settings_open(s.world));
}

osetting_choice* choice(Sim& s, SettingRow row, int value) {
  osetting_choice* found = nullptr;
  s.world.each<osetting_choice>([&](osetting_choice& c) {
    if (int(c.row) == int(row) && int(c.value) == value) found = &c;
  });
  return found;
}

void pick(Sim& s, SettingRow row, int value) {
  osetting_choice* c = choice(s, row, value);
  ASSERT_TRUE(c);
  s.tap(c->x, c->y);
}

void close_page(Sim& s) {
  auto* back = s.world.first<osettings_back>();
  ASSERT_TRUE(back);
  s.tap(back->x, back->y);
  s.frames(1);
  EXPECT_FALSE(settings_open(s.world));
}

TEST(SettingsPage, EachChoiceIsInForceAndStoredAtOnce) {
  struct Case {
    SettingRow row;
    int value;
    const char* stored;  // settings.ini right after the tap
    PlayerSettings in_force;
  } const cases[] = {
      {SettingRow::Sound, 1, "[settings]\nsound=0\n", {false, TextSize::Normal, Motion::System, Relaxed::Off}},
      {SettingRow::TextSize,
       1,
       "[settings]\nsound=1\ntext_size=1\n",
       {true, TextSize::Large, Motion::System, Relaxed::Off}},
      {SettingRow::Motion,
       1,
       "[settings]\nsound=1\nmotion=1\n",
       {true, TextSize::Normal, Motion::Reduced, Relaxed::Off}},
      {SettingRow::Motion, 2, "[settings]\nsound=1\nmotion=2\n", {true, TextSize::Normal, Motion::Full, Relaxed::Off}},
      {SettingRow::Relaxed,
       1,
       "[settings]\nsound=1\nrelaxed=1\n",
       {true, TextSize::Normal, Motion::System, Relaxed::Double}},
      {SettingRow::Relaxed,
       2,
       "[settings]\nsound=1\nrelaxed=2\n",
       {true, TextSize::Normal, Motion::System, Relaxed::Untimed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Sim s;
    s.start();
    s.world.goto_room(kTitleRoom);
    s.frames(1);
    open_page(s);
    pick(s, c.row, c.value);
    EXPECT_EQ(s.read(kSettingsFile), c.stored);
    PlayerSettings now = player_settings(s.world);
    now.sound = s.world.sound_on();
    EXPECT_EQ(now, c.in_force);
    EXPECT_TRUE(choice(s, c.row, c.value)->chosen());
    EXPECT_FALSE(choice(s, c.row, 0)->chosen());
    EXPECT_EQ(s.rec.text_scale, c.in_force.text_size == TextSize::Large ? kLargeText : 1);

    Sim next;  // the next run starts with them
    next.write(kSettingsFile, s.read(kSettingsFile));
    next.start();
    PlayerSettings read = player_settings(next.world);
    read.sound = next.world.sound_on();
    EXPECT_EQ(read, c.in_force);
  }
}

// A hand edit or damage reads as what it can: out of range as the nearest choice, no number as the default.
TEST(SettingsFile, ReadsWhatItCan) {
  struct Case {
    const char* stored;
    PlayerSettings read;
  } const cases[] = {
      {"", {}},
      {"[settings]\ntext_size=1\nmotion=2\nrelaxed=1\n", {true, TextSize::Large, Motion::Full, Relaxed::Double}},
      {"[settings]\ntext_size=7\nmotion=-3\nrelaxed=2.9\n", {true, TextSize::Large, Motion::System, Relaxed::Untimed}},
      {"[settings]\nsound=0\nmotion=slow\n", {false, TextSize::Normal, Motion::System, Relaxed::Off}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Sim s;
    s.write(kSettingsFile, c.stored);
    s.start();
    PlayerSettings read = player_settings(s.world);
    read.sound = s.world.sound_on();
    EXPECT_EQ(read, c.read);
  }
}

// Over a level the board stands still: the letters placed stay placed, the hint's timers wait.
TEST(SettingsPage, TheLevelUnderItGoesOnWhereItStood) {
  Sim s;
  s.start();
  s.level(0);
  s.frames(30);
  ASSERT_TRUE(s.tap_letter('M'));
  auto* hint = s.world.first<btn_call>();
  ASSERT_TRUE(hint);
  open_page(s);
  const double offer = hint->timer[8];
  const int drawn_under = int(std::count_if(s.rec.drawn().begin(), s.rec.drawn().end(),
                                            [](const auto& d) { return d.text && d.label.text == "M"; }));
  EXPECT_EQ(drawn_under, 0) << "the level shows through the page";
  s.frames(300);
  EXPECT_EQ(hint->timer[8], offer);
  close_page(s);
  EXPECT_EQ(s.room(), "lvl0");
  auto* slot = s.world.get<btn_input_done>(s.g().Gmat[0]);
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->csel, "M");
  s.frames(1);
  EXPECT_LT(hint->timer[8], offer);
  ASSERT_TRUE(s.tap_letter('A'));  // play goes on
  EXPECT_EQ(s.world.get<btn_input_done>(s.g().Gmat[1])->csel, "A");
}

// The keyboard and a screen reader find the page's buttons in reading order, and nothing of the screen under it.
TEST(SettingsPage, ItsButtonsAreFoundInReadingOrder) {
  Sim s;
  s.start();
  s.level(0);
  open_page(s);
  std::vector<std::string> names;
  for (const Pressable& p : pressables(s.world)) names.push_back(p.name);
  const std::vector<std::string> want = {"Kembali",
                                         "Suara: Nyala, dipilih",
                                         "Suara: Mati",
                                         "Ukuran teks: Normal, dipilih",
                                         "Ukuran teks: Besar",
                                         "Gerakan: Ikuti perangkat, dipilih",
                                         "Gerakan: Dikurangi",
                                         "Gerakan: Penuh",
                                         "Waktu santai: Biasa, dipilih",
                                         "Waktu santai: 2x lebih lama",
                                         "Waktu santai: Tanpa batas"};
  EXPECT_EQ(names, want);
  s.world.set_focus(pressables(s.world)[4].entity);  // "Ukuran teks: Besar"
  s.key(kSpaceKey);
  s.frames(2);
  EXPECT_EQ(player_settings(s.world).text_size, TextSize::Large);
}

// Over the title the page leads on to the save code's screen.
TEST(SettingsPage, OverTheTitleItLeadsToTheSaveCode) {
  Sim s;
  s.start();
  s.world.goto_room(kTitleRoom);
  s.frames(1);
  open_page(s);
  const auto list = pressables(s.world);
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.back().name, "Kode Simpan");
  press(s.world, list.back());
  s.frames(3);
  EXPECT_EQ(s.room(), kCodeRoom);
}

// The back key closes the page and nothing more: the title does not take it as a wish to leave.
TEST(SettingsPage, BackClosesItAlone) {
  Sim s;
  s.start();
  s.world.goto_room(kTitleRoom);
  s.frames(1);
  open_page(s);
  s.key(8);
  s.frames(2);
  EXPECT_FALSE(settings_open(s.world));
  EXPECT_EQ(s.world.first<oexit>()->note, 0);
  EXPECT_EQ(s.room(), kTitleRoom);
}

}  // namespace
}  // namespace rebusan
