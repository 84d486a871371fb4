// sdl_window.cpp: the desktop window: opened to fit the screen or where the player left it, with
// the game's icon, and its place remembered for the next start.
#include <SDL_image.h>

#include "platform/sdl/sdl_internal.h"
#include "platform/sdl/window_place.h"

namespace rb {

using namespace sdl;

namespace sdl {

bool stand_in_driver() {
  const char* now = SDL_GetCurrentVideoDriver();
  return !now || SDL_strcasecmp(now, "offscreen") == 0 || SDL_strcasecmp(now, "dummy") == 0;
}

}  // namespace sdl

namespace {

Rect usable_bounds(int display) {
  SDL_Rect r{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0) SDL_GetDisplayBounds(display, &r);
  return {r.x, r.y, r.w, r.h};
}

// The usable area of the display that holds the place's centre; the first one's when none does (a
// screen unplugged).
Rect usable_of(const Rect& place) {
  const SDL_Point centre{place.x + place.w / 2, place.y + place.h / 2};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect b;
    if (SDL_GetDisplayBounds(i, &b) == 0 && SDL_PointInRect(&centre, &b)) return usable_bounds(i);
  }
  return usable_bounds(0);
}

}  // namespace

SDL_Window* SdlPlatform::open_window(int w, int h) {
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  placing_ = opt_.place_window && !stand_in_driver();
  if (!placing_) {
    SDL_Window* win = SDL_CreateWindow("Rebusan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (win) SDL_SetWindowMinimumSize(win, 135, 240);
    return win;
  }
  std::optional<Rect> kept;
  const FileRead file = store_.load(kWindowFile);
  if (file.status == FileRead::Read) {
    window_file_ = file.text;
    kept = parse_window_place(file.text);
  } else if (file.status == FileRead::Unreadable) {
    remember_place_ = false;  // never written over; the window opens fitted, as for a new player
  }
  // The window manager tells its frame only some frames after the window shows: placed first with
  // the frame of the last run (none on a first start), placed again once the frame is known.
  wm_frame_ = kept ? parse_window_frame(file.text) : Borders{};
  const Rect r = kept ? keep_inside(*kept, usable_of(*kept), wm_frame_) : fit_window(w, h, usable_bounds(0), wm_frame_);
  // Window managers put the frame where a new window asks to be (its gravity is the corner's).
  SDL_Window* win = SDL_CreateWindow("Rebusan", r.x - wm_frame_.left, r.y - wm_frame_.top, r.w, r.h, flags);
  if (!win) return nullptr;
  SDL_SetWindowMinimumSize(win, 135, 240);
  if (SDL_Surface* icon = IMG_Load(opt_.assets->path("icon.png").c_str())) {
    SDL_SetWindowIcon(win, icon);
    SDL_FreeSurface(icon);
  }
  placed_ = r;
  want_w_ = w, want_h_ = h, from_file_ = kept.has_value();
  normal_x_ = r.x, normal_y_ = r.y, normal_w_ = r.w, normal_h_ = r.h;
  return win;
}

// Once a frame until the frame is known (at most five seconds): the window placed again with it,
// unless the player moved or resized it meanwhile.
void SdlPlatform::settle_window() {
  if (!window_ || !placing_ || frame_known_) return;
  if (++settle_frames_ > 150) {
    frame_known_ = true;
    return;
  }
  Borders b;
  if (SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0) return;
  if (b.top == 0 && b.left == 0 && b.bottom == 0 && b.right == 0) return;
  frame_known_ = true;
  int x, y, w, h;
  SDL_GetWindowSize(window_, &w, &h);
  if (w != placed_.w || h != placed_.h) return;
  const Rect r = b == wm_frame_ ? placed_
                 : from_file_   ? keep_inside(placed_, usable_of(placed_), b)
                                : fit_window(want_w_, want_h_, usable_of(placed_), b);
  wm_frame_ = b;
  SDL_GetWindowPosition(window_, &x, &y);
  if (r.w != w || r.h != h) SDL_SetWindowSize(window_, r.w, r.h);
  if (r.x != x || r.y != y) SDL_SetWindowPosition(window_, r.x, r.y);
  placed_ = r;
  normal_x_ = r.x, normal_y_ = r.y, normal_w_ = r.w, normal_h_ = r.h;
}

void SdlPlatform::note_window_place() {
  if (!window_ || !placing_) return;
  const Uint32 f = SDL_GetWindowFlags(window_);
  if (f & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED |
           SDL_WINDOW_HIDDEN))
    return;
  SDL_GetWindowPosition(window_, &normal_x_, &normal_y_);
  SDL_GetWindowSize(window_, &normal_w_, &normal_h_);
}

// Written like every save (a temporary file renamed over the old one), and only by the game that
// owns the data folder.
void SdlPlatform::remember_window_place() {
  if (!window_ || !placing_ || !remember_place_ || normal_w_ <= 0 || normal_h_ <= 0) return;
  note_window_place();
  if (!store_.owned()) return;
  const std::string text = window_place_text(window_file_, {normal_x_, normal_y_, normal_w_, normal_h_}, wm_frame_);
  if (text != window_file_) store_.write_atomic(kWindowFile, text);
}

}  // namespace rb
