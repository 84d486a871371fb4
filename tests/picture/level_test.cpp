// The level screen, its debug aids, letter hints and the help button.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "picture/board.h"
#include "picture/help.h"
#include "picture/hint.h"
#include "picture/level_screen.h"
#include "picture/win.h"
#include "support/sim.h"

namespace rebusan {
namespace {

using test::Sim;

class Level : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.start(debug());
    sim.frames(1);
  }
  virtual bool debug() const { return false; }
  btn_input_done* slot(int p) { return sim.world.get<btn_input_done>(sim.g().Gmat[size_t(p)]); }
  btn_call* hint_button() { return sim.world.first<btn_call>(); }
  void tap_hint() { sim.tap(hint_button()->x, hint_button()->y); }
  Sim sim;
};

TEST_F(Level, BonusLevelsGoToTheBonusScreen) {
  struct Case {
    double cat, level;
    bool bonus;
  };
  for (Case c : {Case{0, 3, false},
                 {0, 4, true},
                 {0, 5, false},
                 {0, 84, true},
                 {0, 89, false},
                 {0, 94, false},
                 {0, 99, true},
                 {0, 129, true},
                 {1, 4, false}}) {
    EXPECT_EQ(bonus_level(c.cat, c.level), c.bonus) << c.cat << "/" << c.level;
  }
  sim.level(4);
  EXPECT_EQ(sim.room(), "rm1");
  sim.level(5);
  EXPECT_EQ(sim.room(), "lvl0");
}

TEST_F(Level, EachEntryStartsTheLevelSoundShowsTheNumberAndSlidesThePictureIn) {
  sim.clear_records();
  sim.level(6);
  EXPECT_TRUE(sim.played("sousol"));
  EXPECT_TRUE(sim.stopped("soumenu"));
  EXPECT_EQ(sim.world.first<hud_lvlno>()->msg, "7");
  auto* pic = sim.world.first<img_lvl>();
  EXPECT_EQ(pic->frame, 6);
  EXPECT_LT(pic->x, 0);
  sim.frames(40);
  EXPECT_LE(std::abs(pic->x - pic->tx), 81);
  EXPECT_EQ(pic->hspeed, 0);
}

TEST_F(Level, DebugKeysDoNothingWithTheSwitchOffButStarStillRestarts) {
  sim.level(0);
  sim.key('W');
  sim.key('I');
  EXPECT_EQ(sim.g().Gwin, 0);
  EXPECT_TRUE(sim.rec.messages.empty());
  EXPECT_EQ(sim.world.first<controller_log>()->msg, "");
  const uint64_t visit = sim.world.room_visit();
  sim.key(106);
  EXPECT_GT(sim.world.room_visit(), visit);
  EXPECT_EQ(sim.room(), "lvl0");
}

class DebugLevel : public Level {
  bool debug() const override { return true; }
};

TEST_F(DebugLevel, TheOverlaySpellsTheAnswerAndTheKeysWinAndTalk) {
  sim.level(0);
  EXPECT_EQ(sim.world.first<controller_log>()->msg, "MATAHARI#lenght= 8#M, A, T, A, H, A, R, I, ");
  sim.key('I');
  ASSERT_EQ(sim.rec.messages.size(), 1u);
  EXPECT_EQ(sim.rec.messages[0].text, "65#90");
  sim.clear_records();
  sim.key('W');
  EXPECT_EQ(sim.g().Gwin, 1);
  EXPECT_FALSE(sim.played("sousoal"));  // the debug win is silent
  EXPECT_EQ(sim.read("data.ini"), "[dat]\nlv0=1\nskor=55\n");
}

TEST_F(DebugLevel, TheRightButtonGivesAFreeHint) {
  sim.level(0);
  sim.rec.inject_input({rb::InputEvent::RightDown, 10, 10, 0});
  sim.frames(1);
  int revealed = 0;
  for (int p = 0; p < 8; ++p) revealed += int(slot(p)->bdone);
  EXPECT_EQ(revealed, 1);
  EXPECT_EQ(sim.g().Gscore, 50);
  EXPECT_FALSE(sim.world.exists<hud_baloon_call>());
}

