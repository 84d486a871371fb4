// house_ad_test.cpp: the offline house advertisement: its events, how rarely it comes, its close button's
// delay, the input it holds back, and its order with the player's messages.
#include "platform/sdl/house_ad.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "content/house_ads.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/assets.h"

namespace rb {
namespace {

// Offscreen at 540 x 960: window pixel (x, y) is display point (2x, 2y).
class HouseAdTest : public ::testing::Test {
 protected:
  static constexpr double kCardX = 540, kCardY = 1200;          // a spot on the card away from its button
  static constexpr double kCloseX = 936, kCloseY = 334;         // the close button, top right of the card
  static constexpr uint32_t kBlue = 0xc06020, kRed = 0x2020d0;  // 0xBBGGRR

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    char tmpl[] = "/tmp/rb_house_ad_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    assets_.add_font({"fen_01", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 64});
    SdlOptions opt;
    opt.assets = &assets_;
    opt.data_dir = dir_;
    opt.offscreen = true;
    opt.audio = false;
    opt.house_ads = {{"Satu", "Kartu#pertama", kBlue}, {"Dua", "Kartu kedua", kRed}};
    platform_ = std::make_unique<SdlPlatform>(opt);
    std::string error;
    ASSERT_TRUE(platform_->init(&error)) << error;
  }
  void TearDown() override {
    platform_.reset();
    std::filesystem::remove_all(dir_);
  }

  // n frames of play: the service's clock runs as the engine polls it, once a frame, then a picture.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      platform_->poll_ad_events(got_);
      platform_->begin_frame(0xffffff);
      platform_->end_frame();
    }
  }
  // The service's rule: nothing in the first three minutes of play. Its clock runs as it is polled,
  // so those minutes pass without drawing 5,400 pictures.
  void play_until_a_card_may_show() {
    for (int i = 0; i < HouseAdOverlay::kGapFrames; ++i) platform_->poll_ad_events(got_);
  }

  // The codes of the events that arrived since the last call, one frame on.
  std::vector<int> events() {
    frames(1);
    std::vector<int> codes;
    for (const AdEvent& e : got_) codes.push_back(int(std::get<double>(e.at("type"))));
    got_.clear();
    return codes;
  }

  std::vector<InputEvent> push(std::vector<SDL_Event> sdl) {
    for (SDL_Event& e : sdl) SDL_PushEvent(&e);
    platform_->pump();
    std::vector<InputEvent> out;
    platform_->poll_input(out);
    return out;
  }
  static SDL_Event button(Uint32 type, double x, double y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = int(x / 2);
    e.button.y = int(y / 2);
    return e;
  }
  static SDL_Event motion(double x, double y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = int(x / 2);
    e.motion.y = int(y / 2);
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode sym, SDL_Scancode sc) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = sc;
    return e;
  }
  std::vector<InputEvent> tap(double x, double y) {
    return push({button(SDL_MOUSEBUTTONDOWN, x, y), button(SDL_MOUSEBUTTONUP, x, y)});
  }
  std::vector<InputEvent> escape() {
    return push({key(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE)});
  }

  // Colour of one display point of the last frame, as 0xBBGGRR.
  uint32_t pixel(double x, double y) {
    const std::string png = dir_ + "/shot.png";
    EXPECT_TRUE(platform_->save_screenshot(png));
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return 0xdeadbeef;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    const uint8_t* p = static_cast<const uint8_t*>(rgb->pixels) + int(y / 2) * rgb->pitch + int(x / 2) * 3;
    const uint32_t colour = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(loaded);
    return colour;
  }

  Assets assets_;
  std::string dir_;
  std::unique_ptr<SdlPlatform> platform_;
  std::vector<AdEvent> got_;
};

TEST_F(HouseAdTest, ShowBeforeInitialiseFailsWithAnErrorAndShowsNothing) {
  platform_->ad_show();
  frames(1);
  ASSERT_EQ(got_.size(), 1u);
  EXPECT_EQ(std::get<double>(got_[0].at("type")), 503);
  EXPECT_EQ(std::get<double>(got_[0].at("error")), 1);
  EXPECT_FALSE(platform_->house_ad_open());
  EXPECT_EQ(tap(kCardX, kCardY).size(), 2u) << "taps still reach the game";
}

TEST_F(HouseAdTest, SendsTheEventsOfAnInterstitial) {
  platform_->ad_init("rebusan", false);
  EXPECT_EQ(events(), std::vector<int>{502});
  EXPECT_EQ(events(), std::vector<int>{}) << "each event arrives once";
  play_until_a_card_may_show();

  platform_->ad_show();
  EXPECT_EQ(events(), std::vector<int>{501});
  EXPECT_TRUE(platform_->house_ad_open());
  platform_->ad_show();
  EXPECT_EQ(events(), std::vector<int>{503}) << "a second request while the card shows is declined";

  tap(kCardX, kCardY);
  EXPECT_EQ(events(), std::vector<int>{506});
  tap(kCardX, kCardY);
  tap(kCardX, 300);
  EXPECT_EQ(events(), std::vector<int>{}) << "one click per card";
  tap(40, 100);
  EXPECT_TRUE(platform_->house_ad_open()) << "the card stays open after clicks and taps beside it";

  frames(HouseAdOverlay::kCloseDelayFrames);
  tap(kCloseX, kCloseY);
  EXPECT_EQ(events(), (std::vector<int>{504, 505}));
  EXPECT_FALSE(platform_->house_ad_open());

  platform_->ad_show();
  EXPECT_EQ(events(), std::vector<int>{503}) << "the next card only after three more minutes of play";
  play_until_a_card_may_show();
  platform_->ad_show();
  EXPECT_EQ(events(), std::vector<int>{501}) << "then it opens afresh";
  tap(kCardX, kCardY);
  EXPECT_EQ(events(), std::vector<int>{506});
}

