// web_platform.cpp: forwards the engine's calls to web_platform.js, which owns the page.
#include "platform/web/web_platform.h"

#include <algorithm>

#include "runtime/assets.h"

// Implemented in web_platform.js (linked with --js-library).
extern "C" {
void rbweb_init();
int rbweb_ready();
int rbweb_hidden();
void rbweb_font_load(int font, const char* path, double size);
void rbweb_sound_load(int sound, const char* path);
void rbweb_begin_frame(uint32_t colour);
void rbweb_begin_view(double rx, double ry, double rw, double rh, double px, double py, double pw, double ph);
void rbweb_sprite_load(int sprite, int frame, const char* svg);
void rbweb_draw_sprite(int sprite, int frame, double w, double h, double ox, double oy, double x, double y,
                       double xscale, double yscale, double rotation, double alpha);
void rbweb_draw_text(int font, const char* text, double x, double y, int halign, int valign, uint32_t colour,
                     double xscale, double yscale, double alpha, double line_sep, double wrap_w);
void rbweb_end_frame();
void rbweb_sound_play(int sound, double priority, int loop);
void rbweb_sound_stop(int sound);
int rbweb_store_size(const char* name);  // bytes of UTF-8, -1 when missing
void rbweb_store_copy(const char* name, char* out, int size);
int rbweb_store_set(const char* name, const char* data);
void rbweb_message(const char* text);
void rbweb_alert(const char* text);
int rbweb_online();
void rbweb_share(const char* text);
void rbweb_open(const char* url);
int rbweb_poll_input(double* out, int max_events);  // 4 numbers an event: kind, x, y, key
void rbweb_cursor(int move);
void rbweb_wake_lock();
double rbweb_random32();
}

namespace rb {

namespace {

std::string hash_breaks(std::string text) {
  std::replace(text.begin(), text.end(), '#', '\n');
  return text;
}

}  // namespace

WebPlatform::WebPlatform(const Assets& assets) : assets_(assets) {}

void WebPlatform::init() {
  rbweb_init();
  for (int i = 0; i < assets_.font_count(); ++i) {
    const FontDef& def = assets_.font_def(i);
    rbweb_font_load(i, assets_.path(def.file).c_str(), def.size);
  }
  for (int i = 0; i < assets_.sound_count(); ++i) rbweb_sound_load(i, assets_.path(assets_.sound_def(i).file).c_str());
  sent_.resize(assets_.sprite_count());
}

bool WebPlatform::ready() const { return rbweb_ready() != 0; }
bool WebPlatform::hidden() const { return rbweb_hidden() != 0; }

// ---------------------------------------------------------------- drawing

void WebPlatform::begin_frame(uint32_t clear_colour) { rbweb_begin_frame(clear_colour); }

void WebPlatform::begin_view(const ViewXform& v) {
  rbweb_begin_view(v.room_x, v.room_y, std::max(v.room_w, 1e-6), std::max(v.room_h, 1e-6), v.port_x, v.port_y, v.port_w,
                   v.port_h);
}

void WebPlatform::draw_sprite(const SpriteCall& c) {
  if (c.sprite < 0 || c.sprite >= assets_.sprite_count() || c.alpha <= 0) return;
  const SpriteDef& def = assets_.sprite_def(c.sprite);
  if (def.width <= 0 || def.height <= 0 || c.frame < 0) return;
  if (sent_.size() < size_t(assets_.sprite_count())) sent_.resize(assets_.sprite_count());
  std::vector<bool>& sent = sent_[c.sprite];
  if (sent.size() <= size_t(c.frame)) sent.resize(c.frame + 1);
  if (!sent[c.frame]) {  // the picture is made once; the browser decodes it in the background
    sent[c.frame] = true;
    rbweb_sprite_load(c.sprite, c.frame, assets_.frame_svg(c.sprite, c.frame).c_str());
  }
  rbweb_draw_sprite(c.sprite, c.frame, def.width, def.height, def.origin_x, def.origin_y, c.x, c.y, c.xscale, c.yscale,
                    c.rotation, std::min(1.0, c.alpha));
}

void WebPlatform::draw_text(const TextCall& c) {
  if (c.font < 0 || c.font >= assets_.font_count() || c.text.empty() || c.alpha <= 0) return;
  rbweb_draw_text(c.font, c.text.c_str(), c.x, c.y, int(c.halign), int(c.valign), c.colour, c.xscale, c.yscale,
                  std::min(1.0, c.alpha), c.line_sep, c.wrap_w);
}

void WebPlatform::end_frame() { rbweb_end_frame(); }

// ---------------------------------------------------------------- sound

void WebPlatform::play_sound(int sound, double priority, bool loop) {
  if (sound >= 0 && sound < assets_.sound_count()) rbweb_sound_play(sound, priority, loop ? 1 : 0);
}

void WebPlatform::stop_sound(int sound) {
  if (sound >= 0 && sound < assets_.sound_count()) rbweb_sound_stop(sound);
}

// ---------------------------------------------------------------- storage

bool WebPlatform::file_exists(const std::string& name) { return rbweb_store_size(name.c_str()) >= 0; }

std::optional<std::string> WebPlatform::read_file(const std::string& name) {
  const int size = rbweb_store_size(name.c_str());
  if (size < 0) return std::nullopt;
  std::string data(size_t(size) + 1, '\0');  // room for the terminator the copy writes
  rbweb_store_copy(name.c_str(), data.data(), size + 1);
  data.resize(size_t(size));
  return data;
}

// One setItem replaces the whole value, so a reader sees the old file or the new one, never half.
bool WebPlatform::write_file_atomic(const std::string& name, const std::string& data) {
  return rbweb_store_set(name.c_str(), data.c_str()) != 0;
}

// ---------------------------------------------------------------- messages and services

void WebPlatform::show_message(const std::string& text) { rbweb_message(hash_breaks(text).c_str()); }
void WebPlatform::show_modal(const std::string& text) { rbweb_alert(hash_breaks(text).c_str()); }

// A stand-in until the house advert arrives: it remembers what it was told and sends no events.
void WebPlatform::ad_init(const std::string& game_id, bool test_mode) {
  ad_game_id_ = game_id;
  ad_test_mode_ = test_mode;
}
void WebPlatform::ad_show() {}
void WebPlatform::ad_remove_banner() { ad_banner_removed_ = true; }
bool WebPlatform::ad_online() { return rbweb_online() != 0; }
void WebPlatform::poll_ad_events(std::vector<AdEvent>&) {}

void WebPlatform::share_text(const std::string& text) { rbweb_share(text.c_str()); }
void WebPlatform::open_link(const std::string& url) { rbweb_open(url.c_str()); }

// ---------------------------------------------------------------- input and device

void WebPlatform::poll_input(std::vector<InputEvent>& out) {
  constexpr int kBatch = 64;
  double buf[kBatch * 4];
  for (int n; (n = rbweb_poll_input(buf, kBatch)) > 0;) {
    for (int i = 0; i < n; ++i) {
      const double* e = buf + i * 4;
      out.push_back({InputEvent::Kind(int(e[0])), e[1], e[2], int(e[3])});
    }
    if (n < kBatch) break;
  }
}

void WebPlatform::set_cursor(Cursor cursor) { rbweb_cursor(cursor == Cursor::Move ? 1 : 0); }
void WebPlatform::keep_screen_on() { rbweb_wake_lock(); }

uint64_t WebPlatform::random_seed() { return (uint64_t(rbweb_random32()) << 32) | uint64_t(rbweb_random32()); }

}  // namespace rb
