// house_ad.h: the offline stand-in for the ad service on every platform: our own cards, shown full
// screen, sending the events a real interstitial would, and the one rule of how often they come.
// State and layout only; each platform draws the picture (the desktop with SDL, the web as HTML).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/platform.h"

namespace rb {

class HouseAdOverlay {
 public:
  static constexpr int kCloseDelayFrames = 60;  // two seconds at 30 frames a second
  // Ads come rarely: no card in the first three minutes of play, and three minutes of play between
  // one card's close and the next card. Every other request gets the no-fill event a real service sends.
  static constexpr int kGapFrames = 3 * 60 * 30;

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

  explicit HouseAdOverlay(std::vector<HouseAd> cards) : cards_(std::move(cards)) {}

  void init();  // the service is ready: a "cached" event follows
  // true if a card will show: it opens at the first frame with no player message on screen, so a
  // message shown with the request is read first. Otherwise the failure event follows.
  bool show();
  // One frame of play, called once a frame before the game reads its events: counts the time
  // between cards, opens a card that waits once no message covers the game, and hands out the events.
  void poll(std::vector<AdEvent>& out, bool message_on_screen);

  void pass(int frames) {  // that much idle play at once: a browser test's fast forward
    if (state_ == State::Idle) since_ += frames;
  }

  bool open() const { return state_ == State::Open; }
  bool waiting() const { return state_ == State::Waiting; }
  bool close_visible() const { return open() && frames_ >= kCloseDelayFrames; }

  Target hit(double x, double y) const;
  bool close_point(double* x, double* y) const;  // the close button's centre, once it shows
  void tap(Target pressed, double x, double y);  // a press on `pressed` lifted at (x, y)
  void back_key();                               // the phone's back key closes like the button

  Picture picture() const;

 private:
  void send(int code);
  void close();

  enum class State { Idle, Waiting, Open };

  std::vector<HouseAd> cards_;
  std::vector<AdEvent> pending_;
  State state_ = State::Idle;
  bool ready_ = false, clicked_ = false;
  size_t card_ = 0, next_ = 0;
  int frames_ = 0;  // frames the card has been open
  int since_ = 0;   // frames of play since the game started or the last card closed
};

}  // namespace rb
