// text_fit_test.cpp: the width table that squeezes typed answers holds against the real font face.
#include "bonus/text_fit.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

#include "support/sim.h"

namespace rebusan {
namespace {

using Face = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

// SDL_ttf for the test's lifetime; its faces close before it quits.
struct TextFit : ::testing::Test {
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  void TearDown() override { TTF_Quit(); }
};

TEST_F(TextFit, TheAdvanceTableMatchesTheFaceOfTypedAnswers) {
  const rb::Assets& assets = test::game_assets();
  const std::string file = assets.path(assets.font_def(assets.font("fontJawaban")).file);
  EXPECT_EQ(assets.path(assets.font_def(assets.font("fnKb")).file), file) << "the answer rows share the face";
  Face face(TTF_OpenFont(file.c_str(), 1000), TTF_CloseFont);
  ASSERT_TRUE(face) << file << ": " << TTF_GetError();
  for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789,")) {
    int minx, maxx, miny, maxy, advance;
    ASSERT_EQ(TTF_GlyphMetrics(face.get(), Uint16(c), &minx, &maxx, &miny, &maxy, &advance), 0) << c;
    EXPECT_NEAR(caps_advance(c) * 1000, advance, 2) << "'" << c << "'";
  }
  // Whole answers as the platform lays them out: never wider than the table says, so a squeezed
  // text stays in its box, and not much narrower, so a short one is not squeezed for nothing.
  Face px26(TTF_OpenFont(file.c_str(), 26), TTF_CloseFont);
  ASSERT_TRUE(px26);
  for (const char* text : {"KATAK", "KUDA LAUT", "WWWWWWWWWWWWWWWWWW", "AVATAR YANG TAWAR", "SEPAK BOLA"}) {
    int w = 0, h = 0;
    ASSERT_EQ(TTF_SizeUTF8(px26.get(), text, &w, &h), 0);
    EXPECT_LE(w, caps_width(text, 26) + 2) << text;
    EXPECT_GE(w, caps_width(text, 26) * 0.9) << text;
  }
}

}  // namespace
}  // namespace rebusan
