// sdl_platform.cpp: the desktop Platform: life cycle, frame clock, messages and outside services on SDL2.
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/sdl/sdl_internal.h"

namespace rb {

using namespace sdl;

namespace sdl {

std::string hash_breaks(std::string text) {
  std::replace(text.begin(), text.end(), '#', '\n');
  return text;
}

}  // namespace sdl

// ---------------------------------------------------------------- life cycle

namespace {

// SDL's stand-in drivers draw into nothing; they count as a display only when asked for by name.
bool display_asked_for() {
  if (!sdl::stand_in_driver()) return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && SDL_strcasestr(asked, SDL_GetCurrentVideoDriver());
}

// How the picture reaches the window. Where the video driver has a framebuffer of its own (X11:
// shared memory), the picture is drawn on it and only the changed boxes go to the screen; with no
// GPU that costs a standing screen a tenth of what a GL renderer does (llvmpipe draws and presents
// the whole window every time), and with one it needs no GL at all. Elsewhere (Wayland) the changed
// boxes go up to a texture that a renderer draws. For measuring, SDL_RENDER_DRIVER naming a GPU
// renderer or REBUSAN_WINDOW_PATH=texture takes the texture; REBUSAN_WINDOW_PATH=sdl the window's
// pixels as SDL chooses to show them (a texture of the whole window behind them, where it can).
bool texture_path() {
  const char* asked = SDL_getenv("REBUSAN_WINDOW_PATH");
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const char* video = SDL_GetCurrentVideoDriver();
  bool texture = !(video && (SDL_strcasecmp(video, "x11") == 0 || sdl::stand_in_driver()));
  if (driver && *driver) texture = SDL_strcasecmp(driver, "software") != 0;
  if (asked && *asked) texture = SDL_strcasecmp(asked, "texture") == 0;
  if (!texture && !(asked && SDL_strcasecmp(asked, "sdl") == 0))
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the window's own pixels, no texture behind
  return texture;
}

}  // namespace

SdlPlatform::SdlPlatform(SdlOptions opt) : opt_(std::move(opt)), store_(opt_.data_dir), ad_(opt_.house_ads) {}

SdlPlatform::~SdlPlatform() {
  if (audio_ready_) mix_lib()->HaltChannel(-1);
  if (caches_) save_rasters();
  remember_window_place();
  frame_.reset();   // the picture and its textures go before the renderer
  caches_.reset();  // rasters, fonts and chunks go before their libraries; the cache's files are written first
  if (audio_ready_) mix_lib()->CloseAudio();
  if (ttf_ready_) ttf_lib()->Quit();
  for (SDL_Cursor* c : cursors_)
    if (c) SDL_FreeCursor(c);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
  if (sdl_systems_) SDL_QuitSubSystem(sdl_systems_);
}

bool SdlPlatform::init(std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why + (SDL_GetError()[0] ? std::string(": ") + SDL_GetError() : "");
    return false;
  };
  if (!opt_.assets) return fail("no asset catalogue");
  if (frame_) return true;
#ifdef __GLIBC__
  // Rasters come and go in blocks of megabytes. Mapped apart they go back to the system when freed;
  // glibc would otherwise raise this threshold as they are freed and scatter them through the heap.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (opt_.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start SDL video");
  sdl_systems_ |= SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  // With no session to show a window in (over SSH, say), SDL falls back to drawing into nothing:
  // a game nobody sees would hold the saves. Only a caller that asked for such a driver gets one.
  if (!opt_.offscreen && !display_asked_for()) {
    SDL_ClearError();
    return fail("no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
  }
  const int w = std::max(1, opt_.window_w), h = std::max(1, opt_.window_h);
  if (opt_.offscreen) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kPictureFormat);
    if (!surface_) return fail("cannot make the offscreen surface");
  } else {
    window_ = open_window(w, h);
    if (!window_) return fail("cannot open a window");
    if (texture_path()) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_ && !SDL_GetWindowSurface(window_)) return fail("cannot draw in the window");
  }
  SDL_StopTextInput();  // keys come as key events; no input method popping up
  IMG_Init(IMG_INIT_PNG);
  caches_ = std::make_unique<Caches>();
  frame_ = std::make_unique<Frame>();
  audio_wanted_ = opt_.audio;  // opened after the first frame (end_frame), text with the first text
  update_letterbox();
  return true;
}