TEST_F(Level, AHintCostsTenCoinsRevealsALetterAndNamesIt) {
  sim.level(0);
  sim.clear_records();
  tap_hint();
  EXPECT_EQ(sim.g().Gscore, 40);
  int p = 0;
  while (p < 8 && !slot(p)->bdone) ++p;
  ASSERT_LT(p, 8);
  EXPECT_EQ(slot(p)->csel, slot(p)->c);
  EXPECT_EQ(sim.g().Ghat[0][size_t(p)], 1);
  auto* balloon = sim.world.first<hud_baloon_call>();
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->frame, 2);
  EXPECT_EQ(balloon->msg, "'" + slot(p)->c + "'!");
  EXPECT_EQ(sim.world.count<btn_input>(), 13);
  EXPECT_EQ(sim.rec.calls.back().what, "ad_show");
  // Within the 5 s cool-down a press shows the wait balloon once the letter balloon is gone.
  sim.frames(80);
  EXPECT_FALSE(sim.world.exists<hud_baloon_call>());
  tap_hint();
  ASSERT_TRUE(sim.world.exists<hud_baloon_call>());
  EXPECT_EQ(sim.world.first<hud_baloon_call>()->frame, 1);
  EXPECT_EQ(sim.g().Gscore, 40);
}

// The hint button looks like what a press on it does now: it looks off only when a press gives
// nothing, and a press that sells a letter for 10 coins always finds it looking ready.
TEST_F(Level, TheHintButtonLooksLikeWhatAPressDoesNow) {
  sim.level(0);
  const int sprite = sim.world.assets().sprite("spbtn_call");
  auto drawn_look = [&] {
    sim.frames(1);
    int look = -1;
    for (const auto& d : sim.rec.drawn())
      if (!d.text && d.sprite.sprite == sprite) look = d.sprite.frame;
    return look;
  };
  // What a press did: "sold" (10 coins for a letter), "wait" (the wait balloon) or "nothing".
  auto press = [&] {
    const double coins = sim.g().Gscore;
    sim.world.remove_all<hud_baloon_call>();
    tap_hint();
    if (sim.g().Gscore == coins - 10) return std::string("sold");
    auto* b = sim.world.first<hud_baloon_call>();
    return std::string(b && b->frame == 1 ? "wait" : "nothing");
  };
  struct Step {
    const char* what;
    std::function<void()> before;
    int look;
    const char* press;
  } steps[] = {
      {"ready", [] {}, btn_call::kLookSell, "sold"},
      {"cooling after the hint", [] {}, btn_call::kLookWait, "wait"},
      {"five seconds on", [&] { sim.frames(int(5 * sim.world.frame_rate())); }, btn_call::kLookSell, "sold"},
      {"nine coins",
       [&] {
         sim.frames(int(5 * sim.world.frame_rate()));
         sim.g().Gscore = 9;
       },
       btn_call::kLookOff, "nothing"},
      {"ten coins", [&] { sim.g().Gscore = 10; }, btn_call::kLookSell, "sold"},
  };
  for (const Step& s : steps) {
    s.before();
    EXPECT_EQ(drawn_look(), s.look) << s.what;
    EXPECT_EQ(press(), s.press) << s.what;
  }
  sim.g().Gscore = 50;
  sim.frames(int(5 * sim.world.frame_rate()));
  sim.solve();  // the win shows: a press gives nothing
  EXPECT_EQ(drawn_look(), btn_call::kLookOff);
}

TEST_F(Level, AHintOnAWrongLetterSendsItBackToWhereItsTileStood) {
  sim.level(0);
  auto* m = slot(0);
  for (int p = 0; p < 8; ++p) slot(p)->csel = p == 0 ? "" : slot(p)->c;  // only M is missing
  m->csel = "Q";
  m->btntx = 123;
  m->btnty = 456;
  GAME_hint(sim.world);
  EXPECT_EQ(m->csel, "M");
  EXPECT_EQ(sim.g().Gwin, 1);  // the hint completed the answer
  bool back = false;
  sim.world.each<btn_input>([&](btn_input& t) { back |= t.c == "Q" && t.x == 123 && t.y == 456; });
  EXPECT_TRUE(back);
}

