// sdl_overlays.cpp: the desktop platform's overlays: player messages and the house advertisement card, drawn above the
// game.
#include <SDL_image.h>

#include <cmath>
#include <cstdio>

#include "platform/sdl/sdl_internal.h"

namespace rb {

using namespace sdl;

namespace {
// The message's OK: white reads on its green at 4.5 : 1 and more (the web page's is the same).
constexpr uint32_t kMessageOkFace = 0x2b7f34, kMessageOkEdge = 0x1f5b25;
}  // namespace

// An SVG whose viewBox is in display units, rasterised at the pixel size it lands on.
void SdlPlatform::draw_svg(const std::string& svg, double x, double y, double w, double h) {
  const int pw = std::max(1, int(std::lround(w * box_.scale))), ph = std::max(1, int(std::lround(h * box_.scale)));
  const std::string key = std::to_string(pw) + "x" + std::to_string(ph) + svg;
  std::unique_ptr<Raster>* raster = caches_->panels.find(key);
  if (!raster) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, pw, ph) : nullptr;
    if (rw) SDL_RWclose(rw);
    raster = &caches_->panels.put(key, Raster::make(s, next_serial()), size_t(pw) * size_t(ph) * 4);
  }
  if (!*raster) return;
  // Where SDL's renderer put it: the float position cut to whole pixels.
  const SDL_Rect dst{int(float(box_.x + x * box_.scale)), int(float(box_.y + y * box_.scale)), pw, ph};
  push_copy(raster->get(), dst, 255, false);
}

// A rounded box in display coordinates.
void SdlPlatform::draw_panel(double x, double y, double w, double h, double radius, uint32_t fill, uint32_t edge) {
  char svg[512];
  const double stroke = 6;
  std::snprintf(svg, sizeof svg,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %g %g\">"
                "<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"#%06x\" stroke=\"#%06x\" "
                "stroke-width=\"%g\"/></svg>",
                w, h, stroke / 2, stroke / 2, w - stroke, h - stroke, radius, unsigned(fill), unsigned(edge), stroke);
  draw_svg(svg, x, y, w, h);
}

// A box of the picture in one colour, blended at alpha.
void SdlPlatform::push_fill(const SDL_Rect& box, uint32_t rgb, double alpha) {
  const Uint8 a = Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  if (a == 0) return;
  Op op;
  op.key.kind = Op::Fill;
  op.key.x = box.x, op.key.y = box.y, op.key.w = box.w, op.key.h = box.h;
  op.key.colour = rgb;
  op.key.alpha = a;
  op.key.mode = a == 255 ? Op::Opaque : Op::Blend;
  op.covers = contains(box_of(box), {int(box_.x), int(box_.y), box_.w, box_.h});
  push_op(op);
}

void SdlPlatform::dim_display(double alpha) { push_fill({int(box_.x), int(box_.y), box_.w, box_.h}, 0x000000, alpha); }

// In the order they opened: messages from before the card beneath it, messages opened since above it.
void SdlPlatform::draw_overlays() {
  if (!overlay_open()) return;
  begin_view(ViewXform{});
  const size_t under = ad_.open() ? std::min(ad_under_, messages_.size()) : messages_.size();
  if (under > 0) draw_message(messages_[under - 1]);
  if (!ad_.open()) return;
  draw_house_ad();
  if (messages_.size() > under) draw_message(messages_.back());
}