void SdlPlatform::warn_once(const std::string& what) {
  if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
  warned_.push_back(what);
  std::fprintf(stderr, "rebusan: %s\n", what.c_str());
}

// ---------------------------------------------------------------- frame clock

// Sleeps to the tick itself: no spinning through its last millisecond, which a standing screen
// would pay for thirty times a second.
void SdlPlatform::wait_next_frame() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point now = Clock::now();
  if (clock_frames_ == 0) clock_base_ = now;
  const Clock::time_point deadline = clock_base_ + ++clock_frames_ * std::chrono::nanoseconds(1'000'000'000 / 30);
  if (now > deadline + std::chrono::milliseconds(100)) {  // stalled (a modal, a debugger): start afresh
    clock_base_ = now;
    clock_frames_ = 0;
    return;
  }
  std::this_thread::sleep_until(deadline);
}

// ---------------------------------------------------------------- messages and services

void SdlPlatform::show_message(const std::string& text) {
  messages_.push_back(hash_breaks(text));
  message_serial_ = frame_serial_;
}

void SdlPlatform::show_modal(const std::string& text) {
  const std::string shown = hash_breaks(text);
  if (window_ && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Rebusan", shown.c_str(), window_) == 0) return;
  std::fprintf(stderr, "rebusan: %s\n", shown.c_str());
}

// Offline, our own house advertisement stands in for the service: no network, nothing tracked.
void SdlPlatform::ad_init(const std::string& game_id, bool test_mode) {
  ad_game_id_ = game_id;
  ad_test_mode_ = test_mode;
  ad_.init();
}
void SdlPlatform::ad_show() { ad_.show(); }
void SdlPlatform::ad_remove_banner() {}  // the house advertisement has no banner
bool SdlPlatform::ad_online() { return false; }

void SdlPlatform::close_message() {
  if (!messages_.empty()) messages_.pop_back();
}

// Once a frame: an accepted card opens when the player has closed the messages, so they read first.
void SdlPlatform::poll_ad_events(std::vector<AdEvent>& out) {
  ++frame_serial_;  // the engine polls once a frame
  const bool was_open = ad_.open();
  ad_.poll(out, !messages_.empty());
  if (!was_open && ad_.open()) ad_under_ = messages_.size();
}

// A desktop has no share sheet: the text goes to the clipboard, and the player is told so. When the
// game said something about sharing in the same frame, one message says both: no boxes stacked.
bool SdlPlatform::copy_text(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

// The window has no field of its own: what a paste brings is added to the game's.
std::optional<std::string> SdlPlatform::text_field(double, double, double, double, const std::string& text) {
  field_serial_ = frame_serial_;
  if (!pasted_) return std::nullopt;
  std::string out = text + *pasted_;
  pasted_.reset();
  return out;
}

void SdlPlatform::share_text(const std::string& text) {
  const std::string notice = SDL_SetClipboardText(text.c_str()) == 0
                                 ? "Disalin ke papan klip. Tempel di chat untuk temanmu!"
                                 : "Bagikan tautan ini:\n" + text;
  if (!messages_.empty() && message_serial_ == frame_serial_)
    messages_.back() += "\n\n" + notice;
  else
    show_message(notice);
}

void SdlPlatform::open_link(const std::string& url) {
  // No browser pops up from a screenshot run; SDL starts the opener directly, never through a shell.
  if (opt_.offscreen || SDL_OpenURL(url.c_str()) != 0) std::fprintf(stderr, "rebusan: link %s\n", url.c_str());
}

void SdlPlatform::set_cursor(Cursor cursor) {
  if (!window_ || cursor == cursor_) return;
  cursor_ = cursor;
  const int i = int(cursor);
  static constexpr SDL_SystemCursor kShapes[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_SIZEALL,
                                                 SDL_SYSTEM_CURSOR_HAND};
  if (!cursors_[i]) cursors_[i] = SDL_CreateSystemCursor(kShapes[i]);
  if (cursors_[i]) SDL_SetCursor(cursors_[i]);
}

void SdlPlatform::keep_screen_on() { SDL_DisableScreenSaver(); }

uint64_t SdlPlatform::random_seed() {
  if (opt_.seed) return *opt_.seed;
  uint64_t z = uint64_t(std::time(nullptr)) * 0x9e3779b97f4a7c15ull ^ SDL_GetPerformanceCounter();
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace rb
