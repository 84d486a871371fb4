// sdl_input.cpp: the desktop platform's input: SDL events to the game's pointer and key events, past the overlays.
#include <cmath>

#include "platform/sdl/sdl_internal.h"

namespace rb {

using namespace sdl;

namespace sdl {

InputEvent pointer_event(InputEvent::Kind kind, double x, double y, InputEvent::Device device) {
  InputEvent e{kind, x, y, 0};
  e.device = device;
  return e;
}

// Windows virtual-key codes, which is what the game's key handlers compare against.
int key_code(const SDL_Keysym& k) {
  const SDL_Scancode sc = k.scancode;
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 97 + (sc - SDL_SCANCODE_KP_1);
  switch (sc) {
    case SDL_SCANCODE_KP_0:
      return 96;
    case SDL_SCANCODE_KP_MULTIPLY:
      return 106;
    case SDL_SCANCODE_KP_PLUS:
      return 107;
    case SDL_SCANCODE_KP_COMMA:
      return 108;
    case SDL_SCANCODE_KP_MINUS:
      return 109;
    case SDL_SCANCODE_KP_PERIOD:
      return 110;
    case SDL_SCANCODE_KP_DIVIDE:
      return 111;
    case SDL_SCANCODE_KP_ENTER:
      return 13;
    default:
      break;
  }
  switch (k.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return 8;  // the phone's back key
    case SDLK_SPACE:
      return 32;
    case SDLK_BACKSPACE:
      return 264;  // not 8: that one means "back"
    case SDLK_DELETE:
      return 46;
    case SDLK_RETURN:
      return 13;
    case SDLK_TAB:
      return 9;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 16;
    default:
      break;
  }
  if (k.sym >= SDLK_a && k.sym <= SDLK_z) return 'A' + (k.sym - SDLK_a);
  if (k.sym >= SDLK_0 && k.sym <= SDLK_9) return '0' + (k.sym - SDLK_0);
  // Layouts whose letter keys are not Latin still send the key's position.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
  return 0;
}

}  // namespace sdl

// ---------------------------------------------------------------- events

bool SdlPlatform::pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle_event(e);
  settle_window();
  const bool hidden = window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
  if (hidden != paused_) {
    paused_ = hidden;
    if (audio_ready_) hidden ? mix_lib()->Pause(-1) : mix_lib()->Resume(-1);
  }
  return !quit_;
}

bool SdlPlatform::paused() const { return paused_; }

void SdlPlatform::handle_event(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      handle_window_event(e);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handle_key(e);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the finger events already said it
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_RIGHT) right_button(down, e.button.x, e.button.y);
      if (e.button.button != SDL_BUTTON_LEFT) break;
      if (down && pointer_ == Source::None) {
        pointer_ = Source::Mouse;
        pointer_press(e.button.x, e.button.y);
      } else if (!down && pointer_ == Source::Mouse) {
        pointer_release(e.button.x, e.button.y);
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      wheel(e);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && pointer_ != Source::Finger) pointer_move(e.motion.x, e.motion.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The first finger down is the pointer; others are ignored until it lifts.
      int ww = 0, wh = 0;
      if (window_)
        SDL_GetWindowSize(window_, &ww, &wh);
      else
        output_size(&ww, &wh);
      const double x = e.tfinger.x * ww, y = e.tfinger.y * wh;
      if (e.type == SDL_FINGERDOWN && pointer_ == Source::None) {
        pointer_ = Source::Finger;
        finger_ = e.tfinger.fingerId;
        pointer_press(x, y);
      } else if (pointer_ == Source::Finger && finger_ == e.tfinger.fingerId) {
        e.type == SDL_FINGERUP ? pointer_release(x, y) : pointer_move(x, y);
      }
      break;
    }
    case SDL_RENDER_DEVICE_RESET:  // the presented texture is gone; the picture itself is ours
      if (frame_) frame_->present.reset();
      break;
    default:
      break;
  }
}

void SdlPlatform::handle_window_event(const SDL_Event& e) {
  if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
  if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) note_window_place();
  // A still frame is not presented again, so a window uncovered is given its picture anew.
  if ((e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) && frame_)
    frame_->shown = false;
}

