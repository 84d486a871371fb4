// web_platform.cpp: forwards the engine's calls to the web_*.js libraries beside it, which own the page.
#include "platform/web/web_platform.h"

#include <algorithm>

#include "runtime/assets.h"
#include "runtime/backdrop.h"
#include "runtime/json.h"

// Implemented in the web_*.js files beside this one (linked with --js-library).
extern "C" {
void rbweb_init();
int rbweb_ready();
int rbweb_later_ready();
double rbweb_later_progress();  // share of the later package's bytes received
int rbweb_sounds_pending();     // sounds still decoding
int rbweb_pictures_ready();
int rbweb_sprite_ready(int sprite, int frame);   // sent, and decoded (or failed) and rasterised if asked
int rbweb_sprite_opaque(int sprite, int frame);  // decoded, and no pixel of it lets what is under it show
int rbweb_file_whole(const char* path);          // the file is there and is no stub of the later package
void rbweb_missed();
void rbweb_ad_open(const char* picture_json);
void rbweb_ad_mascot(int sprite, int frame, double x, double y, double w, double h);
void rbweb_ad_close();
int rbweb_hidden();
void rbweb_font_load(int font, const char* path, double size);
void rbweb_sound_load(int sound, const char* path);
void rbweb_begin_frame(uint32_t colour);
void rbweb_begin_view(double rx, double ry, double rw, double rh, double px, double py, double pw, double ph);
void rbweb_sprite_load(int sprite, int frame, const char* svg);
void rbweb_sprite_prepare(int sprite, int frame, double w, double h, double scale);  // rasterise it as drawn at scale on the display, once decoded
void rbweb_prepare_some(int loaded);  // a step of that, once a frame; loaded: nothing is loading, idle pictures may go
// backdrop: the call is part of the screen's backdrop, which the bars outside the display carry on.
void rbweb_draw_sprite(int sprite, int frame, double w, double h, double ox, double oy, double x, double y,
                       double xscale, double yscale, double rotation, double alpha, int backdrop);
void rbweb_draw_text(int font, const char* text, double x, double y, int halign, int valign, uint32_t colour,
                     double xscale, double yscale, double alpha, double line_sep, double wrap_w);
void rbweb_end_frame(int drawn);  // 0: a frame that ran without being drawn
int rbweb_frame_stale();          // the last drawn frame missed a picture or font, or the canvas changed size
void rbweb_sound_play(int sound, double priority, int loop);
void rbweb_sound_stop(int sound);
// Stored texts cross with their length both ways, so a NUL inside one survives.
int rbweb_store_size(const char* name, int limit);  // bytes of UTF-8; -1 when missing, -2 when more than limit
void rbweb_store_copy(const char* name, char* out, int size);       // exactly size bytes, no terminator
int rbweb_store_set(const char* name, const char* data, int size);  // 0: not stored (full, refused)
int rbweb_store_aside(const char* name, char* out, int size);       // 1: moved, its new name in out
int rbweb_saves_owner();  // 1 while this tab owns the saves (the browser's Web Locks); 0 before that, or after
void rbweb_message(const char* text);
int rbweb_message_open();  // a player message is on screen
int rbweb_message_back();  // closes the message on top (not one under the card): 1 when there was one
int rbweb_ad_pass_take();  // frames of play a test let pass for the advert's clock since the last call
void rbweb_alert(const char* text);
int rbweb_online();
void rbweb_share(const char* text);
int rbweb_copy(const char* text);
// The page's text field over the game's: the byte length of what the player put there since the last
// call (then rbweb_text_field_copy), or -1 for nothing; rbweb_text_field_off takes it away.
int rbweb_text_field(double l, double t, double r, double b, const char* text);
void rbweb_text_field_copy(char* out, int size);
void rbweb_text_field_off();
void rbweb_open(const char* url);
void rbweb_vibrate(int ms);
int rbweb_poll_input(double* out, int max_events);  // 4 numbers an event: kind, x, y, key
void rbweb_cursor(int shape);                       // 0 default, 1 move, 2 hand
void rbweb_wake_lock();
int rbweb_reduced_motion();           // the page's prefers-reduced-motion
void rbweb_text_scale(double scale);  // the message overlay's text
double rbweb_random32();
}