TEST_F(HouseAdTest, ClosesOnlyOnceTheButtonShowsAfterTwoSeconds) {
  struct Case {
    const char* what;
    std::function<void()> close;
  } cases[] = {
      {"close button", [&] { tap(kCloseX, kCloseY); }},
      {"back key", [&] { escape(); }},
  };
  platform_->ad_init("rebusan", false);
  for (const Case& c : cases) {
    play_until_a_card_may_show();
    platform_->ad_show();
    frames(HouseAdOverlay::kCloseDelayFrames);  // the first of them opens the card
    got_.clear();
    c.close();
    EXPECT_TRUE(platform_->house_ad_open()) << c.what;
    EXPECT_EQ(events(), std::vector<int>{}) << c.what << ": the button's spot does nothing before it shows";
    c.close();
    EXPECT_FALSE(platform_->house_ad_open()) << c.what;
    EXPECT_EQ(events(), (std::vector<int>{504, 505})) << c.what;
  }
}

// Nor its keys: Enter behind the card would press the screen's main button unseen.
TEST_F(HouseAdTest, TheGameGetsNoPointerNorKeysWhileTheCardShows) {
  platform_->ad_init("rebusan", false);
  play_until_a_card_may_show();
  EXPECT_EQ(push({button(SDL_MOUSEBUTTONDOWN, 100, 1700)}).size(), 1u);
  platform_->ad_show();
  frames(1);
  const auto held = push({motion(120, 1700), button(SDL_MOUSEBUTTONUP, 120, 1700)});
  ASSERT_EQ(held.size(), 1u) << "a press the game saw gets its release, not its moves";
  EXPECT_EQ(held[0].kind, InputEvent::PointerUp);

  const auto blocked =
      push({button(SDL_MOUSEBUTTONDOWN, 100, 1700), motion(150, 1700), button(SDL_MOUSEBUTTONUP, 150, 1700),
            motion(200, 200), button(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT),
            button(SDL_MOUSEBUTTONUP, 100, 100, SDL_BUTTON_RIGHT)});
  EXPECT_TRUE(blocked.empty());

  const auto keys =
      push({key(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q), key(SDL_KEYUP, SDLK_q, SDL_SCANCODE_Q),
            key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN), key(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN)});
  EXPECT_TRUE(keys.empty()) << "the keys are the card's";
  EXPECT_TRUE(escape().empty()) << "the back key is the card's, even before it can close";
  EXPECT_TRUE(platform_->house_ad_open());

  frames(HouseAdOverlay::kCloseDelayFrames);
  EXPECT_TRUE(push({key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN)}).empty());
  EXPECT_FALSE(platform_->house_ad_open()) << "Enter closes it once its button shows";
  EXPECT_TRUE(push({key(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN)}).empty()) << "and takes its release";
  EXPECT_EQ(tap(kCardX, kCardY).size(), 2u) << "with the card gone, taps reach the game";
  EXPECT_EQ(escape().size(), 2u);
}

// The help button shows its message and asks for an advert in one tap: the player reads the
// message first, then sees the card; a message opened over the card closes before it.
TEST_F(HouseAdTest, ACardAskedForWithAMessageWaitsUntilTheMessageIsClosed) {
  platform_->ad_init("rebusan", false);
  play_until_a_card_may_show();
  events();
  platform_->show_message("Nonton Iklan Untuk Dapat Bantuan");
  platform_->ad_show();
  EXPECT_EQ(events(), std::vector<int>{});
  EXPECT_FALSE(platform_->house_ad_open()) << "the message comes first";

  tap(kCardX, kCardY);
  EXPECT_FALSE(platform_->message_open());
  EXPECT_EQ(events(), std::vector<int>{501}) << "the card opens once the message is closed";
  EXPECT_TRUE(platform_->house_ad_open());

  platform_->show_message("sesudah");
  tap(kCardX, kCardY);
  EXPECT_EQ(events(), std::vector<int>{}) << "a message opened since is on top: the tap closes it";
  tap(kCardX, kCardY);
  EXPECT_EQ(events(), std::vector<int>{506}) << "then the card takes taps";
}