TEST_F(Level, ALetterOnNoTileIsTakenFromEveryWrongSlot) {
  sim.level(0);  // MATAHARI: H appears once
  sim.world.each<btn_input>([&](btn_input& t) {
    if (t.c == "H") sim.world.remove(t);
  });
  for (int p = 0; p < 8; ++p) slot(p)->csel = slot(p)->c;
  slot(4)->csel = "";   // H's own slot is empty
  slot(0)->csel = "H";  // and two others hold H wrongly
  slot(1)->csel = "H";
  sim.g().Gmat[2] = {};  // keep the hint away from the right letters
  for (int p : {3, 5, 6, 7}) slot(p)->bdone = 1;
  slot(0)->bdone = slot(1)->bdone = 1;  // only H's slot is a candidate
  slot(0)->csel = slot(1)->csel = "H";
  slot(0)->btntx = 11;
  slot(1)->btntx = 22;
  const int tiles = sim.world.count<btn_input>();
  EXPECT_EQ(GAME_hint(sim.world), "H");
  EXPECT_EQ(slot(4)->csel, "H");
  EXPECT_EQ(slot(0)->csel, "");
  EXPECT_EQ(slot(1)->csel, "");
  // One copy became the hinted letter; the other is back on a tile where its tile stood.
  EXPECT_EQ(sim.world.count<btn_input>(), tiles + 1);
  bool back = false;
  sim.world.each<btn_input>([&](btn_input& t) { back |= t.c == "H" && t.x == 22; });
  EXPECT_TRUE(back);
  // A later hint for a letter found nowhere reveals it all the same.
  sim.world.each<btn_input>([&](btn_input& t) { sim.world.remove(t); });
  slot(0)->bdone = 0;
  slot(0)->csel = "";
  EXPECT_EQ(GAME_hint(sim.world), "M");
  EXPECT_EQ(slot(0)->csel, "M");
}

TEST_F(Level, NineCoinsAreNotEnoughTenAre) {
  for (double coins : {9.0, 10.0}) {
    Sim s;
    s.start();
    s.frames(1);
    s.g().Gscore = coins;
    s.level(0);
    auto* b = s.world.first<btn_call>();
    s.tap(b->x, b->y);
    EXPECT_EQ(s.g().Gscore, coins == 9 ? 9 : 0);
    EXPECT_EQ(!s.rec.messages.empty() && s.rec.messages.back().text.rfind("tidak cukup koin#", 0) == 0, coins == 9);
  }
}

TEST_F(Level, AHintThatCompletesTheAnswerIsChargedAfterTheWinIsStored) {
  sim.level(0);
  for (int p = 1; p < 8; ++p) slot(p)->csel = slot(p)->c;
  tap_hint();
  EXPECT_EQ(sim.g().Gwin, 1);
  EXPECT_EQ(sim.g().Gscore, 45);                               // 50 + 5 - 10
  EXPECT_EQ(sim.read("data.ini"), "[dat]\nlv0=1\nskor=45\n");  // stored again after the charge
}

TEST_F(Level, TheOfferBalloonComesAfterFiveSecondsOncePerRestPeriod) {
  sim.level(0);
  sim.frames(149);
  EXPECT_FALSE(sim.world.exists<hud_baloon_call>());
  sim.frames(1);
  ASSERT_TRUE(sim.world.exists<hud_baloon_call>());
  EXPECT_EQ(sim.world.first<hud_baloon_call>()->frame, 0);
  EXPECT_EQ(sim.g().Ghint_c, 1);
  EXPECT_EQ(sim.g().Ghint_rest, 1);
  sim.frames(750);  // the balloon fades after 9 s; the rest timer ran out at 30 s
  EXPECT_FALSE(sim.world.exists<hud_baloon_call>());
  EXPECT_EQ(sim.g().Ghint_rest, 0);
  EXPECT_EQ(sim.g().Ghint_c, 0);
}

