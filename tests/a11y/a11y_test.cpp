// What a screen reader is told (the screen's name, its texts and pictures in words, the live line) and
// the keyboard's focus with its ring.
#include "a11y/a11y.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/bonus_pictures.h"
#include "content/level_pictures.h"
#include "content/level_table.h"
#include "picture/board.h"
#include "picture/hint.h"
#include "screens/framing.h"
#include "settings/settings_page.h"
#include "support/sim.h"
#include "ui/pressables.h"

namespace rebusan {
namespace {

using test::Sim;

TEST(A11yWords, NumbersAreSaidInIndonesian) {
  const std::pair<int, const char*> cases[] = {
      {0, "nol"},
      {1, "satu"},
      {10, "sepuluh"},
      {11, "sebelas"},
      {12, "dua belas"},
      {19, "sembilan belas"},
      {20, "dua puluh"},
      {21, "dua puluh satu"},
      {40, "empat puluh"},
      {100, "seratus"},
      {134, "seratus tiga puluh empat"},
      {250, "dua ratus lima puluh"},
  };
  for (const auto& [n, words] : cases) EXPECT_EQ(number_words(n), words) << n;
}

TEST(A11yWords, EveryPictureIsToldByTheNamesOfItsParts) {
  Sim s;
  s.start();
  for (int level = 0; level < kLevelCount; ++level)
    for (const std::string& stem : level_picture_emoji(level)) EXPECT_NE(emoji_name(s.world, stem), "") << stem;
  for (int frame = 0; frame < kBonusPictureFrames; ++frame)
    for (const std::string& stem : bonus_picture_emoji(frame)) EXPECT_NE(emoji_name(s.world, stem), "") << stem;
  const std::pair<int, const char*> cases[] = {
      {0, "matahari"},
      {1, "wajah kuda, tambah, ombak"},
      {22, "kambing, tambah, warna hitam"},
      {24, "telapak tangan terbuka dengan jari rapat, tambah, panah ke kanan"},
  };
  for (const auto& [level, words] : cases) EXPECT_EQ(picture_words(s.world, level_picture_parts(level)), words);
}

// The answer row: placed letters spelt out, empty places counted.
TEST(A11yWords, TheAnswerRowSpellsWhatIsPlacedAndCountsTheRest) {
  struct Case {
    std::vector<char> taps;  // letters tapped in turn; '<' takes back the second slot's letter
    const char* said;
  } const cases[] = {
      {{}, "delapan kosong"},
      {{'M', 'A', 'T'}, "M A T, lima kosong"},
      {{'M', 'A', 'T', '<'}, "M, satu kosong, T, lima kosong"},
  };
  for (const Case& c : cases) {
    Sim s;
    s.start();
    s.level(0);
    s.frames(15);
    for (char ch : c.taps) {
      if (ch != '<') {
        ASSERT_TRUE(s.tap_letter(ch));
        continue;
      }
      auto* slot = s.world.get<btn_input_done>(s.g().Gmat[1]);
      s.tap(slot->x, slot->y);
    }
    EXPECT_EQ(answer_row_words(s.world), c.said);
  }
}

std::vector<std::string> lines_after(Sim& s) {
  s.frames(1);
  return screen_lines(s.world);
}

// Each screen's texts in reading order, with what is no text told in words.
TEST(A11yTree, EachScreenIsToldInReadingOrder) {
  Sim s;
  s.start();
  s.frames(1);
  s.world.goto_room(kTitleRoom);
  s.frames(2);
  EXPECT_EQ(screen_name(s.world), "Rebusan");
  EXPECT_EQ(lines_after(s), (std::vector<std::string>{"REBUSAN", "Tebak Gambar Kata"}));

  s.world.goto_room("lvlMain");
  s.frames(2);
  const auto howto = lines_after(s);
  ASSERT_EQ(howto.size(), 8u);  // the heading and the whole description, typed out or not
  EXPECT_EQ(howto[0], "Cara Bermain");
  EXPECT_EQ(howto[1], "Rebusan 2026 adalah permainan tebak gambar offline yang seru dan santai.");

  s.level(0);
  s.frames(10);
  EXPECT_EQ(screen_name(s.world), "Level 1");
  EXPECT_EQ(lines_after(s),
            (std::vector<std::string>{"Level 1", "Koin: 50", "Gambar: matahari", "Jawaban: delapan kosong"}));

  open_settings(s.world);  // what lies under the page is not read
  EXPECT_EQ(screen_name(s.world), "Pengaturan");
  const auto page = lines_after(s);
  EXPECT_EQ(page.front(), "Pengaturan");
  EXPECT_EQ(std::count(page.begin(), page.end(), "Koin: 50"), 0);
  s.world.first<osettings>()->close();
  s.frames(1);

  s.solve();
  s.frames(20);
  const auto won = lines_after(s);
  EXPECT_NE(std::find(won.begin(), won.end(), "Jawaban benar: M A T A H A R I"), won.end());
  EXPECT_NE(std::find(won.begin(), won.end(), "Hadiah: +5 koin"), won.end());
  EXPECT_EQ(std::count(won.begin(), won.end(), "Gambar: matahari"), 0);  // the win's dim lies over it
}

// The live line through a level: its name, each letter, a wrong full row, a hinted letter, the win.
TEST(A11yLive, ALevelSaysWhatChanges) {
  Sim s;
  s.start();
  s.frames(1);
  s.level(0);
  s.frames(15);
  G(s.world).a11y.said.clear();
  for (char ch : std::string("MATAHARA")) ASSERT_TRUE(s.tap_letter(ch));  // full, the last one wrong
  auto* last = s.world.get<btn_input_done>(s.g().Gmat[7]);
  s.tap(last->x, last->y);  // taken back
  auto* hint = s.world.first<btn_call>();
  s.tap(hint->x, hint->y);  // the hint places the I
  s.frames(2);
  const std::vector<std::string>& said = G(s.world).a11y.said;
  const std::vector<std::string> want = {"M, tujuh kosong",
                                         "M A, enam kosong",
                                         "M A T, lima kosong",
                                         "M A T A, empat kosong",
                                         "M A T A H, tiga kosong",
                                         "M A T A H A, dua kosong",
                                         "M A T A H A R, satu kosong",
                                         "Belum tepat: M A T A H A R A",
                                         "M A T A H A R, satu kosong",
                                         "Petunjuk: huruf I, 10 koin",
                                         "Benar! Jawabannya M A T A H A R I. Dapat 5 koin, sekarang 45 koin."};
  EXPECT_EQ(said, want);
}

// Through a bonus round: each question, the clock's last tens, the time running out, each row's score and
// the verdict.
TEST(A11yLive, ABonusRoundSaysWhatChanges) {
  Sim s;
  s.start();
  s.frames(1);
  s.g().Gcatlvl.at(0) = 4;
  s.world.goto_room("rm1");
  s.frames(2);
  s.key(13);      // the cover's start
  s.frames(100);  // the first question shows
  for (char c : std::string("KATAK")) s.key(c);
  s.key(13);
  s.frames(900);  // the clock runs out during question 2
  ASSERT_FALSE(s.rec.open_messages.empty());
  s.rec.dismiss();
  s.frames(2);
  s.key(13);  // the scores
  s.frames(260);
  std::vector<std::string> said = G(s.world).a11y.said;
  said.erase(said.begin(), std::find(said.begin(), said.end(), "Babak bonus, level 5") + 1);
  const std::vector<std::string> want = {"Soal 1 dari 4. Sebutkan hewan yang hidup di sawah",
                                         "Soal 2 dari 4. Sebutkan buah yang berwarna kuning",
                                         "20 detik lagi",
                                         "10 detik lagi",
                                         "Waktu habis",
                                         "Jawaban 1: KATAK, 100 poin",
                                         "Jawaban 2: kosong, 0 poin",
                                         "Jawaban 3: kosong, 0 poin",
                                         "Jawaban 4: kosong, 0 poin",
                                         "Lulus! Skor 100. Batas lulus 100 poin"};
  EXPECT_EQ(said, want);
}

TEST(A11yLive, EachScreenIsNamedOnceAsItOpens) {
  Sim s;
  s.start();
  s.frames(200);  // the splash and the loading screen: one wait
  s.world.goto_room("lvlMap");
  s.frames(2);
  s.g().Gcatlvl.at(0) = 4;  // a bonus level: its level screen hands it on before it is ever seen
  s.world.goto_room("lvl0");
  s.frames(2);
  EXPECT_EQ(G(s.world).a11y.said,
            (std::vector<std::string>{"Rebusan, memuat", "Rebusan", "Pilih level", "Babak bonus, level 5"}));
}

// ---------------------------------------------------------------- focus

std::string focused(Sim& s) {
  for (const Pressable& p : pressables(s.world))
    if (p.entity == s.world.focus()) return p.name;
  return "";
}

TEST(A11yFocus, TabAndShiftTabGoRoundTheButtonsInReadingOrder) {
  Sim s;
  s.start();
  s.frames(1);
  s.world.goto_room(kTitleRoom);
  s.frames(15);
  std::vector<std::string> order;
  for (const Pressable& p : pressables(s.world)) order.push_back(p.name);
  ASSERT_GE(order.size(), 9u);
  EXPECT_EQ(order.front(), "Pengaturan");
  EXPECT_EQ(order.back(), "Bagikan");
  std::vector<std::string> seen;
  for (size_t i = 0; i <= order.size(); ++i) {
    s.key(kTabKey);
    seen.push_back(focused(s));
  }
  order.push_back(order.front());  // round the end
  EXPECT_EQ(seen, order);
  s.rec.inject_input({rb::InputEvent::KeyDown, 0, 0, kShiftKey});
  s.key(kTabKey);
  EXPECT_EQ(focused(s), "Bagikan");  // and back round it
  s.rec.inject_input({rb::InputEvent::KeyUp, 0, 0, kShiftKey});
  s.frames(1);
  s.tap(540, 600);  // a touch elsewhere: the keyboard's focus goes
  EXPECT_EQ(focused(s), "");
}

// In the bonus round Enter is the check button's, but a focused button's when one has the focus.
TEST(A11yFocus, AFocusedButtonTakesEnterFromTheRound) {
  Sim s;
  s.start();
  s.frames(1);
  s.g().Gcatlvl.at(0) = 4;
  s.world.goto_room("rm1");
  s.frames(2);
  s.key(13);  // the cover's start
  s.frames(100);
  ASSERT_EQ(s.g().soal, 1);
  const auto list = pressables(s.world);
  const auto q = std::find_if(list.begin(), list.end(), [](const Pressable& p) { return p.name == "Q"; });
  ASSERT_NE(q, list.end());
  s.world.set_focus(q->entity);
  s.key(13);
  s.frames(2);
  EXPECT_EQ(s.g().text, "Q");
  EXPECT_EQ(s.g().soal, 1) << "the question stays open";
  s.world.set_focus({});
  s.key(13);
  s.frames(1);
  EXPECT_EQ(s.g().soal, 2);
}

// Enter on a focused letter places it, and the focus moves on to the next letter, with its ring.
TEST(A11yFocus, APlacedLetterHandsTheFocusOnAndTheRingFollows) {
  Sim s;
  s.start();
  s.frames(1);
  s.level(0);
  s.frames(15);
  for (int i = 0; i < 3; ++i) s.key(kTabKey);
  ASSERT_EQ(focused(s), "Huruf M");
  s.key(13);
  s.frames(2);
  EXPECT_EQ(s.world.get<btn_input_done>(s.g().Gmat[0])->csel, "M");
  EXPECT_EQ(focused(s), "Huruf A");
  // The ring's sides enclose the focused tile's box.
  const auto list = pressables(s.world);
  const auto at =
      std::find_if(list.begin(), list.end(), [&](const Pressable& p) { return p.entity == s.world.focus(); });
  ASSERT_NE(at, list.end());
  double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
  const int bar = s.world.assets().sprite("spfocus");
  for (const auto& d : s.rec.drawn())
    if (!d.text && d.sprite.sprite == bar) {
      l = std::min(l, d.sprite.x), t = std::min(t, d.sprite.y);
      r = std::max(r, d.sprite.x + 8 * d.sprite.xscale), b = std::max(b, d.sprite.y + 8 * d.sprite.yscale);
    }
  EXPECT_LT(l, at->box.l);
  EXPECT_LT(t, at->box.t);
  EXPECT_GT(r, at->box.r);
  EXPECT_GT(b, at->box.b);
}

}  // namespace
}  // namespace rebusan
