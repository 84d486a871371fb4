// headless_platform.h: no window, no sound, no services; files in a folder. Wrap it in a Recorder.
#pragma once

#include "runtime/dir_store.h"
#include "runtime/platform.h"

namespace rb {

class HeadlessPlatform final : public Platform {
 public:
  HeadlessPlatform(std::string data_dir, uint64_t seed) : store_(std::move(data_dir)), seed_(seed) {}

  void begin_frame(uint32_t) override {}
  void begin_view(const ViewXform&) override {}
  void draw_sprite(const SpriteCall&) override {}
  void draw_text(const TextCall&) override {}
  void end_frame() override {}
  void play_sound(int, double, bool) override {}
  void stop_sound(int) override {}
  bool file_exists(const std::string& name) override { return store_.exists(name); }
  FileRead read_file(const std::string& name) override { return store_.load(name); }
  bool write_file_atomic(const std::string& name, const std::string& data) override {
    return store_.write_atomic(name, data);
  }
  std::optional<std::string> keep_aside(const std::string& name) override { return store_.keep_aside(name); }
  bool saves_owned() override { return store_.owned(); }
  void show_message(const std::string&) override {}
  void show_modal(const std::string&) override {}
  bool message_open() const override { return false; }  // a Recorder keeps what is open
  void close_message() override {}
  void ad_init(const std::string&, bool) override {}
  void ad_show() override {}
  void ad_remove_banner() override {}
  bool ad_online() override { return online; }
  void poll_ad_events(std::vector<AdEvent>&) override {}
  void share_text(const std::string&) override {}
  void open_link(const std::string&) override {}
  void vibrate(int) override {}
  void poll_input(std::vector<InputEvent>&) override {}
  void set_cursor(Cursor) override {}
  void keep_screen_on() override {}
  uint64_t random_seed() override { return seed_; }
  double load_progress() override { return progress; }

  const DirStore& store() const { return store_; }
  bool online = false;  // what the ad service answers when asked whether the device is online
  double progress = 1;  // what it answers for the download (tests hold the loading screen with it)

 private:
  DirStore store_;
  uint64_t seed_;
};

}  // namespace rb