// Once shown, the help stays for its level: after a second tap, a click on the advert's card, and a visit
// of the list; a new level starts without it.
TEST_F(Level, TheHelpTextShowsAfterTheFirstTapAndStaysForItsLevel) {
  sim.level(0);
  auto* help = sim.world.first<obantuan2>();
  const std::string text = help->rec.bantuan;
  auto shown = [&] {
    auto texts = sim.texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  sim.tap(help->x, help->y);  // within the first 0.4 s: counts all the same
  EXPECT_EQ(help->a, 1);
  EXPECT_EQ(sim.rec.messages.back().text, "Nonton Iklan Untuk Dapat Bantuan");
  EXPECT_TRUE(shown());
  sim.tap(help->x, help->y);
  EXPECT_TRUE(shown()) << "a second tap";
  sim.ad_event({{"type", 506.0}});
  sim.frames(1);
  EXPECT_TRUE(shown()) << "a tap on the card's body";
  sim.world.goto_room("lvlMap");
  sim.frames(1);
  sim.level(0);
  sim.frames(1);
  EXPECT_TRUE(shown()) << "the same level again";
  sim.level(1);
  sim.frames(1);
  auto texts = sim.texts();
  EXPECT_EQ(std::find(texts.begin(), texts.end(), sim.world.first<obantuan2>()->rec.bantuan), texts.end());
}

// The help text reads after the message and the advert: while a card covers the screen it waits.
TEST_F(Level, TheHelpTextWaitsWhileAnAdvertCoversTheScreen) {
  sim.level(0);
  auto* help = sim.world.first<obantuan2>();
  auto help_shown = [&] {
    auto texts = sim.texts();
    return std::find(texts.begin(), texts.end(), help->rec.bantuan) != texts.end();
  };
  sim.tap(help->x, help->y);
  EXPECT_TRUE(help_shown());
  sim.ad_event({{"type", 501.0}});
  sim.frames(1);
  EXPECT_FALSE(help_shown()) << "the card is on screen";
  sim.ad_event({{"type", 504.0}});
  sim.ad_event({{"type", 505.0}});
  sim.frames(1);
  EXPECT_TRUE(help_shown()) << "the card has closed";
  EXPECT_EQ(help->a, 1);
}

// The balloon's art reaches over the hint button's foot, its touch does not: a tap there buys the
// letter and its balloon stays; a tap on the balloon itself closes it.
TEST_F(Level, TheTapThatBuysALetterDoesNotCloseItsBalloon) {
  sim.level(0);
  auto* button = hint_button();
  sim.tap(button->x, button->y + 50);
  auto* balloon = sim.world.first<hud_baloon_call>();
  ASSERT_NE(balloon, nullptr);
  EXPECT_FALSE(balloon->hit(button->x, button->y + 50));
  EXPECT_EQ(balloon->bend, 0);
  sim.tap(balloon->x, balloon->y + 60);
  EXPECT_EQ(balloon->bend, 1);
}

// A card that opens with the press that bought a letter must not use up the letter's balloon.
TEST_F(Level, TheLetterBalloonOutlastsAnAdvertThatCoversIt) {
  sim.level(0);
  tap_hint();
  ASSERT_TRUE(sim.world.exists<hud_baloon_call>());
  const rb::Handle letter = sim.world.first<hud_baloon_call>()->handle();
  auto balloon = [&] { return sim.world.get<hud_baloon_call>(letter); };
  sim.ad_event({{"type", 501.0}});
  sim.frames(300);  // the card shows far longer than the balloon's 2.5 s and the button's 5 s
  ASSERT_NE(balloon(), nullptr);
  EXPECT_EQ(balloon()->bend, 0);
  sim.ad_event({{"type", 505.0}});
  sim.frames(70);
  ASSERT_NE(balloon(), nullptr);
  EXPECT_EQ(balloon()->bend, 0) << "its time runs on once the card has closed";
  sim.frames(10);
  EXPECT_EQ(balloon(), nullptr);
}

TEST(AdEvents, TheTableRecordsResultsErrorsAndCounts) {
  struct Case {
    rb::AdEvent event;
    int step;
    const char* result;
    double error;
  };
  const Case cases[] = {
      {{{"type", 501.0}}, 0, "Did Display Interstitial", -1},
      {{{"type", 503.0}, {"error", 7.0}}, 0, "Did Fail To Load Interstitial", 7},
      {{{"type", 506.0}}, 1, "Did Click Interstitial", -1},
      {{{"type", 510.0}}, 1, "Did Click Banner", -1},
      {{{"type", 515.0}, {"error", 3.0}}, 0, "Did Fail To Load Video", 3},
      {{{"type", 517.0}}, 0, "Did Click Video", -1},
      {{{"type", 519.0}, {"rewarded", 1.0}, {"reward", 10.0}, {"rewardCurrency", std::string("koin")}},
       1,
       "Did Complete Rewarded Video",
       -1},
      {{{"type", 518.0}}, -1, "", 0},
  };
  for (const Case& c : cases) {
    AdRecord rec;
    EXPECT_EQ(ad_event_record(c.event, rec), c.step);
    EXPECT_EQ(rec.result, c.result);
    EXPECT_EQ(rec.error, c.error);
  }
  AdRecord rec;
  ad_event_record(cases[6].event, rec);
  EXPECT_EQ(rec.reward, 10);
  EXPECT_EQ(rec.rewardCurrency, "koin");
}

// Typed letters go where taps on their tiles would (the first free tile of the letter into the first free
// slot); Backspace takes the letter placed last back to its tile, wherever its slot is.
TEST_F(Level, TypedLettersFillTheSlotsAndBackspaceTakesTheLastPlacedBack) {
  sim.level(0);
  const int n = int(sim.world.first<hud_input_bck_MAMA>()->l);
  for (int p = 0; p < n - 1; ++p) sim.key(slot(p)->c[0]);
  for (int p = 0; p < n - 1; ++p) EXPECT_EQ(slot(p)->csel, slot(p)->c) << p;
  EXPECT_TRUE(slot(n - 1)->csel.empty());
  const int tiles = sim.world.count<btn_input>();
  sim.key('Q');  // on no tile of this board
  EXPECT_EQ(sim.world.count<btn_input>(), tiles);

  sim.tap(slot(1)->x, slot(1)->y);  // a tap empties the second slot; a typed letter fills it again
  ASSERT_TRUE(slot(1)->csel.empty());
  sim.key(slot(1)->c[0]);
  EXPECT_EQ(slot(1)->csel, slot(1)->c);
  sim.key(kBackspaceKey);
  EXPECT_TRUE(slot(1)->csel.empty()) << "the letter placed last";
  EXPECT_EQ(slot(n - 2)->csel, slot(n - 2)->c);
  sim.key(kBackspaceKey);
  EXPECT_TRUE(slot(n - 2)->csel.empty());
  EXPECT_EQ(sim.world.count<btn_input>(), tiles + 2) << "both went back to tiles";

  sim.key(slot(1)->c[0]);
  sim.key(slot(n - 2)->c[0]);
  sim.key(slot(n - 1)->c[0]);
  EXPECT_EQ(sim.g().Gwin, 1) << "typing the answer wins the level";
}

// The hint button carries its price from the level's first frame.
TEST_F(Level, TheHintsPriceShowsOnItsButtonFromTheStart) {
  sim.level(0);
  sim.frames(1);
  const btn_call* b = hint_button();
  bool shown = false;
  for (const auto& d : sim.rec.drawn())
    if (d.text && d.label.text == "10" && std::abs(d.label.x - b->x) < 70 && std::abs(d.label.y - b->y) < 70)
      shown = true;
  EXPECT_TRUE(shown);
}

TEST_F(Level, AnAdvertClickShowsTheHelpTextBeforeAnyTap) {
  sim.level(0);
  sim.ad_event({{"type", 510.0}});
  sim.frames(1);
  EXPECT_EQ(sim.world.first<obantuan2>()->a, 1);
  sim.ad_event({{"type", 518.0}});
  sim.frames(1);
  EXPECT_EQ(sim.world.first<obantuan2>()->a, 1);
}

}  // namespace
}  // namespace rebusan
