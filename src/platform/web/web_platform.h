// web_platform.h: the browser Platform: canvas 2D drawing, Web Audio, localStorage saves, DOM input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/platform.h"

namespace rb {

// Everything visible lives in web_platform.js; this side turns engine calls into calls of it.
// One instance per page: the JS side has a single canvas, audio context and message overlay.
class WebPlatform final : public Platform {
 public:
  explicit WebPlatform(const Assets& assets);  // assets must outlive the platform

  void init();          // canvas, listeners, fonts and sounds from the virtual file system
  bool ready() const;   // the fonts have loaded (or failed): frames may be drawn
  bool hidden() const;  // the page is not shown: run no frames

  void begin_frame(uint32_t clear_colour) override;
  void begin_view(const ViewXform& view) override;
  void draw_sprite(const SpriteCall& call) override;
  void draw_text(const TextCall& call) override;
  void end_frame() override;

  void play_sound(int sound, double priority, bool loop) override;
  void stop_sound(int sound) override;

  bool file_exists(const std::string& name) override;
  std::optional<std::string> read_file(const std::string& name) override;
  bool write_file_atomic(const std::string& name, const std::string& data) override;

  void show_message(const std::string& text) override;
  void show_modal(const std::string& text) override;

  void ad_init(const std::string& game_id, bool test_mode) override;
  void ad_show() override;
  void ad_remove_banner() override;
  bool ad_online() override;
  void poll_ad_events(std::vector<AdEvent>& out) override;

  void share_text(const std::string& text) override;
  void open_link(const std::string& url) override;

  void poll_input(std::vector<InputEvent>& out) override;
  void set_cursor(Cursor cursor) override;
  void keep_screen_on() override;
  uint64_t random_seed() override;

 private:
  const Assets& assets_;
  std::vector<std::vector<bool>> sent_;  // [sprite][frame]: its SVG text went to the JS side
  std::string ad_game_id_;
  bool ad_test_mode_ = false, ad_banner_removed_ = false;
};

}  // namespace rb
