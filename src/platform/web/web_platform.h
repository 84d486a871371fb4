// web_platform.h: the browser Platform: canvas 2D drawing, Web Audio, localStorage saves, DOM input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/house_ad.h"  // the house advertisement's cards and taps: plain C++, drawn here as HTML
#include "runtime/backdrop.h"
#include "runtime/overlay_keys.h"
#include "runtime/platform.h"

namespace rb {

// Everything visible lives in the web_*.js libraries; this side turns engine calls into calls of them.
// One instance per page: the JS side has a single canvas, audio context and message overlay.
class WebPlatform final : public Platform {
 public:
  // assets must outlive the platform; cards are the house advertisement's, shown in turn.
  WebPlatform(const Assets& assets, std::vector<HouseAd> cards);

  void init();  // canvas, listeners; starts decoding the pictures of the boot package
  // The later package (other pictures, emoji, fonts, sounds) has landed and its fonts have loaded:
  // screens past the first ones may run. Loads its fonts and sounds the first time it finds it there.
  bool later_ready();
  bool pictures_ready() const;  // every picture sent so far has decoded (or failed)
  bool hidden() const;          // the page is not shown: run no frames
  // Pictures the first screens draw: they decode a few each frame (pump_loading, once a frame) once the
  // later package is in. With wait, the loading screen waits for them (load_progress); with raster, the
  // picture is rasterised too, as drawn at `scale` on the display, which its first frame then need not.
  void preload(int sprite, int frame, bool wait, bool raster, double scale = 1);  // a valid frame only
  void pump_loading();
  // Off: the frames that follow run without being drawn (a slow device catching up draws only its last).
  void set_drawing(bool on) { drawing_ = on; }

  void begin_frame(uint32_t clear_colour) override;
  void begin_view(const ViewXform& view) override;
  void draw_sprite(const SpriteCall& call) override;
  void draw_text(const TextCall& call) override;
  void end_frame() override;

  void play_sound(int sound, double priority, bool loop) override;
  void stop_sound(int sound) override;

  bool file_exists(const std::string& name) override;
  FileRead read_file(const std::string& name) override;
  bool write_file_atomic(const std::string& name, const std::string& data) override;
  std::optional<std::string> keep_aside(const std::string& name) override;
  bool saves_owned() override;

  void show_message(const std::string& text) override;
  void show_modal(const std::string& text) override;
  bool message_open() const override;
  bool card_open() const override { return ad_.open(); }
  void close_message() override;

  void ad_init(const std::string& game_id, bool test_mode) override;
  void ad_show() override;
  void ad_remove_banner() override;
  bool ad_online() override;
  void poll_ad_events(std::vector<AdEvent>& out) override;

  void share_text(const std::string& text) override;
  bool copy_text(const std::string& text) override;
  std::optional<std::string> text_field(double l, double t, double r, double b, const std::string& text) override;
  void open_link(const std::string& url) override;
  void vibrate(int ms) override;

  void poll_input(std::vector<InputEvent>& out) override;
  void set_cursor(Cursor cursor) override;
  void keep_screen_on() override;
  bool system_reduces_motion() override;
  void set_text_scale(double scale) override;
  uint64_t random_seed() override;
  // The later package's bytes received; 1 once it is in and its fonts, sounds and pictures have decoded.
  double load_progress() override;

 private:
  bool field_asked_ = false;  // a screen asked for the text field since the last poll
  // One call of a frame's drawing, kept until the frame's end.
  struct Call {
    enum class Kind { View, Sprite, Text } kind = Kind::View;
    ViewXform view;
    SpriteCall sprite;
    TextCall text;
  };

  bool send_sprite(int sprite, int frame);  // its SVG text goes to the JS side once; false: not here yet
  bool waited_ready();                      // every picture the loading screen waits for is ready
  Call& next_call(Call::Kind kind);
  bool same_as_drawn() const;  // this frame asks for exactly what the last drawn one showed
  void choose_bars();          // backdrop_: this frame's calls that the bars outside the display carry on
  void replay();               // this frame's calls to the page
  void emit_sprite(const SpriteCall& call, bool backdrop);
  void emit_text(const TextCall& call);
  void show_ad();  // the card's HTML follows the overlay's state

  const Assets& assets_;
  std::vector<std::vector<bool>> sent_;  // [sprite][frame]: its SVG text went to the JS side
  bool later_ = false;                   // the later package is in the virtual file system
  bool drawing_ = true;
  std::vector<Call> calls_, drawn_calls_;  // this frame's, the last drawn frame's (reused, so no allocation)
  size_t ncalls_ = 0, ndrawn_ = 0;
  uint32_t clear_ = 0, drawn_clear_ = 0;
  std::vector<BackdropCandidate> candidates_;  // this frame's calls as the backdrop chooser sees them
  std::vector<size_t> backdrop_;               // indices into calls_, in order
  bool has_drawn_ = false;
  struct Preload {
    int sprite, frame;
    bool wait, raster;
    double scale;
  };
  std::vector<Preload> preloads_;
  size_t preload_at_ = 0;  // preloads_ before this one are sent
  bool waited_ready_ = false;
  std::string ad_game_id_;
  bool ad_test_mode_ = false, ad_banner_removed_ = false;
  HouseAdOverlay ad_;
  HouseAdOverlay::Target ad_press_ = HouseAdOverlay::Target::None;
  bool ad_shown_ = false, ad_close_shown_ = false;  // what the page shows of the card
  OverlayKeys overlay_keys_;                        // keys that went down on a message or the card, not the game
};

}  // namespace rb