void SdlPlatform::handle_key(const SDL_Event& e) {
  if (e.key.repeat) return;
  const bool down = e.type == SDL_KEYDOWN;
  if (e.key.keysym.sym == SDLK_F11) {
    if (down && window_) {
      const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    return;
  }
  // Ctrl+V (or Shift+Insert) pastes into a text field a screen shows; with Ctrl, Alt or the system key
  // held a key is a shortcut, not a letter for the game (as in a browser).
  const Uint16 mod = e.key.keysym.mod;
  if (down && (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI | KMOD_SHIFT))) {
    const bool paste =
        ((mod & KMOD_CTRL) && e.key.keysym.sym == SDLK_v) || ((mod & KMOD_SHIFT) && e.key.keysym.sym == SDLK_INSERT);
    if (paste && field_serial_ + 2 >= frame_serial_ && SDL_HasClipboardText()) {
      char* clip = SDL_GetClipboardText();
      pasted_ = pasted_.value_or("") + (clip ? clip : "");
      SDL_free(clip);
    }
    if (paste || (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) return;
  }
  const int key = key_code(e.key.keysym);
  if (!key) return;
  // The keys belong to whatever lies on top: a message closes (its OK), a card closes once its button
  // shows; the game behind never sees those presses or their releases.
  switch (overlay_keys_.edge(key, down, overlay_open())) {
    case OverlayKeys::Act::Game:
      input_.push_back({down ? InputEvent::KeyDown : InputEvent::KeyUp, 0, 0, key});
      break;
    case OverlayKeys::Act::Close:
      if (!messages_.empty() && !card_on_top())
        messages_.pop_back();
      else if (ad_.open())
        ad_.back_key();
      break;
    case OverlayKeys::Act::Swallow:
      break;
  }
}

void SdlPlatform::window_to_display(double wx, double wy, double* dx, double* dy) const {
  double ratio_x = 1, ratio_y = 1;  // window points to output pixels (high-DPI screens differ)
  if (window_) {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    output_size(&ow, &oh);
    if (ww > 0 && wh > 0) ratio_x = double(ow) / ww, ratio_y = double(oh) / wh;
  }
  const Letterbox box = current_letterbox();
  *dx = (wx * ratio_x - box.x) / box.scale;
  *dy = (wy * ratio_y - box.y) / box.scale;
}

// The topmost of the message boxes and the card takes the press; the game gets none while either shows.
InputEvent::Device SdlPlatform::pointer_device() const {
  return pointer_ == Source::Finger ? InputEvent::Device::Touch : InputEvent::Device::Mouse;
}

void SdlPlatform::pointer_press(double wx, double wy) {
  double x, y;
  window_to_display(wx, wy, &x, &y);
  press_at(x, y, pointer_device());
}

void SdlPlatform::pointer_move(double wx, double wy) {
  double x, y;
  window_to_display(wx, wy, &x, &y);
  move_to(x, y, pointer_device());
}

void SdlPlatform::pointer_release(double wx, double wy) {
  double x, y;
  window_to_display(wx, wy, &x, &y);
  release_at(x, y, pointer_device());
}

void SdlPlatform::press_at(double x, double y, InputEvent::Device device) {
  press_owner_ = card_on_top() ? Owner::Card : !messages_.empty() ? Owner::Message : Owner::Game;
  if (press_owner_ == Owner::Card) press_target_ = ad_.hit(x, y);
  if (press_owner_ == Owner::Game) input_.push_back(pointer_event(InputEvent::PointerDown, x, y, device));
}

void SdlPlatform::move_to(double x, double y, InputEvent::Device device) {
  if (press_owner_ != Owner::Game || overlay_open()) return;
  input_.push_back(pointer_event(InputEvent::PointerMove, x, y, device));
}

void SdlPlatform::release_at(double x, double y, InputEvent::Device device) {
  pointer_ = Source::None;
  const Owner owner = press_owner_;
  press_owner_ = Owner::Game;
  if (owner == Owner::Message) {  // a tap on the message closes it and goes no further
    if (!messages_.empty()) messages_.pop_back();
  } else if (owner == Owner::Card) {
    if (card_on_top()) ad_.tap(press_target_, x, y);
  } else {
    // A press the game saw gets its release even if a message or the card opened meanwhile.
    input_.push_back(pointer_event(InputEvent::PointerUp, x, y, device));
  }
}

void SdlPlatform::touch(const InputEvent& e) {
  if (e.kind == InputEvent::PointerDown)
    press_at(e.x, e.y, e.device);
  else if (e.kind == InputEvent::PointerMove)
    move_to(e.x, e.y, e.device);
  else if (e.kind == InputEvent::PointerUp)
    release_at(e.x, e.y, e.device);
  else
    input_.push_back(e);
}

bool SdlPlatform::cover(double* x, double* y) const {
  if (card_on_top()) {
    if (!ad_.close_point(x, y)) *x = *y = std::nan("");
    return true;
  }
  if (messages_.empty()) return false;
  *x = kDisplayW / 2, *y = kDisplayH / 2;  // a tap anywhere closes a message
  return true;
}

// A wheel's notch (or a touchpad's swipe, in fractions of one) scrolls about a row of the list;
// positive is towards the end, whichever way the system turns the wheel.
void SdlPlatform::wheel(const SDL_Event& e) {
  constexpr double kNotch = 150;  // display pixels
  if (overlay_open() || e.wheel.which == SDL_TOUCH_MOUSEID) return;
  const double flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
  const double notches = -double(e.wheel.preciseY) * flip;
  if (notches == 0) return;
  double x, y;
  window_to_display(e.wheel.mouseX, e.wheel.mouseY, &x, &y);
  InputEvent ev{InputEvent::Wheel, x, y, 0};
  ev.wheel = notches * kNotch;
  input_.push_back(ev);
}

void SdlPlatform::right_button(bool down, double wx, double wy) {
  if (down ? (right_down_ || overlay_open()) : !right_down_) return;
  right_down_ = down;
  double x, y;
  window_to_display(wx, wy, &x, &y);
  input_.push_back({down ? InputEvent::RightDown : InputEvent::RightUp, x, y, 0});
}

void SdlPlatform::poll_input(std::vector<InputEvent>& out) {
  out.insert(out.end(), input_.begin(), input_.end());
  input_.clear();
}

}  // namespace rb