void SdlPlatform::draw_house_ad() {
  const HouseAdOverlay::Picture p = ad_.picture();
  dim_display(p.dim);
  for (const HouseAdOverlay::Shape& s : p.shapes) draw_svg(s.svg, s.x, s.y, s.w, s.h);
  const int mascot = opt_.assets->sprite(p.mascot);
  if (mascot >= 0) {
    SpriteCall call;
    call.sprite = mascot;
    call.frame = p.mascot_frame % std::max(1, opt_.assets->sprite_def(mascot).frames);
    call.x = p.mascot_x;
    call.y = p.mascot_y;
    call.xscale = call.yscale = p.mascot_scale;
    draw_sprite(call);
  }
  // The game's faces: the round display face for headlines, the text face for sentences; any font will do.
  const int display = opt_.assets->font("fen_01"), body = opt_.assets->font("font2");
  const int fallback = display >= 0 ? display : body >= 0 ? body : opt_.assets->font_count() > 0 ? 0 : -1;
  const int faces[2] = {display >= 0 ? display : fallback, body >= 0 ? body : fallback};
  for (const HouseAdOverlay::Label& l : p.labels) {
    TextCall text;
    text.font = faces[l.face];
    if (text.font < 0) return;
    text.text = l.text;
    text.x = l.x;
    text.y = l.y;
    text.halign = HAlign::Center;
    text.valign = VAlign::Middle;
    text.colour = l.colour;
    double size = l.size, k = 1;
    if (l.wrap_w > 0 && l.min_size > 0 && l.min_size < size) {
      // Shrink a little rather than leave a word alone on a line of its own.
      if (const TextBlock* block = text_block(text, size, &k); block && block->w / k > l.wrap_w)
        size = std::max(l.min_size, size * 0.97 * l.wrap_w / (block->w / k));  // a hair under: sizes round
    }
    text.wrap_w = l.wrap_w;
    draw_text_sized(text, size);
  }
}

// Lines broken as evenly as the width allows, paragraph by paragraph: the narrowest width that needs
// no more lines than the full one. So no word is left alone on a line ("klip." under a long line).
const std::string& SdlPlatform::balanced(const TextCall& call, double font_size) {
  if (call.text == balanced_from_ && raster_scale_ == balanced_scale_ && font_size == balanced_size_) return balanced_;
  balanced_from_ = balanced_ = call.text;
  balanced_scale_ = raster_scale_;
  balanced_size_ = font_size;
  double k = 1;
  if (!text_block(call, font_size, &k)) return balanced_;  // opens the font at the size drawn
  TTF_Font* font = font_face(call.font, int(std::lround(font_size * k)));
  if (!font) return balanced_;
  const int wrap = int(call.wrap_w * k);
  const size_t lines = wrap_lines(font, call.text, wrap).size();
  int lo = wrap / 2, hi = wrap;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (wrap_lines(font, call.text, mid).size() <= lines)
      hi = mid;
    else
      lo = mid + 1;
  }
  const std::vector<std::string> out = wrap_lines(font, call.text, hi);
  balanced_.clear();
  for (size_t i = 0; i < out.size(); ++i) balanced_ += (i ? "\n" : "") + out[i];
  return balanced_;
}

void SdlPlatform::draw_message(const std::string& message) {
  dim_display(150 / 255.0);

  const int named = opt_.assets->font("fen_01");
  TextCall text;
  text.font = named >= 0 ? named : opt_.assets->font_count() > 0 ? 0 : -1;
  text.text = message;
  text.halign = HAlign::Center;
  text.colour = 0x3c2a1e;  // dark slate blue-grey
  text.wrap_w = 760;
  // Large text grows the message and its button; the panel keeps its width and grows down.
  const double t = text_scale_;
  const double font_size = 54 * t, pad = 70, button_w = 260 * t, button_h = 110 * t;
  if (text.font >= 0) text.text = balanced(text, font_size);
  double text_h = 0, k = 1;
  if (text.font >= 0)
    if (const TextBlock* block = text_block(text, font_size, &k)) text_h = block->h / k;
  const double panel_w = 900, panel_h = pad + text_h + 50 + button_h + pad * 0.8;
  const double panel_y = (kDisplayH - panel_h) / 2;
  draw_panel((kDisplayW - panel_w) / 2, panel_y, panel_w, panel_h, 48, 0xfffaf0, 0x5a4632);
  const double button_y = panel_y + pad + text_h + 50;
  draw_panel((kDisplayW - button_w) / 2, button_y, button_w, button_h, 40, kMessageOkFace, kMessageOkEdge);
  if (text.font < 0) return;
  text.x = kDisplayW / 2;
  text.y = panel_y + pad;
  draw_text_sized(text, font_size);
  TextCall ok = text;
  ok.text = "OK";
  ok.wrap_w = -1;
  ok.y = button_y + button_h / 2;
  ok.valign = VAlign::Middle;
  ok.colour = 0xffffff;
  draw_text_sized(ok, 60 * t);
}

}  // namespace rb
