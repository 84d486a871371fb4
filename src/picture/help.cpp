// help.cpp: one ad event table for every entity that listens to the ad service.
#include "picture/help.h"

#include <cmath>
#include <cstdlib>

#include "core/globals.h"
#include "picture/board.h"
#include "picture/dancer.h"
#include "runtime/real.h"
#include "runtime/world.h"

namespace rebusan {

namespace {

constexpr double kHelpY = 205, kHelpScale = 0.8;
constexpr double kPopFrames = 8, kPopGrow = 0.08;
constexpr uint32_t kHelpInk = 16777215;  // white on the panel's deep indigo

struct AdCode {
  int code;
  const char* result;
  bool failure;  // reads "error"
  int step;      // moves the help counter
};

constexpr AdCode kAdCodes[] = {
    {501, "Did Display Interstitial", false, 0},
    {502, "Did Cache Interstitial", false, 0},
    {503, "Did Fail To Load Interstitial", true, 0},
    {504, "Did Dismiss Interstitial", false, 0},
    {505, "Did Close Interstitial", false, 0},
    {506, "Did Click Interstitial", false, 1},
    {507, "Did Fail To Load Banner", true, 0},
    {508, "Did Cache Banner", false, 0},
    {509, "Did Display Banner", false, 0},
    {510, "Did Click Banner", false, 1},
    {511, "Did Dismiss Banner", false, 0},
    {512, "Did Remove Banner", false, 0},
    {513, "Did Display Video", false, 0},
    {514, "Did Cache Video", false, 0},
    {515, "Did Fail To Load Video", true, 0},
    {516, "Did End Video", false, 0},
    {517, "Did Click Video", false, 0},
    {519, "Did Complete Rewarded Video", false, 1},
};

double as_real(const rb::AdEvent& ev, const char* key) {
  auto it = ev.find(key);
  if (it == ev.end()) return 0;
  if (auto* d = std::get_if<double>(&it->second)) return *d;
  return std::atof(std::get<std::string>(it->second).c_str());
}

std::string as_text(const rb::AdEvent& ev, const char* key) {
  auto it = ev.find(key);
  if (it == ev.end()) return {};
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return rb::real_text(std::get<double>(it->second));
}

}  // namespace

void AdRecord::fields(rb::FieldSink& s) const {
  rb::emit_fields(s, "result, error, rewarded, reward, rewardCurrency", result, error, rewarded, reward,
                  rewardCurrency);
}

int ad_event_code(const rb::AdEvent& ev) { return int(as_real(ev, "type")); }

void hold_under_card(const rb::AdEvent& ev, double& timer, double& held) {
  const int code = ad_event_code(ev);
  if (code == kAdDisplayed && held < 0 && timer > 0) {
    held = timer;
    timer = -1;
  } else if ((code == kAdDismissed || code == kAdClosed) && held > 0) {
    timer = held;
    held = -1;
  }
}

int ad_event_record(const rb::AdEvent& ev, AdRecord& rec) {
  const double type = as_real(ev, "type");
  for (const AdCode& c : kAdCodes) {
    if (!rb::req(type, c.code)) continue;
    rec.result = c.result;
    rec.error = c.failure ? as_real(ev, "error") : -1;
    if (c.code == 519) {
      rec.rewarded = as_real(ev, "rewarded");
      rec.reward = as_real(ev, "reward");
      rec.rewardCurrency = as_text(ev, "rewardCurrency");
    }
    return c.step;
  }
  return -1;
}

// ---------------------------------------------------------------- help button

void obantuan2::on_create() {
  touch_size = thumb_size(world());
  enable = 0;
  timer[1] = 0.4 * world().frame_rate();
  a = 0;
  internet = world().platform().ad_online() ? 1 : 0;
  DB_query(rec, G(*this).Gtgcat, cur_level(G(*this)));
  bshown = rb::req(G(*this).help_level, cur_level(G(*this))) ? 1 : 0;
}

void obantuan2::on_step() {
  if (pop > 0) pop -= 1;
}

void obantuan2::note_shown() {
  if (a < 1 - rb::kEpsilon || rb::truthy(bshown)) return;
  bshown = 1;
  G(*this).help_level = cur_level(G(*this));
}

void obantuan2::on_timer(int n) {
  if (n == 1) enable = 1;
}

void obantuan2::on_touch_hold() {
  if (!rb::truthy(G(*this).Gcanplay) || !rb::truthy(enable) || !rb::req(scale, 1)) return;
  world().each<btn_play_PAPA>([](btn_play_PAPA& b) { b.scale = 1; });
  scale = 0.95;
}

// Every tap asks as the first did; with the help already there, the panel pops to show where it stands.
void obantuan2::on_touch_release() {
  if (rb::truthy(bshown)) pop = kPopFrames;
  a += 1;
  world().platform().show_message("Nonton Iklan Untuk Dapat Bantuan");
  world().platform().ad_show();
  note_shown();
}

void obantuan2::on_release_any() { scale = 1; }

void obantuan2::on_ad_event(const rb::AdEvent& event) {
  const int step = ad_event_record(event, ad);
  if (step > 0) a += step;
  note_shown();
  const int code = ad_event_code(event);
  if (code == kAdDisplayed) bcard = 1;
  if (code == kAdDismissed || code == kAdClosed) bcard = 0;
}

// The help text stands in its own panel between the top bar and the picture, clear of the level
// number and the coins; it reads after the message and the advert, not under them.
void obantuan2::on_draw() {
  rb::World& w = world();
  draw_self();
  w.set_font("fen_01");
  w.draw_state().halign = rb::HAlign::Center;
  if (!rb::truthy(bshown) || rb::truthy(bcard) || rec.bantuan.empty()) return;
  const double cx = w.room_width() / 2, k = 1 + kPopGrow * std::sin(pop / kPopFrames * 3.14159265358979);
  w.draw_sprite("spbantuan_panel", 0, cx, kHelpY - 3, k);  // the panel's lip sits below its face
  w.draw_state().valign = rb::VAlign::Middle;
  w.draw_text_colour(cx, kHelpY, rec.bantuan, kHelpInk, 1, kHelpScale * k, kHelpScale * k);
}

void obantuan2::fields(rb::FieldSink& s) const {
  Base::fields(s);
  rb::emit_fields(s, "enable, a, internet, bcard, bshown", enable, a, internet, bcard, bshown);
  record_fields(s, rec);
  ad.fields(s);
}

}  // namespace rebusan
