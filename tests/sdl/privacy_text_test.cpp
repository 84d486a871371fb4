// privacy_text_test.cpp: the privacy statement's lines, broken by hand, fit the screen in its real face.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "content/settings.h"
#include "support/sim.h"

namespace rebusan {
namespace {

TEST(PrivacyText, EveryLineFitsBetweenTheMarginsOfTheScreen) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  {
    const rb::Assets& assets = test::game_assets();
    const rb::FontDef& def = assets.font_def(assets.font("fontsoal"));
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> face(TTF_OpenFont(assets.path(def.file).c_str(), int(def.size)),
                                                        TTF_CloseFont);
    ASSERT_TRUE(face) << TTF_GetError();
    // Drawn from x 60 in the 1080-wide room: 60 px of margin on the right too, and some to spare for
    // a browser that measures a hair wider.
    constexpr int kWidest = 1080 - 2 * 60 - 20;
    std::istringstream lines{std::string(settings::kPrivacy)};
    int n = 0;
    for (std::string line; std::getline(lines, line, '#');) {
      int w = 0, h = 0;
      ASSERT_EQ(TTF_SizeUTF8(face.get(), line.c_str(), &w, &h), 0);
      EXPECT_LE(w, kWidest) << "\"" << line << "\"";
      ++n;
    }
    EXPECT_GT(n, 20);
  }
  TTF_Quit();
}

}  // namespace
}  // namespace rebusan
