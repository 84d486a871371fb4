// coin_badge_test.cpp: the level screen's coin count stands clear of its icon and inside its badge at
// every count the game can hold, measured in the real face.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/progress.h"
#include "picture/win.h"
#include "support/sim.h"

namespace rebusan {
namespace {

TEST(CoinBadge, TheCountStandsClearOfTheIconAndInsideTheBadge) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  {
    test::Sim sim;
    sim.start();
    sim.frames(1);
    const rb::Assets& assets = sim.world.assets();
    const rb::FontDef& font = assets.font_def(assets.font("fen_01"));
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> face(TTF_OpenFont(assets.path(font.file).c_str(), 1000),
                                                        TTF_CloseFont);
    ASSERT_TRUE(face) << TTF_GetError();
    const int icon = assets.sprite("spHUD_coin"), badge = assets.sprite("sphud_coin_red"),
              wide = assets.sprite("sphud_coin_red_wide");
    auto box = [&](const rb::SpriteCall& c) {
      const rb::SpriteDef& d = assets.sprite_def(c.sprite);
      return rb::Box{c.x - d.origin_x * c.xscale, c.y - d.origin_y, c.x + (d.width - d.origin_x) * c.xscale,
                     c.y + d.height - d.origin_y};
    };
    // A new player's 50, three digits from about level 90, then up to the shortened huge counts.
    for (double coins : {0.0, 50.0, 500.0, 999.0, 1000.0, 12345.0, 99999.0, 100000.0, 999999.0, 12e6, 5e15}) {
      sim.g().Gscore = coins;
      sim.level(0);
      sim.frames(1);
      const std::string text = coin_text(coins);
      rb::Box icon_box{}, badge_box{};
      const rb::TextCall* label = nullptr;
      for (const auto& d : sim.rec.drawn()) {
        if (d.text && d.label.text == text) label = &d.label;
        if (!d.text && d.sprite.sprite == icon && d.sprite.y == 80) icon_box = box(d.sprite);
        if (!d.text && (d.sprite.sprite == badge || d.sprite.sprite == wide)) badge_box = box(d.sprite);
      }
      ASSERT_NE(label, nullptr) << text;
      int w = 0, h = 0;
      ASSERT_EQ(TTF_SizeUTF8(face.get(), text.c_str(), &w, &h), 0);
      const double half = w / 1000.0 * font.size * label->xscale / 2;
      EXPECT_GE(label->x - half, icon_box.r + 4) << text << ": clear of the icon";
      EXPECT_LE(label->x + half, badge_box.r - 10) << text << ": inside the badge";
      EXPECT_GE(icon_box.l, badge_box.l) << text << ": the icon on the badge";
      EXPECT_GE(label->xscale, 0.9) << text << ": the badge grows before the number shrinks far";
    }
  }
  TTF_Quit();
}

}  // namespace
}  // namespace rebusan
