// house_ad.h: the desktop's offline stand-in for the ad service: our own cards, shown full screen,
// sending the events a real interstitial would. State and layout only; SdlPlatform draws the picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/platform.h"

namespace rb {

class HouseAdOverlay {
 public:
  static constexpr int kCloseDelayFrames = 60;  // two seconds at 30 frames a second

  enum class Target { None, Card, Close };

  // What to draw, in display coordinates (1080 x 1920).
  struct Shape {
    std::string svg;  // viewBox in display units, rasterised at the size it lands on
    double x, y, w, h;
  };
  struct Label {
    enum Face { Display, Body } face;
    std::string text;           // lines already broken at '#'
    double x, y, size, wrap_w;  // centred on (x, y); wrap_w -1: one line per '#' line
    uint32_t colour;            // 0xBBGGRR
    double min_size = 0;        // may shrink to this so the lines fit wrap_w unbroken
  };
  struct Picture {
    double dim = 0;             // opacity of the black backdrop over the game
    std::vector<Shape> shapes;  // in order, under the mascot and the labels
    std::string mascot;         // sprite name, drawn if the catalogue has it
    int mascot_frame = 0;
    double mascot_x = 0, mascot_y = 0, mascot_scale = 1;
    std::vector<Label> labels;
  };

  // gap_frames: like a real service, which needs a while to load the next advert, no card opens
  // within that many frames after one closed; such a request fails as a real one would.
  HouseAdOverlay(std::vector<HouseAd> cards, int gap_frames = 0)
      : cards_(std::move(cards)), gap_(gap_frames), since_close_(gap_frames) {}

  void init();  // the service is ready: a "cached" event follows
  bool show();  // true if a card opened; otherwise a failure event, or nothing while one shows
  void poll(std::vector<AdEvent>& out);

  bool open() const { return open_; }
  bool close_visible() const { return open_ && frames_ >= kCloseDelayFrames; }
  void tick() { open_ ? ++frames_ : ++since_close_; }  // one drawn frame

  Target hit(double x, double y) const;
  void tap(Target pressed, double x, double y);  // a press on `pressed` lifted at (x, y)
  void back_key();                               // the phone's back key closes like the button

  Picture picture() const;

 private:
  void send(int code);
  void close();

  std::vector<HouseAd> cards_;
  std::vector<AdEvent> pending_;
  bool ready_ = false, open_ = false, clicked_ = false;
  size_t card_ = 0, next_ = 0;
  int frames_ = 0, gap_ = 0, since_close_ = 0;
};

}  // namespace rb
