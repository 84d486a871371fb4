// house_ad.cpp: the house advertisement's events, taps and layout.
#include "platform/sdl/house_ad.h"

#include <algorithm>
#include <cstdio>

namespace rb {

namespace {

// Event codes a real interstitial sends.
constexpr int kDisplayed = 501, kCached = 502, kFailed = 503, kDismissed = 504, kClosed = 505, kClicked = 506;
constexpr double kNotReady = 1, kNoCards = 2, kNoFill = 3;  // "error" entries of the failure event

// The card, in display coordinates; everything else is placed relative to its top.
constexpr double kCardX = 60, kCardY = 250, kCardW = 960, kCardH = 1420;
constexpr double kCloseX = kCardX + kCardW - 84, kCloseY = kCardY + 84, kCloseHit = 84;  // generous for a thumb
constexpr uint32_t kInk = 0x3c2a1e;  // dark slate, as the message boxes

std::string svg_colour(uint32_t bgr, double light = 1) {
  auto channel = [&](int shift) { return std::clamp(int(((bgr >> shift) & 0xff) * light), 0, 255); };
  char out[8];
  std::snprintf(out, sizeof out, "#%02x%02x%02x", channel(0), channel(8), channel(16));
  return out;
}

uint32_t shade(uint32_t bgr, double light) {
  uint32_t out = 0;
  for (int shift : {0, 8, 16}) out |= uint32_t(std::clamp(int(((bgr >> shift) & 0xff) * light), 0, 255)) << shift;
  return out;
}

std::string lines(std::string text) {
  std::replace(text.begin(), text.end(), '#', '\n');
  return text;
}

}  // namespace

void HouseAdOverlay::init() {
  ready_ = true;
  send(kCached);
}

bool HouseAdOverlay::show() {
  // Too soon, or a card already waits or shows: the game sees an ordinary no-fill.
  if (!ready_ || cards_.empty() || state_ != State::Idle || since_ < kGapFrames) {
    const double why = !ready_ ? kNotReady : cards_.empty() ? kNoCards : kNoFill;
    pending_.push_back({{"type", double(kFailed)}, {"error", why}});
    return false;
  }
  state_ = State::Waiting;
  return true;
}

void HouseAdOverlay::poll(std::vector<AdEvent>& out, bool message_on_screen) {
  if (state_ == State::Open) ++frames_;
  if (state_ == State::Idle) ++since_;
  if (state_ == State::Waiting && !message_on_screen) {
    state_ = State::Open;
    clicked_ = false;
    frames_ = 0;
    card_ = next_;
    next_ = (next_ + 1) % cards_.size();
    send(kDisplayed);
  }
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

void HouseAdOverlay::send(int code) { pending_.push_back({{"type", double(code)}}); }

HouseAdOverlay::Target HouseAdOverlay::hit(double x, double y) const {
  if (!open()) return Target::None;
  const double dx = x - kCloseX, dy = y - kCloseY;
  // Before the button shows, its spot does nothing: a thumb waiting for it should not count as a click.
  if (dx * dx + dy * dy <= kCloseHit * kCloseHit) return close_visible() ? Target::Close : Target::None;
  if (x >= kCardX && x <= kCardX + kCardW && y >= kCardY && y <= kCardY + kCardH) return Target::Card;
  return Target::None;
}

bool HouseAdOverlay::close_point(double* x, double* y) const {
  if (!close_visible()) return false;
  *x = kCloseX, *y = kCloseY;
  return true;
}

void HouseAdOverlay::tap(Target pressed, double x, double y) {
  if (pressed == Target::None || hit(x, y) != pressed) return;
  if (pressed == Target::Close) {
    close();
  } else if (!clicked_) {
    clicked_ = true;
    send(kClicked);
  }
}

void HouseAdOverlay::back_key() {
  if (close_visible()) close();
}

void HouseAdOverlay::close() {
  state_ = State::Idle;
  since_ = 0;
  send(kDismissed);
  send(kClosed);
}

HouseAdOverlay::Picture HouseAdOverlay::picture() const {
  Picture p;
  if (!open()) return p;
  const HouseAd& ad = cards_[card_];
  const std::string fill = svg_colour(ad.colour), edge = svg_colour(ad.colour, 0.72);
  const uint32_t shadow = shade(ad.colour, 0.45);
  p.dim = 0.72;

  char svg[1400];
  // Card with a drop shadow, a halo for the mascot, the tag's pill and a light panel for the body text.
  std::snprintf(svg, sizeof svg,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %g %g\">"
                "<rect x=\"4\" y=\"22\" width=\"%g\" height=\"%g\" rx=\"72\" fill=\"#000\" fill-opacity=\"0.35\"/>"
                "<rect x=\"4\" y=\"4\" width=\"%g\" height=\"%g\" rx=\"72\" fill=\"%s\" stroke=\"%s\" "
                "stroke-width=\"8\"/>"
                "<circle cx=\"%g\" cy=\"350\" r=\"230\" fill=\"#fff\" fill-opacity=\"0.22\"/>"
                "<circle cx=\"%g\" cy=\"350\" r=\"170\" fill=\"#fff\" fill-opacity=\"0.18\"/>"
                "<circle cx=\"120\" cy=\"560\" r=\"22\" fill=\"#fff\" fill-opacity=\"0.3\"/>"
                "<circle cx=\"800\" cy=\"520\" r=\"30\" fill=\"#fff\" fill-opacity=\"0.3\"/>"
                "<circle cx=\"760\" cy=\"200\" r=\"14\" fill=\"#fff\" fill-opacity=\"0.3\"/>"
                "<rect x=\"44\" y=\"44\" width=\"156\" height=\"64\" rx=\"32\" fill=\"#000\" fill-opacity=\"0.28\"/>"
                "<rect x=\"44\" y=\"905\" width=\"%g\" height=\"280\" rx=\"44\" fill=\"#fffaf0\" stroke=\"%s\" "
                "stroke-width=\"6\"/></svg>",
                kCardW + 8, kCardH + 30, kCardW, kCardH, kCardW, kCardH, fill.c_str(), edge.c_str(), kCardW / 2 + 4,
                kCardW / 2 + 4, kCardW - 80, edge.c_str());
  p.shapes.push_back({svg, kCardX - 4, kCardY - 4, kCardW + 8, kCardH + 30});

  if (close_visible()) {
    const double r = 120;
    std::snprintf(svg, sizeof svg,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %g %g\">"
                  "<circle cx=\"60\" cy=\"65\" r=\"50\" fill=\"#000\" fill-opacity=\"0.3\"/>"
                  "<circle cx=\"60\" cy=\"60\" r=\"50\" fill=\"#fff\" stroke=\"%s\" stroke-width=\"6\"/>"
                  "<path d=\"M42 42 L78 78 M78 42 L42 78\" stroke=\"%s\" stroke-width=\"12\" "
                  "stroke-linecap=\"round\"/></svg>",
                  r, r, svg_colour(kInk).c_str(), svg_colour(kInk).c_str());
    p.shapes.push_back({svg, kCloseX - r / 2, kCloseY - r / 2, r, r});
  }

  p.mascot = "spsmith_win";  // the cheering mascot of the win screen
  p.mascot_frame = frames_ / 5 % 4;
  p.mascot_x = kCardX + kCardW / 2;
  p.mascot_y = kCardY + 350;
  p.mascot_scale = 1.35;

  const double mid = kCardX + kCardW / 2;
  auto with_shadow = [&](Label::Face face, const std::string& text, double y, double size, double wrap) {
    p.labels.push_back({face, text, mid + 4, y + 6, size, wrap, shadow, size * 0.75});
    p.labels.push_back({face, text, mid, y, size, wrap, 0xffffff, size * 0.75});
  };
  // Every label reads at 14 CSS px on a 360 px phone (42 display px), shrunk as far as it may be.
  p.labels.push_back({Label::Body, "Iklan", kCardX + 122, kCardY + 76, 42, -1, 0xffffff});
  with_shadow(Label::Display, lines(ad.title), kCardY + 740, 80, 860);
  p.labels.push_back({Label::Body, lines(ad.body), mid, kCardY + 1045, 46, 840, kInk, 42});
  with_shadow(Label::Display, "Rebusan", kCardY + 1310, 66, -1);
  return p;
}

}  // namespace rb