// The back key closes the message on top, as a tap does; the game behind sees neither its press nor
// its release (the title would otherwise take it as the first of its two presses to leave).
TEST_F(HouseAdTest, TheBackKeyClosesTheMessageOnTopAndGoesNoFurther) {
  frames(1);
  platform_->show_message("satu");
  platform_->show_message("dua");
  EXPECT_TRUE(escape().empty());
  EXPECT_TRUE(platform_->message_open()) << "one press closes one message";
  EXPECT_TRUE(escape().empty());
  EXPECT_FALSE(platform_->message_open());
  EXPECT_EQ(escape().size(), 2u) << "with no message, the game has its back key again";
}

// The share button says its word and hands the link on in one tap: the desktop, which copies the
// link, tells both in one message, not two boxes stacked.
TEST_F(HouseAdTest, SharingRightAfterTheGamesOwnWordIsOneMessage) {
  frames(1);
  platform_->show_message("Share keseruannya ke temen2 mu");
  platform_->share_text("https://example.org/rebusan");
  EXPECT_TRUE(platform_->message_open());
  tap(kCardX, kCardY);
  EXPECT_FALSE(platform_->message_open()) << "one tap closes the one message";
  frames(1);
  platform_->share_text("https://example.org/rebusan");
  EXPECT_TRUE(platform_->message_open()) << "a share on its own still says what happened";
}

::testing::AssertionResult near(uint32_t got, uint32_t want) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((got >> shift) & 0xff) - int((want >> shift) & 0xff)) > 4)
      return ::testing::AssertionFailure() << std::hex << got << " is not " << want;
  return ::testing::AssertionSuccess();
}

TEST_F(HouseAdTest, DrawsTheCardsInTurnOverTheDimmedGame) {
  platform_->ad_init("rebusan", false);
  for (uint32_t colour : {kBlue, kRed, kBlue}) {
    play_until_a_card_may_show();
    platform_->ad_show();
    frames(1);
    EXPECT_TRUE(near(pixel(120, 1500), colour)) << "the card in its own colour";
    EXPECT_TRUE(near(pixel(40, 100), 0x474747u)) << "the white game dimmed behind it";
    EXPECT_TRUE(near(pixel(966, 334), colour)) << "no close button yet";
    frames(HouseAdOverlay::kCloseDelayFrames);
    EXPECT_TRUE(near(pixel(966, 334), 0xffffffu)) << "the close button shows";
    tap(kCloseX, kCloseY);
  }
  frames(1);
  EXPECT_TRUE(near(pixel(40, 100), 0xffffffu)) << "closed: the game again";
}

}  // namespace
}  // namespace rb

namespace rb {
namespace {

// Every label of every card reads at 14 CSS px on a 360 px wide phone: 42 display px, however far it may shrink.
TEST(HouseAdCard, EveryLabelReadsOnASmallPhone) {
  HouseAdOverlay ad(rebusan::house_ads());
  ad.init();
  for (size_t card = 0; card < rebusan::house_ads().size(); ++card) {
    ad.pass(HouseAdOverlay::kGapFrames + 1);
    ASSERT_TRUE(ad.show());
    std::vector<AdEvent> events;
    ad.poll(events, false);
    ASSERT_TRUE(ad.open());
    for (const HouseAdOverlay::Label& l : ad.picture().labels)
      EXPECT_GE(l.min_size > 0 ? std::min(l.min_size, l.size) : l.size, 42) << l.text;
    for (int f = 0; f <= HouseAdOverlay::kCloseDelayFrames; ++f) ad.poll(events, false);
    ad.back_key();  // closed once its button shows
    ad.poll(events, false);
    ASSERT_FALSE(ad.open());
  }
}

// The rule every platform shares, counted in frames of play (30 a second).
TEST(HouseAdRule, AtMostOneCardInAnyThreeMinutesOfPlayAndNoneInTheFirstThree) {
  constexpr int kGap = HouseAdOverlay::kGapFrames;
  HouseAdOverlay ad({{"Judul", "Isi", 0x3c9dfa}});
  std::vector<AdEvent> events;
  auto play = [&](int frames) {
    for (int i = 0; i < frames; ++i) ad.poll(events, false);
  };
  // Asks once, then plays a frame; true when a card opened for it. A declined request is a no-fill.
  auto ask = [&] {
    events.clear();
    const bool accepted = ad.show();
    play(1);
    EXPECT_EQ(events.size(), 1u);
    const double code = std::get<double>(events.at(0).at("type"));
    EXPECT_EQ(code, accepted ? 501 : 503);
    if (!accepted) {
      EXPECT_EQ(std::get<double>(events.at(0).at("error")), 3);
    }
    return accepted && ad.open();
  };
  auto close = [&] {
    play(HouseAdOverlay::kCloseDelayFrames);
    ad.back_key();
    ASSERT_FALSE(ad.open());
  };
  ad.init();
  play(kGap - 1);
  EXPECT_FALSE(ask()) << "within the first three minutes";
  EXPECT_TRUE(ask()) << "three minutes after the start";
  EXPECT_FALSE(ask()) << "while one shows";
  play(1000);  // the player looks at the card a long while: that is not play
  close();
  play(kGap - 1);
  EXPECT_FALSE(ask()) << "under three minutes of play after the last one closed";
  EXPECT_TRUE(ask());
}

}  // namespace
}  // namespace rb
