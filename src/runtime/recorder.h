// recorder.h: wraps any platform, records what the game asked of it and feeds in scripted input.
#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/platform.h"

namespace rb {

class Recorder final : public Platform {
 public:
  struct SoundCall {
    bool play;  // false: stop
    int sound;
    double priority;
    bool loop;
  };
  struct Message {
    bool modal;
    std::string text;
  };
  struct ServiceCall {
    std::string_view what;  // a literal: ad_init, ad_show, ad_remove_banner, ad_online, share, copy, open_link, vibrate
    std::string arg;
  };
  struct Drawn {
    int view;
    bool text;
    SpriteCall sprite;
    TextCall label;
  };

  explicit Recorder(Platform& inner) : inner_(inner) {}

  void begin_frame(uint32_t clear_colour) override;
  void begin_view(const ViewXform& view) override;
  void draw_sprite(const SpriteCall& call) override;
  void draw_text(const TextCall& call) override;
  void end_frame() override;

  void play_sound(int sound, double priority, bool loop) override;
  void stop_sound(int sound) override;

  bool file_exists(const std::string& name) override { return inner_.file_exists(name); }
  FileRead read_file(const std::string& name) override;
  bool write_file_atomic(const std::string& name, const std::string& data) override;
  std::optional<std::string> keep_aside(const std::string& name) override;
  bool saves_owned() override { return !saves_elsewhere && inner_.saves_owned(); }

  void show_message(const std::string& text) override;
  void show_modal(const std::string& text) override;
  // What is open is what the recorder holds open: tests and scripts close messages with dismiss().
  bool message_open() const override;
  void close_message() override { dismiss(); }
  bool card_open() const override { return inner_.card_open(); }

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
  void set_cursor(Cursor c) override;
  void keep_screen_on() override;
  bool system_reduces_motion() override { return reduce_motion || inner_.system_reduces_motion(); }
  void set_text_scale(double scale) override {
    text_scale = scale;
    inner_.set_text_scale(scale);
  }
  uint64_t random_seed() override { return inner_.random_seed(); }
  double load_progress() override { return inner_.load_progress(); }

  // What tests and the script driver feed in and read back.
  void inject_input(const InputEvent& e) { pending_input_.push_back(e); }
  void inject_ad_event(const AdEvent& e) { pending_ads_.push_back(e); }
  std::span<const Drawn> drawn() const { return {drawn_.data(), last_count_}; }  // the last frame's calls
  void dismiss() {  // the player's OK on the newest message, on the platform inside too
    if (open_messages.empty()) return;
    const bool modal = open_messages.back().modal;
    open_messages.pop_back();
    if (!modal) inner_.close_message();
  }

  // Each record keeps the most recent kKeep entries, so a long run that nobody reads stays small.
  static constexpr size_t kKeep = 1 << 14;
  std::vector<SoundCall> sounds;
  std::vector<Message> messages;       // every message shown, in order
  std::vector<Message> open_messages;  // not yet dismissed
  std::vector<ServiceCall> calls;
  Cursor cursor = Cursor::Default;
  int screen_on_calls = 0;
  // Storage faults, applied before the call reaches the platform.
  bool fail_writes = false;          // a full disk: every write fails
  std::set<std::string> unreadable;  // these files are there but cannot be read, until kept aside
  bool fail_keep_aside = false;      // a folder where nothing can be renamed
  bool saves_elsewhere = false;      // another window holds the saves
  bool reduce_motion = false;        // the device asks for less motion
  double text_scale = 1;             // the overlays' text size the game last asked for
  // The text field: where the game last asked for one (frame and box), and what the player puts into the
  // platform's own field (a paste, a phone's keyboard), handed over at the next call.
  struct Field {
    uint64_t frame = 0;  // frames begun before the call (0: never asked)
    double l = 0, t = 0, r = 0, b = 0;
    std::string text;
  } field;
  std::optional<std::string> field_input;

 private:
  Platform& inner_;
  uint64_t frames_ = 0;  // begun so far
  int view_ = -1;
  size_t drawn_used_ = 0, last_count_ = 0;
  std::vector<Drawn> drawn_;  // reused frame after frame, so recording allocates nothing once warm
  std::vector<InputEvent> pending_input_;
  std::vector<AdEvent> pending_ads_;
};

}  // namespace rb
