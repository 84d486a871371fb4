// Every letter and label the player must read stands out from the art behind it: 4.5 : 1 at least.
// The ink is what the game draws; the colour behind it is the art's colour where the label stands,
// which must still be in the sprite's file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "content/house_ads.h"
#include "picture/board.h"
#include "picture/help.h"
#include "picture/hint.h"
#include "picture/win.h"
#include "quiz/quiz.h"
#include "screens/framing.h"
#include "settings/settings.h"
#include "settings/settings_page.h"
#include "support/sim.h"

namespace rebusan {
namespace {

using test::Sim;

// Relative luminance of an sRGB colour.
double luminance(int r, int g, int b) {
  auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
double ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }
double of_game(uint32_t bgr) { return luminance(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff); }
double of_svg(const std::string& hex) {  // "#RRGGBB"
  const unsigned v = unsigned(std::stoul(hex.substr(1), nullptr, 16));
  return luminance(int(v >> 16), int((v >> 8) & 0xff), int(v & 0xff));
}

std::string upper_text(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool sprite_has(const std::string& file, const std::string& colour) {
  std::string svg;
  for (const std::string& line : test::source_lines("assets/sprites/" + file)) svg += line;
  return upper_text(svg).find(upper_text(colour)) != std::string::npos;
}

// The colour of the text drawn last in the last frame at (x, y), or of any text if x < 0.
std::optional<uint32_t> ink(const Sim& sim, const std::string& text, double x = -1, double y = -1) {
  std::optional<uint32_t> out;
  for (const auto& d : sim.rec.drawn())
    if (d.text && d.label.text == text && (x < 0 || (std::abs(d.label.x - x) < 1 && std::abs(d.label.y - y) < 1)))
      out = d.label.colour;
  return out;
}

struct Case {
  const char* what;
  std::function<std::optional<uint32_t>(Sim&)> drawn;  // sets the scene, returns the label's colour
  const char* sprite;                                  // the art behind the label
  const char* behind;                                  // its colour where the label stands
};

btn_input_done* slot(Sim& sim, int p) { return sim.world.get<btn_input_done>(sim.g().Gmat[size_t(p)]); }

// The bonus round of level index 4 on its first frames; its check button (in display pixels).
void bonus(Sim& s) {
  s.g().Gcatlvl.at(0) = 4;
  s.world.goto_room("rm1");
  s.frames(2);
}
void bonus_check(Sim& s) { s.tap(2 * 456, 2 * 555); }
// Started, and past the countdown: the first question is open.
void bonus_open(Sim& s) {
  bonus(s);
  s.tap(2 * 270, 2 * 150);
  s.frames(95);
}
// The round closed empty and its verdict given.
void bonus_verdict(Sim& s) {
  bonus_open(s);
  for (int k = 0; k < 5; ++k) bonus_check(s);
  s.frames(240);
}
// The quiz's rules card, then the run it starts.
void quiz_rules(Sim& s) {
  s.world.goto_room(kQuizRoom);
  s.frames(2);
}
void quiz(Sim& s) {
  quiz_rules(s);
  s.key(13);  // its main button, "Mulai"
  s.frames(2);
}
void quiz_over(Sim& s) {
  quiz(s);
  s.g().time = 1;
  s.frames(32);
}

const Case kCases[] = {
    {"a placed letter on its slot",
     [](Sim& s) {
       s.level(0);
       s.tap_letter('M');
       return ink(s, "M", slot(s, 0)->x, slot(s, 0)->y);
     },
     "spbtn_input_done.svg", "#4534B0"},
    {"a letter of a full row that is wrong",
     [](Sim& s) {
       s.level(0);
       for (char ch : std::string("IRAHATAM")) s.tap_letter(ch);
       s.frames(20);  // the wobble is over
       return ink(s, "I", slot(s, 0)->x, slot(s, 0)->y);
     },
     "spbtn_input_done.svg", "#4534B0"},
    {"a letter a hint fixed",
     [](Sim& s) {
       s.g().Ghat[0][0] = 1;
       s.level(0);
       s.frames(1);
       return ink(s, "M", slot(s, 0)->x, slot(s, 0)->y);
     },
     "spbtn_input_done.svg", "#4534B0"},
    {"a letter tile",
     [](Sim& s) {
       s.level(0);
       s.frames(1);
       auto* t = s.world.first<btn_input>();
       return ink(s, t->c, t->x, t->y);
     },
     "spbtn_input.svg", "#FFD23F"},
    {"the level number",
     [](Sim& s) {
       s.level(0), s.frames(1);
       return ink(s, "1");
     },
     "sphud_lvlno.svg", "#C44D1C"},
    {"the coins",
     [](Sim& s) {
       s.level(0), s.frames(1);
       return ink(s, "50");
     },
     "sphud_coin_red.svg", "#C24140"},
    {"the prize",
     [](Sim& s) {
       s.level(0);
       s.solve();
       s.frames(15);
       return ink(s, "+5");
     },
     "sphud_coin_blue.svg", "#286ECC"},
    {"the help text",
     [](Sim& s) {
       s.level(0);
       auto* help = s.world.first<obantuan2>();
       s.tap(help->x, help->y);
       return ink(s, help->rec.bantuan);
     },
     "spbantuan_panel.svg", "#262960"},
    {"the letter balloon",
     [](Sim& s) {
       s.level(0);
       auto* hint = s.world.first<btn_call>();
       s.tap(hint->x, hint->y);
       return ink(s, s.world.first<hud_baloon_call>()->msg);
     },
     "sphud_baloon_call_2.svg", "#FFFFFF"},
    {"the price on the offer balloon's coin",
     [](Sim& s) {
       s.level(0);
       s.frames(int(5.5 * s.world.frame_rate()));  // the offer comes after five seconds
       return ink(s, "10");
     },
     "sphud_baloon_call_0.svg", "#FFC22E"},
    {"the list's header",
     [](Sim& s) {
       s.world.goto_room("lvlMap"), s.frames(2);
       return ink(s, "Pilih Level");
     },
     "spomenu.svg", "#FFD23F"},
    {"the title",
     [](Sim& s) {
       s.world.goto_room(kTitleRoom), s.frames(2);
       return ink(s, "REBUSAN");
     },
     "sphud_title.svg", "#8C2F2E"},
    {"the subtitle",
     [](Sim& s) {
       s.world.goto_room(kTitleRoom), s.frames(2);
       return ink(s, "Tebak Gambar Kata");
     },
     "spobjudulnya.svg", "#167C74"},
    {"the quiz button",
     [](Sim& s) {
       s.world.goto_room(kTitleRoom), s.frames(2);
       return ink(s, "Kuis Lawan Waktu");
     },
     "spbtn_quiz.svg", "#5A4AD6"},
    {"the privacy heading",
     [](Sim& s) {
       s.world.goto_room("room7"), s.frames(2);
       return ink(s, "Kebijakan Privasi");
     },
     "spbar_info.svg", "#FFF1D6"},
    {"the bonus round's cover",
     [](Sim& s) {
       bonus(s);
       return ink(s, "BABAK BONUS");
     },
     "spbonus_cover.svg", "#3B3F8F"},
    {"how points come, on the bonus round's cover",
     [](Sim& s) {
       bonus(s);
       return ink(s, "makin besar poinnya");
     },
     "spbonus_cover.svg", "#3B3F8F"},
    {"the pass mark on the bonus round's cover",
     [](Sim& s) {
       bonus(s);
       return ink(s, "Perlu 100 poin untuk lulus");
     },
     "spbonus_cover.svg", "#3B3F8F"},
    {"the open question's number",
     [](Sim& s) {
       bonus_open(s);
       return ink(s, "Soal 1 dari 4");
     },
     "spsoal_badge.svg", "#262960"},
    {"a question closed empty",
     [](Sim& s) {
       bonus_open(s);
       bonus_check(s);
       return ink(s, "(kosong)");
     },
     "spojawaban_2.svg", "#1E2050"},
    {"the score face of the check button",
     [](Sim& s) {
       bonus_open(s);
       for (int k = 0; k < 4; ++k) bonus_check(s);
       return ink(s, "Lihat skor");
     },
     "spocek2_2.svg", "#FFC22E"},
    {"the way to the survey's answers",
     [](Sim& s) {
       bonus_verdict(s);
       return ink(s, "Lihat jawaban survei");
     },
     "spbtn_survei.svg", "#286ECC"},
    {"a label on the survey's page",
     [](Sim& s) {
       bonus_verdict(s);
       s.tap(2 * 270, 2 * 290);  // the result card
       return ink(s, "Teratas");
     },
     "spsurvei_card.svg", "#262960"},
    {"the survey page's close button",
     [](Sim& s) {
       bonus_verdict(s);
       s.tap(2 * 270, 2 * 290);
       return ink(s, "Tutup");
     },
     "spbtn_tutup.svg", "#286ECC"},
    {"the quiz's count",
     [](Sim& s) {
       quiz(s);
       return ink(s, "Benar 0");
     },
     "spquiz_badge.svg", "#262960"},
    {"the quiz's record",
     [](Sim& s) {
       quiz(s);
       return ink(s, "Rekor 0");
     },
     "spquiz_badge.svg", "#262960"},
    {"the quiz's record on its time-over card",
     [](Sim& s) {
       quiz_over(s);
       return ink(s, "Rekor 0 soal");
     },
     "spquiz_over.svg", "#3B3F8F"},
    {"the quiz's rules",
     [](Sim& s) {
       quiz_rules(s);
       return ink(s, "Jawab benar sebanyak mungkin dalam 10 menit.");
     },
     "spquiz_over.svg", "#3B3F8F"},
    {"the quiz's start button",
     [](Sim& s) {
       quiz_rules(s);
       return ink(s, "Mulai");
     },
     "spquiz_start.svg", "#2B7F34"},
    {"the quiz's way past a question",
     [](Sim& s) {
       quiz(s);
       return ink(s, "Lewati");
     },
     "spquiz_skip.svg", "#286ECC"},
    {"a letter key",
     [](Sim& s) {
       quiz(s);
       return ink(s, "Q");
     },
     "spkey_0.svg", "#FFF6E0"},
    {"a choice on the settings page",
     [](Sim& s) {
       s.world.goto_room(kTitleRoom), s.frames(2);
       open_settings(s.world), s.frames(1);
       return ink(s, "Mati");
     },
     "spsetting_choice2_0.svg", "#FFFFFF"},
    {"the chosen one",
     [](Sim& s) {
       s.world.goto_room(kTitleRoom), s.frames(2);
       open_settings(s.world), s.frames(1);
       return ink(s, "Nyala");
     },
     "spsetting_choice2_1.svg", "#286ECC"},
    {"a setting's note",
     [](Sim& s) {
       s.world.goto_room(kTitleRoom), s.frames(2);
       open_settings(s.world), s.frames(1);
       return ink(s, "Animasi di layar");
     },
     "spsetting_card.svg", "#FFFBF0"},
    {"the way to the save code",
     [](Sim& s) {
       s.world.goto_room(kTitleRoom), s.frames(2);
       open_settings(s.world), s.frames(1);
       return ink(s, "Kode Simpan");
     },
     "spsetting_link.svg", "#FFFFFF"},
    {"a relaxed round's result",
     [](Sim& s) {
       s.write(kSettingsFile, "[settings]\nrelaxed=1\n");
       settings_read(s.world);
       bonus_verdict(s);
       return ink(s, "Waktu santai: 2x lebih lama");
     },
     "spohasil_1.svg", "#262960"},
    {"the quiz's try-again button",
     [](Sim& s) {
       quiz_over(s);
       return ink(s, "Main lagi");
     },
     "spquiz_again.svg", "#C44D1C"},
};

TEST(Contrast, EveryLabelReadsAgainstTheArtBehindIt) {
  for (const Case& c : kCases) {
    Sim sim;
    sim.start();
    sim.frames(1);
    const std::optional<uint32_t> colour = c.drawn(sim);
    ASSERT_TRUE(colour) << c.what << ": not drawn";
    EXPECT_TRUE(sprite_has(c.sprite, c.behind)) << c.what << ": " << c.sprite << " no longer has " << c.behind;
    EXPECT_GE(ratio(of_game(*colour), of_svg(c.behind)), 4.5) << c.what;
  }
}

// The rows come in nine colours; every label is white on the row's face.
TEST(Contrast, EveryListRowLabelReads) {
  const char* faces[] = {"#C24140", "#C44D1C", "#2B7F34", "#167C74", "#26769A",
                         "#286ECC", "#5A4AD6", "#8A50D4", "#C13A77"};
  Sim sim;
  sim.start();
  sim.frames(1);
  sim.world.goto_room("lvlMap");
  sim.frames(2);
  for (int k = 1; k <= 9; ++k) {
    const std::string label = "Level " + std::to_string(5 * k - 4) + " - " + std::to_string(5 * k);
    const std::optional<uint32_t> colour = ink(sim, label);
    ASSERT_TRUE(colour) << label;
    const std::string file = "spolv_" + std::to_string(k - 1) + ".svg";
    EXPECT_TRUE(sprite_has(file, faces[k - 1])) << file;
    EXPECT_GE(ratio(of_game(*colour), of_svg(faces[k - 1])), 4.5) << label;
  }
}

// Parts a player must find stand out from what lies around them at 3 : 1 (slots on their board, the marks on
// a slot), and the message's OK reads at 4.5 : 1 on both platforms.
TEST(Contrast, PartsToFindAndTheMessagesOk) {
  struct Pair {
    const char* what;
    const char* sprite;  // where the first colour stands ("" when it is the game's or the page's own)
    const char* a;
    const char* b;
    double least;
  } const pairs[] = {
      {"an empty slot's rim on the board's light top", "spbtn_input_done.svg", "#CFCBFF", "#5B5FB8", 3},
      {"an empty slot's rim on the board's face", "spbtn_input_done.svg", "#CFCBFF", "#3B3F8F", 3},
      {"a wrong row's cross on its mark", "spslot_mark_0.svg", "#C62828", "#FFFFFF", 3},
      {"a wrong row's mark on the slot", "spslot_mark_0.svg", "#FFFFFF", "#4534B0", 3},
      {"a hinted letter's bulb on its mark", "spslot_mark_1.svg", "#2B2D5E", "#FFC22E", 3},
      {"a hinted letter's mark on the slot", "spslot_mark_1.svg", "#FFC22E", "#4534B0", 3},
      // Two tones that far apart: on any colour at all, one of them stands out at 3 : 1.
      {"the focus ring's two tones", "spfocus_0.svg", "#1B1B3A", "#FFD23F", 9},
      {"the message's OK", "", "#FFFFFF", "#2B7F34", 4.5},
  };
  for (const Pair& p : pairs) {
    if (*p.sprite) {
      EXPECT_TRUE(sprite_has(p.sprite, p.a) || sprite_has(p.sprite, p.b)) << p.what;
    }
    EXPECT_GE(ratio(of_svg(p.a), of_svg(p.b)), p.least) << p.what;
  }
  EXPECT_TRUE(sprite_has("sphud_input_bck_MAMA.svg", "#5B5FB8") && sprite_has("sphud_input_bck_MAMA.svg", "#3B3F8F"))
      << "the board's colours";
  // The OK's green is the one both platforms paint.
  std::string page, desktop;
  for (const std::string& l : test::source_lines("web/index.html")) page += l;
  for (const std::string& l : test::source_lines("src/platform/sdl/sdl_overlays.cpp")) desktop += l;
  EXPECT_NE(page.find("background: #2b7f34"), std::string::npos);
  EXPECT_NE(desktop.find("kMessageOkFace = 0x2b7f34"), std::string::npos);
}

// The house advert writes its white headline straight on the card's colour.
TEST(Contrast, EveryHouseAdvertHeadlineReads) {
  for (const rb::HouseAd& ad : house_ads()) EXPECT_GE(ratio(of_game(0xffffff), of_game(ad.colour)), 4.5) << ad.title;
}

}  // namespace
}  // namespace rebusan
