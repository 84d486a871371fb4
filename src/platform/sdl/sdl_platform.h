// sdl_platform.h: the desktop Platform on SDL2: a letterboxed portrait window (or an offscreen surface).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/damage.h"
#include "platform/sdl/house_ad.h"
#include "platform/sdl/window_place.h"
#include "runtime/dir_store.h"
#include "runtime/overlay_keys.h"
#include "runtime/platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Cursor;
struct _TTF_Font;
struct Mix_Chunk;
union SDL_Event;
struct SDL_Rect;

namespace rb {

namespace sdl {
struct SpriteTexture;
struct SpriteKey;
struct Op;
class Raster;
}  // namespace sdl

// Lines of a text as the platform lays them out: '\n' breaks a line, and with wrap >= 0 pixels a
// line breaks between words before it grows wider. Shared with the desktop benchmark's floor.
std::vector<std::string> wrap_lines(_TTF_Font* font, const std::string& text, int wrap);

struct SdlOptions {
  const Assets* assets = nullptr;  // sprites, fonts, sounds; must outlive the platform
  std::string data_dir;            // DirStore folder for the save files
  int window_w = 540, window_h = 960;
  // A player's window: fitted to the screen's usable area, and opened where the player left it
  // last (window.ini beside the saves, written when the game ends). Never under a stand-in driver.
  bool place_window = false;
  bool offscreen = false;          // no window: dummy video driver, software renderer on a surface
  bool audio = true;               // false: no audio device, sound calls do nothing
  std::optional<uint64_t> seed;    // fixed random seed (--seed)
  std::vector<HouseAd> house_ads;  // the cards shown in place of adverts, in turn, as rarely as HouseAdOverlay says
  std::string raster_cache_dir;    // large sprites rasterised once are kept here as PNG ("": none)
  std::string shipped_raster_dir;  // the same, made when the game was built; read when the cache has none
  // A large picture with no raster of its size on disk shows one of another size stretched for its
  // first frames while the exact one is made (the game in a window; never where pictures are compared).
  bool quick_start = false;
  bool verify_frames = false;  // tests: each changed-box frame is checked against one drawn whole
};

class SdlPlatform final : public Platform {
 public:
  explicit SdlPlatform(SdlOptions opt);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  bool init(std::string* error);  // SDL, window or surface, renderer, fonts, mixer; false with a reason
  bool pump();                    // turns pending SDL events into input; false once the window is closed
  bool paused() const;            // minimised or hidden: run no frames (audio is paused meanwhile)
  void wait_next_frame();         // sleeps to the next tick of a steady 30 Hz clock
  bool save_screenshot(const std::string& png_path);        // PNG of the last finished frame, bars too
  const SDL_Surface* picture() const;                       // the last finished frame's pixels (benchmarks)
  bool message_open() const override { return !messages_.empty(); }
  bool card_open() const override { return ad_.open(); }
  void close_message() override;
  bool house_ad_open() const { return ad_.open(); }         // the house advertisement is on screen
  // A touch at a display point, as the window's own pointer would deliver it: a message or the card
  // on top takes it first (a bot that plays as a player does).
  void touch(const InputEvent& e);
  // Something of the platform's covers the game: true, with where a player taps to close it, or
  // with *x NaN while there is nothing to tap yet (the card's close button comes after two seconds).
  bool cover(double* x, double* y) const;
  uint64_t frames_presented() const { return frames_presented_; }  // frames that changed the picture
  uint64_t mismatched_frames() const { return mismatched_; }       // with verify_frames: frames drawn wrong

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

  void ad_init(const std::string& game_id, bool test_mode) override;
  void ad_show() override;
  void ad_remove_banner() override;
  bool ad_online() override;
  void poll_ad_events(std::vector<AdEvent>& out) override;

  void share_text(const std::string& text) override;
  bool copy_text(const std::string& text) override;
  std::optional<std::string> text_field(double l, double t, double r, double b, const std::string& text) override;
  void open_link(const std::string& url) override;
  void vibrate(int) override {}                  // a desktop has nothing to buzz
  double load_progress() override { return 1; }  // everything is on the disk
  void set_text_scale(double scale) override { text_scale_ = scale; }

  void poll_input(std::vector<InputEvent>& out) override;
  void set_cursor(Cursor cursor) override;
  void keep_screen_on() override;
  uint64_t random_seed() override;

 private:
  struct Caches;     // textures, fonts and sounds; may be thrown away at any time
  struct TextBlock;  // one laid-out, rasterised block of text
  struct Letterbox {
    double scale = 1, x = 0, y = 0;  // display pixel -> output pixel; x, y whole
    int w = 1, h = 1;                // the display's size in output pixels
  };