namespace rb {

namespace {

std::string hash_breaks(std::string text) {
  std::replace(text.begin(), text.end(), '#', '\n');
  return text;
}

// The boot package carries this in place of a picture that comes with the later one (cmake/web.cmake).
bool later_stub(const std::string& svg) { return svg.find("<!--rebusan:later-->") != std::string::npos; }

}  // namespace

WebPlatform::WebPlatform(const Assets& assets, std::vector<HouseAd> cards) : assets_(assets), ad_(std::move(cards)) {}

void WebPlatform::init() {
  rbweb_init();
  sent_.resize(assets_.sprite_count());
  // The first screens' pictures start decoding now, so the first frame that draws them finds them ready.
  // The page tells which files are whole (it reads the file system far faster than a stream here).
  for (int i = 0; i < assets_.sprite_count(); ++i) {
    const SpriteDef& def = assets_.sprite_def(i);
    if (def.make_svg) continue;
    for (int k = 0; k < def.frames && k < int(def.files.size()); ++k)
      if (rbweb_file_whole(assets_.path(def.files[k]).c_str())) send_sprite(i, k);
  }
}

bool WebPlatform::later_ready() {
  if (!later_) {
    if (!rbweb_later_ready()) return false;
    later_ = true;
    for (int i = 0; i < assets_.font_count(); ++i) {
      const FontDef& def = assets_.font_def(i);
      rbweb_font_load(i, assets_.path(def.file).c_str(), def.size);
    }
    for (int i = 0; i < assets_.sound_count(); ++i)
      rbweb_sound_load(i, assets_.path(assets_.sound_def(i).file).c_str());
  }
  return rbweb_ready() != 0;
}

bool WebPlatform::pictures_ready() const { return rbweb_pictures_ready() != 0; }

void WebPlatform::preload(int sprite, int frame, bool wait, bool raster, double scale) {
  if (sprite >= 0 && sprite < assets_.sprite_count() && frame >= 0 && frame < assets_.sprite_def(sprite).frames)
  {
    preloads_.push_back({sprite, frame, wait, raster, scale});
    waited_ready_ = waited_ready_ && !wait;
  }
}

// A few a frame: a slow phone parses each picture on its one thread, and the loading dots keep moving.
// Those the loading screen waits for go first; the others, fewer a frame, once those are ready.
void WebPlatform::pump_loading() {
  if (!later_ready()) return;
  constexpr int kWaitedFor = 6, kOthers = 2;
  for (int n = 0; preload_at_ < preloads_.size(); ++preload_at_) {
    const Preload& p = preloads_[preload_at_];
    if (n >= (p.wait ? kWaitedFor : kOthers) || (!p.wait && n == 0 && !waited_ready())) break;
    ++n;
    const bool drawn = size_t(p.frame) < sent_[p.sprite].size() && sent_[p.sprite][p.frame];  // rasterised, then
    if (!send_sprite(p.sprite, p.frame) || drawn || !p.raster) continue;
    const SpriteDef& def = assets_.sprite_def(p.sprite);
    rbweb_sprite_prepare(p.sprite, p.frame, def.width, def.height, p.scale);
  }
  rbweb_prepare_some(load_progress() >= 1);
}

// Asked every frame: once all are ready it stays so, until another is waited for.
bool WebPlatform::waited_ready() {
  if (!waited_ready_)
    waited_ready_ = std::all_of(preloads_.begin(), preloads_.end(),
                                [](const Preload& p) { return !p.wait || rbweb_sprite_ready(p.sprite, p.frame); });
  return waited_ready_;
}

double WebPlatform::load_progress() {
  if (later_ready() && rbweb_sounds_pending() == 0 && waited_ready()) return 1;
  return std::min(0.99, rbweb_later_progress());
}
bool WebPlatform::hidden() const { return rbweb_hidden() != 0; }

// ---------------------------------------------------------------- drawing

// A frame's calls are kept, and go to the page at its end unless they ask for exactly what the last
// drawn frame showed and nothing has changed under them (a still screen: the loading screen between
// its dots, a screen waiting for a touch). Drawing is most of a slow phone's frame.

WebPlatform::Call& WebPlatform::next_call(Call::Kind kind) {
  if (ncalls_ == calls_.size()) calls_.emplace_back();
  Call& c = calls_[ncalls_++];
  c.kind = kind;
  return c;
}

void WebPlatform::begin_frame(uint32_t clear_colour) {
  if (!drawing_) return;
  clear_ = clear_colour;
  ncalls_ = 0;
}

void WebPlatform::begin_view(const ViewXform& v) {
  if (drawing_) next_call(Call::Kind::View).view = v;
}

void WebPlatform::draw_sprite(const SpriteCall& c) {
  if (drawing_) next_call(Call::Kind::Sprite).sprite = c;
}

void WebPlatform::draw_text(const TextCall& c) {
  if (drawing_) next_call(Call::Kind::Text).text = c;
}

void WebPlatform::end_frame() {
  if (drawing_ && (!same_as_drawn() || rbweb_frame_stale())) {
    replay();
    std::swap(calls_, drawn_calls_);
    ndrawn_ = ncalls_;
    drawn_clear_ = clear_;
    has_drawn_ = true;
  } else {
    rbweb_end_frame(0);
  }
  if (ad_.open()) show_ad();  // the close button appears after its two seconds
}

namespace {

bool same_view(const ViewXform& a, const ViewXform& b) {
  return a.room_x == b.room_x && a.room_y == b.room_y && a.room_w == b.room_w && a.room_h == b.room_h &&
         a.port_x == b.port_x && a.port_y == b.port_y && a.port_w == b.port_w && a.port_h == b.port_h;
}

bool same_sprite(const SpriteCall& a, const SpriteCall& b) {
  return a.sprite == b.sprite && a.frame == b.frame && a.x == b.x && a.y == b.y && a.xscale == b.xscale &&
         a.yscale == b.yscale && a.rotation == b.rotation && a.alpha == b.alpha;
}

bool same_text(const TextCall& a, const TextCall& b) {
  return a.font == b.font && a.text == b.text && a.x == b.x && a.y == b.y && a.halign == b.halign &&
         a.valign == b.valign && a.colour == b.colour && a.xscale == b.xscale && a.yscale == b.yscale &&
         a.alpha == b.alpha && a.line_sep == b.line_sep && a.wrap_w == b.wrap_w;
}

}  // namespace

bool WebPlatform::same_as_drawn() const {
  if (!has_drawn_ || ncalls_ != ndrawn_ || clear_ != drawn_clear_) return false;
  for (size_t i = 0; i < ncalls_; ++i) {
    const Call &a = calls_[i], &b = drawn_calls_[i];
    if (a.kind != b.kind) return false;
    const bool same = a.kind == Call::Kind::View     ? same_view(a.view, b.view)
                      : a.kind == Call::Kind::Sprite ? same_sprite(a.sprite, b.sprite)
                                                     : same_text(a.text, b.text);
    if (!same) return false;
  }
  return true;
}

// The calls the bars outside the display carry on: those that cover the whole display, from the last
// opaque one (the screen's background art) on, as the desktop picks them.
void WebPlatform::choose_bars() {
  candidates_.clear();
  ViewXform view;
  for (size_t i = 0; i < ncalls_; ++i) {
    const Call& c = calls_[i];
    BackdropCandidate b;
    if (c.kind == Call::Kind::View) {
      view = c.view;
    } else if (c.kind == Call::Kind::Sprite && c.sprite.sprite >= 0 && c.sprite.sprite < assets_.sprite_count()) {
      const SpriteDef& def = assets_.sprite_def(c.sprite.sprite);
      b.covers = c.sprite.alpha > 0 && covers_display(def, c.sprite, view);
      b.opaque = b.covers && c.sprite.alpha >= 1 && rbweb_sprite_opaque(c.sprite.sprite, c.sprite.frame);
    }
    candidates_.push_back(b);
  }
  choose_backdrop(candidates_, &backdrop_);
}

void WebPlatform::replay() {
  choose_bars();
  rbweb_begin_frame(clear_);
  size_t next_backdrop = 0;
  for (size_t i = 0; i < ncalls_; ++i) {
    const Call& c = calls_[i];
    const bool backdrop = next_backdrop < backdrop_.size() && backdrop_[next_backdrop] == i;
    next_backdrop += backdrop;
    if (c.kind == Call::Kind::View) {
      const ViewXform& v = c.view;
      rbweb_begin_view(v.room_x, v.room_y, std::max(v.room_w, 1e-6), std::max(v.room_h, 1e-6), v.port_x, v.port_y,
                       v.port_w, v.port_h);
    } else if (c.kind == Call::Kind::Sprite) {
      emit_sprite(c.sprite, backdrop);
    } else {
      emit_text(c.text);
    }
  }
  rbweb_end_frame(1);
}

void WebPlatform::emit_sprite(const SpriteCall& c, bool backdrop) {
  if (c.sprite < 0 || c.sprite >= assets_.sprite_count() || c.alpha <= 0) return;
  const SpriteDef& def = assets_.sprite_def(c.sprite);
  if (def.width <= 0 || def.height <= 0 || c.frame < 0) return;
  if (!send_sprite(c.sprite, c.frame)) {
    rbweb_missed();  // the frame is not whole yet
    return;
  }
  rbweb_draw_sprite(c.sprite, c.frame, def.width, def.height, def.origin_x, def.origin_y, c.x, c.y, c.xscale, c.yscale,
                    c.rotation, std::min(1.0, c.alpha), backdrop ? 1 : 0);
}

void WebPlatform::emit_text(const TextCall& c) {
  if (c.font < 0 || c.font >= assets_.font_count() || c.text.empty() || c.alpha <= 0) return;
  rbweb_draw_text(c.font, c.text.c_str(), c.x, c.y, int(c.halign), int(c.valign), c.colour, c.xscale, c.yscale,
                  std::min(1.0, c.alpha), c.line_sep, c.wrap_w);
}

// The picture is made once; the browser decodes it in the background. Composed pictures wait for the
// emoji, and stubs for their real file, until the later package is in.
bool WebPlatform::send_sprite(int sprite, int frame) {
  if (sent_.size() < size_t(assets_.sprite_count())) sent_.resize(assets_.sprite_count());
  std::vector<bool>& sent = sent_[sprite];
  if (sent.size() <= size_t(frame)) sent.resize(frame + 1);
  if (sent[frame]) return true;
  if (!later_ && assets_.sprite_def(sprite).make_svg) return false;
  const std::string svg = assets_.frame_svg(sprite, frame);
  if (!later_ && later_stub(svg)) return false;
  sent[frame] = true;
  rbweb_sprite_load(sprite, frame, svg.c_str());
  return true;
}

// ---------------------------------------------------------------- sound

void WebPlatform::play_sound(int sound, double priority, bool loop) {
  if (sound >= 0 && sound < assets_.sound_count()) rbweb_sound_play(sound, priority, loop ? 1 : 0);
}

void WebPlatform::stop_sound(int sound) {
  if (sound >= 0 && sound < assets_.sound_count()) rbweb_sound_stop(sound);
}

// ---------------------------------------------------------------- storage

bool WebPlatform::file_exists(const std::string& name) {
  return rbweb_store_size(name.c_str(), int(kMaxFileBytes)) != -1;
}

// A browser that refuses its storage reads as having none; its writes then fail and are told. A text
// too large to be a save is never copied in: it counts as unreadable, and is kept aside.
FileRead WebPlatform::read_file(const std::string& name) {
  const int size = rbweb_store_size(name.c_str(), int(kMaxFileBytes));
  if (size == -2) return {FileRead::Unreadable, {}};
  if (size < 0) return {};
  FileRead out{FileRead::Read, std::string(size_t(size), '\0')};
  if (size > 0) rbweb_store_copy(name.c_str(), out.text.data(), size);
  return out;
}

// One setItem replaces the whole value, so a reader sees the old file or the new one, never half.
bool WebPlatform::write_file_atomic(const std::string& name, const std::string& data) {
  return rbweb_store_set(name.c_str(), data.data(), int(data.size())) != 0;
}

std::optional<std::string> WebPlatform::keep_aside(const std::string& name) {
  char moved[256] = {};
  if (!rbweb_store_aside(name.c_str(), moved, sizeof moved)) return std::nullopt;
  return std::string(moved);
}

bool WebPlatform::saves_owned() { return rbweb_saves_owner() == 1; }

// ---------------------------------------------------------------- messages and services

void WebPlatform::show_message(const std::string& text) { rbweb_message(hash_breaks(text).c_str()); }
bool WebPlatform::message_open() const { return rbweb_message_open() != 0; }
void WebPlatform::close_message() { rbweb_message_back(); }
void WebPlatform::show_modal(const std::string& text) { rbweb_alert(hash_breaks(text).c_str()); }

// The house advertisement: our own cards, offline, with the events a real interstitial sends.
void WebPlatform::ad_init(const std::string& game_id, bool test_mode) {
  ad_game_id_ = game_id;
  ad_test_mode_ = test_mode;
  ad_.init();
}
void WebPlatform::ad_show() { ad_.show(); }
void WebPlatform::ad_remove_banner() { ad_banner_removed_ = true; }
bool WebPlatform::ad_online() { return false; }  // no advertising network: only the house card

// Once a frame: an accepted card opens when the player has closed the messages, so they read first.
void WebPlatform::poll_ad_events(std::vector<AdEvent>& out) {
  const bool was_open = ad_.open();
  ad_.pass(rbweb_ad_pass_take());
  ad_.poll(out, rbweb_message_open() != 0);
  if (!was_open && ad_.open()) show_ad();
}

void WebPlatform::show_ad() {
  if (!ad_.open()) {
    if (ad_shown_) rbweb_ad_close();
    ad_shown_ = false;
    return;
  }
  const HouseAdOverlay::Picture p = ad_.picture();
  if (!ad_shown_ || ad_close_shown_ != ad_.close_visible()) {
    std::string json = "{\"dim\":" + json_number(p.dim) + ",\"shapes\":[";
    for (size_t i = 0; i < p.shapes.size(); ++i) {
      const HouseAdOverlay::Shape& s = p.shapes[i];
      json += (i ? ",{" : "{") + std::string("\"svg\":") + json_string(s.svg) + ",\"x\":" + json_number(s.x) +
              ",\"y\":" + json_number(s.y) + ",\"w\":" + json_number(s.w) + ",\"h\":" + json_number(s.h) + "}";
    }
    json += "],\"labels\":[";
    for (size_t i = 0; i < p.labels.size(); ++i) {
      const HouseAdOverlay::Label& l = p.labels[i];
      json += (i ? ",{" : "{") + std::string("\"face\":") + std::to_string(int(l.face)) +
              ",\"text\":" + json_string(l.text) + ",\"x\":" + json_number(l.x) + ",\"y\":" + json_number(l.y) +
              ",\"size\":" + json_number(l.size) + ",\"wrap\":" + json_number(l.wrap_w) +
              ",\"colour\":" + json_number(l.colour) + ",\"min\":" + json_number(l.min_size) + "}";
    }
    // The game's faces: the round display face for headlines, the text face for sentences.
    const int display = assets_.font("fen_01"), body = assets_.font("font2");
    json += "],\"faces\":[" + std::to_string(display >= 0 ? display : body) + "," +
            std::to_string(body >= 0 ? body : display) + "]}";
    rbweb_ad_open(json.c_str());
    ad_shown_ = true;
    ad_close_shown_ = ad_.close_visible();
  }
  const int mascot = assets_.sprite(p.mascot);
  if (mascot < 0) return rbweb_ad_mascot(-1, 0, 0, 0, 0, 0);
  const SpriteDef& def = assets_.sprite_def(mascot);
  const int frame = p.mascot_frame % std::max(1, def.frames);
  send_sprite(mascot, frame);
  const double k = p.mascot_scale;
  rbweb_ad_mascot(mascot, frame, p.mascot_x - def.origin_x * k, p.mascot_y - def.origin_y * k, def.width * k,
                  def.height * k);
}

void WebPlatform::share_text(const std::string& text) { rbweb_share(text.c_str()); }
bool WebPlatform::copy_text(const std::string& text) { return rbweb_copy(text.c_str()) != 0; }

std::optional<std::string> WebPlatform::text_field(double l, double t, double r, double b, const std::string& text) {
  field_asked_ = true;
  const int n = rbweb_text_field(l, t, r, b, text.c_str());
  if (n < 0) return std::nullopt;
  std::string out(size_t(n), '\0');
  rbweb_text_field_copy(out.data(), n);
  return out;
}
void WebPlatform::open_link(const std::string& url) { rbweb_open(url.c_str()); }
void WebPlatform::vibrate(int ms) { rbweb_vibrate(ms); }

// ---------------------------------------------------------------- input and device

void WebPlatform::poll_input(std::vector<InputEvent>& out) {
  if (!field_asked_) rbweb_text_field_off();  // the last frame's screen had no field
  field_asked_ = false;
  constexpr int kBatch = 64;
  constexpr int kAdDown = 7, kAdUp = 8;  // a finger on the card's layer: the game never sees it
  constexpr int kWheel = 9;              // the page's wheel: display pixels in the fourth number
  double buf[kBatch * 4];
  for (int n; (n = rbweb_poll_input(buf, kBatch)) > 0;) {
    for (int i = 0; i < n; ++i) {
      const double* e = buf + i * 4;
      const int kind = int(e[0]), key = int(e[3]);
      if (kind == kWheel) {
        InputEvent wheel{InputEvent::Wheel, e[1], e[2], 0};
        wheel.wheel = e[3];
        out.push_back(wheel);
      } else if (kind == kAdDown) {
        ad_press_ = ad_.hit(e[1], e[2]);
      } else if (kind == kAdUp) {
        if (key == 0) ad_.tap(ad_press_, e[1], e[2]);  // key 1: the browser cancelled the touch
        ad_press_ = HouseAdOverlay::Target::None;
      } else if (kind == InputEvent::KeyDown || kind == InputEvent::KeyUp) {
        // A message or the card on top takes the keys: the back key, Enter and Space close it (the card once
        // its button shows); the game behind never sees them.
        const bool down = kind == InputEvent::KeyDown;
        const OverlayKeys::Act act = overlay_keys_.edge(key, down, rbweb_message_open() != 0 || ad_.open());
        if (act == OverlayKeys::Act::Game) out.push_back({InputEvent::Kind(kind), e[1], e[2], key});
        if (act == OverlayKeys::Act::Close && rbweb_message_back() == 0 && ad_.open()) ad_.back_key();
      } else {
        // A pointer's fourth number says what moved it: 1 a finger (or a pen), 2 a mouse.
        InputEvent ev{InputEvent::Kind(kind), e[1], e[2], 0};
        ev.device = key == 2   ? InputEvent::Device::Mouse
                    : key == 1 ? InputEvent::Device::Touch
                               : InputEvent::Device::Unknown;
        out.push_back(ev);
      }
    }
    if (n < kBatch) break;
  }
  if (ad_shown_ && !ad_.open()) show_ad();  // closed by a tap or the back key
}

void WebPlatform::set_cursor(Cursor cursor) {
  rbweb_cursor(cursor == Cursor::Move ? 1 : cursor == Cursor::Hand ? 2 : 0);
}
void WebPlatform::keep_screen_on() { rbweb_wake_lock(); }
bool WebPlatform::system_reduces_motion() { return rbweb_reduced_motion() != 0; }
void WebPlatform::set_text_scale(double scale) { rbweb_text_scale(scale); }

uint64_t WebPlatform::random_seed() { return (uint64_t(rbweb_random32()) << 32) | uint64_t(rbweb_random32()); }

}  // namespace rb