  SDL_Window* open_window(int w, int h);  // placed, with its icon, shown
  void settle_window();                   // placed again once the window manager tells its frame
  void note_window_place();               // the window's place while it is neither full screen nor maximised
  void remember_window_place();
  void update_letterbox();
  void output_size(int* w, int* h) const;  // the window's pixels (offscreen: the surface's)
  bool ensure_picture();                   // the window's pixels to draw on, as big as the window
  void present();                          // what changed, onto the window
  void handle_event(const SDL_Event& e);
  void handle_window_event(const SDL_Event& e);
  void handle_key(const SDL_Event& e);
  void window_to_display(double wx, double wy, double* dx, double* dy) const;
  void pointer_press(double wx, double wy);
  void pointer_move(double wx, double wy);
  void pointer_release(double wx, double wy);
  void press_at(double x, double y, InputEvent::Device device);  // display coordinates
  void move_to(double x, double y, InputEvent::Device device);
  void release_at(double x, double y, InputEvent::Device device);
  InputEvent::Device pointer_device() const;  // the mouse, or the finger that is the pointer
  void wheel(const SDL_Event& e);  // the mouse wheel or a touchpad, as the game's wheel input
  void right_button(bool down, double wx, double wy);
  Letterbox current_letterbox() const;
  void view_to_output(double x, double y, double* ox, double* oy) const;
  sdl::SpriteTexture& sprite_texture(int sprite, int frame, int w, int h);
  std::unique_ptr<sdl::Raster> load_raster(const std::string& svg, const sdl::SpriteKey& key, bool* stand_in);
  void collect_rasters();
  sdl::Raster* faded_sprite(sdl::SpriteTexture& t, uint8_t alpha);
  sdl::Raster* scaled_raster(const sdl::Raster& from, int w, int h);
  void push_copy(sdl::Raster* raster, const SDL_Rect& dst, uint8_t alpha, bool covers);
  void push_op(sdl::Op& op);
  void drop_idle_textures();
  void save_rasters();
  uint64_t next_serial() { return ++serial_; }
  const TextBlock* text_block(const TextCall& call, double font_size, double* raster_per_room);
  _TTF_Font* font_face(int font, int px);  // the font file's one face, at px
  bool ensure_ttf();
  void open_audio();
  Mix_Chunk* sound_chunk(int sound);  // decoded once, on first use or ahead of it
  void decode_next_sound();           // one sound not decoded yet, a frame
  void draw_text_sized(const TextCall& call, double font_size);
  bool card_on_top() const { return ad_.open() && messages_.size() <= ad_under_; }
  bool overlay_open() const { return !messages_.empty() || ad_.open(); }
  void draw_overlays();
  void draw_message(const std::string& text);
  const std::string& balanced(const TextCall& call, double font_size);  // the message's lines, evenly broken
  void dim_display(double alpha);
  void push_fill(const SDL_Rect& box, uint32_t rgb, double alpha);
  void draw_house_ad();
  void draw_panel(double x, double y, double w, double h, double radius, uint32_t fill, uint32_t edge);
  void draw_svg(const std::string& svg, double x, double y, double w, double h);
  void warn_once(const std::string& what);

  SdlOptions opt_;
  DirStore store_;
  SDL_Window* window_ = nullptr;
  bool placing_ = false;        // the window's place is fitted, and remembered
  bool remember_place_ = true;  // false: window.ini is there but could not be read
  std::string window_file_;  // window.ini as read, so a write keeps what it does not own
  int normal_x_ = 0, normal_y_ = 0, normal_w_ = 0, normal_h_ = 0;
  sdl::Rect placed_;       // where the window was put
  sdl::Borders wm_frame_;  // the window manager's frame, as last known
  bool frame_known_ = false, from_file_ = false;
  int want_w_ = 0, want_h_ = 0, settle_frames_ = 0;
  SDL_Renderer* renderer_ = nullptr;  // windowed: presents the picture (offscreen: none)
  SDL_Surface* surface_ = nullptr;    // offscreen: the window's pixels
  struct Frame;                       // the picture, the frame's draw operations, the compositor
  std::unique_ptr<Frame> frame_;
  sdl::Box view_clip_;  // the present view's port, in the picture's pixels
  uint32_t clear_colour_ = 0;
  uint64_t serial_ = 0;  // of the last raster made
  uint64_t frames_presented_ = 0, mismatched_ = 0;
  uint64_t frames_drawn_ = 0;
  uint32_t sdl_systems_ = 0;
  bool ttf_ready_ = false, ttf_failed_ = false, img_ready_ = false, audio_ready_ = false;
  bool audio_wanted_ = false;  // audio opens after the first frame
  struct PendingSound {
    int sound;
    double priority;
    bool loop;
  };
  std::vector<PendingSound> pending_sounds_;  // asked for before audio opened
  int next_decoded_ = 0;                      // sounds before it are decoded
  std::unique_ptr<Caches> caches_;

  Letterbox box_;
  double raster_scale_ = 0;  // display scale the cached rasters were made for
  ViewXform view_;

  std::vector<InputEvent> input_;
  enum class Source { None, Mouse, Finger } pointer_ = Source::None;
  int64_t finger_ = 0;
  enum class Owner { Game, Message, Card } press_owner_ = Owner::Game;  // who the current press belongs to
  HouseAdOverlay::Target press_target_ = HouseAdOverlay::Target::None;  // where a press on the card landed
  bool right_down_ = false;
  std::vector<std::string> messages_;               // newest last
  uint64_t frame_serial_ = 0, message_serial_ = 0;  // frames polled; the frame the newest message came in
  uint64_t field_serial_ = 0;                       // the frame a screen last asked for a text field
  std::optional<std::string> pasted_;               // Ctrl+V into that field, for its next call
  std::string balanced_from_, balanced_;            // the last message laid out, and its lines
  double balanced_scale_ = 0, balanced_size_ = 0;
  double text_scale_ = 1;  // the messages' text, as the player's text size asks

  bool quit_ = false, paused_ = false;
  std::chrono::steady_clock::time_point clock_base_;  // 30 Hz ticks counted from a base, so they never drift
  uint64_t clock_frames_ = 0;

  SDL_Cursor* cursors_[3] = {nullptr, nullptr, nullptr};  // by Cursor
  Cursor cursor_ = Cursor::Default;

  std::string ad_game_id_;
  bool ad_test_mode_ = false;
  HouseAdOverlay ad_;
  size_t ad_under_ = 0;            // messages already open when the card opened: they stay beneath it
  OverlayKeys overlay_keys_;       // keys that went down on a message or the card, not the game
  std::vector<std::string> warned_;
};

}  // namespace rb
