// sdl_draw.cpp: the desktop picture: letterbox, the window's pixels, views, sprites as draw
// operations, presenting what changed, and screenshots.
#include <SDL_image.h>

#include <cmath>

#include "platform/sdl/sdl_internal.h"
#include "runtime/backdrop.h"

namespace rb {

using namespace sdl;

// ---------------------------------------------------------------- the window's pixels

void SdlPlatform::output_size(int* w, int* h) const {
  *w = *h = 1;
  SDL_Surface* own = surface_ ? surface_ : !renderer_ && window_ ? SDL_GetWindowSurface(window_) : nullptr;
  if (own)
    *w = own->w, *h = own->h;
  else if (renderer_ && SDL_GetRendererOutputSize(renderer_, w, h) == 0)
    ;
  else if (window_)
    SDL_GetWindowSizeInPixels(window_, w, h);
  *w = std::max(1, *w), *h = std::max(1, *h);
}

// The 9:16 display, whole pixels, centred in the window.
SdlPlatform::Letterbox SdlPlatform::current_letterbox() const {
  int w = 1, h = 1;
  output_size(&w, &h);
  Letterbox box;
  box.scale = std::max(1e-6, std::min(w / kDisplayW, h / kDisplayH));
  // Rounded down, so the display is whole pixels of the picture and no sliver of the bars.
  box.w = std::clamp(int(std::floor(kDisplayW * box.scale + 1e-6)), 1, w);
  box.h = std::clamp(int(std::floor(kDisplayH * box.scale + 1e-6)), 1, h);
  box.x = (w - box.w) / 2;
  box.y = (h - box.h) / 2;
  return box;
}

void SdlPlatform::update_letterbox() {
  box_ = current_letterbox();
  // Re-rasterise only when the scale moved noticeably, not on every pixel of a window drag.
  if (raster_scale_ <= 0 || std::fabs(box_.scale / raster_scale_ - 1) > 0.03) raster_scale_ = box_.scale;
}

// The picture is the whole window's pixels, bars included, and stays from frame to frame: offscreen
// the surface itself; in a window without a GPU the window's own surface (drawn on directly, no copy
// between); with a GPU a surface of our own, whose changed boxes go up to a texture.
bool SdlPlatform::ensure_picture() {
  Frame& f = *frame_;
  int w = 1, h = 1;
  output_size(&w, &h);
  if (surface_) {
    f.picture = surface_;
  } else if (!renderer_) {
    f.picture = SDL_GetWindowSurface(window_);  // a new one after a resize
    if (f.picture && (f.picture->w != f.w || f.picture->h != f.h)) f.shown = false;
  } else {
    if (!f.present || w != f.w || h != f.h) {
      f.present.reset(SDL_CreateTexture(renderer_, kPictureFormat, SDL_TEXTUREACCESS_STREAMING, w, h));
      if (!f.present) return false;
      SDL_SetTextureBlendMode(f.present.get(), SDL_BLENDMODE_NONE);
      f.shown = false;
    }
    if (!f.own_picture || f.own_picture->w != w || f.own_picture->h != h)
      f.own_picture.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kPictureFormat));
    f.picture = f.own_picture.get();
  }
  if (!f.picture) return false;
  f.w = f.picture->w, f.h = f.picture->h;
  return f.composer.set_target(f.picture, {int(box_.x), int(box_.y), box_.w, box_.h});
}

void SdlPlatform::begin_frame(uint32_t clear_colour) {
  if (!frame_) return;
  collect_rasters();
  update_letterbox();
  frame_->ops.clear();
  clear_colour_ = clear_colour;
  begin_view(ViewXform{});
}

void SdlPlatform::begin_view(const ViewXform& view) {
  view_ = view;
  if (view_.room_w <= 0) view_.room_w = 1;
  if (view_.room_h <= 0) view_.room_h = 1;
  const double s = box_.scale;
  const double x0 = box_.x + std::max(0.0, view_.port_x) * s;
  const double y0 = box_.y + std::max(0.0, view_.port_y) * s;
  const double x1 = box_.x + std::min(kDisplayW, view_.port_x + view_.port_w) * s;
  const double y1 = box_.y + std::min(kDisplayH, view_.port_y + view_.port_h) * s;
  view_clip_ = {int(std::lround(x0)), int(std::lround(y0)), std::max(0, int(std::lround(x1 - x0))),
                std::max(0, int(std::lround(y1 - y0)))};
}

void SdlPlatform::view_to_output(double x, double y, double* ox, double* oy) const {
  *ox = box_.x + (view_.port_x + (x - view_.room_x) * view_.port_w / view_.room_w) * box_.scale;
  *oy = box_.y + (view_.port_y + (y - view_.room_y) * view_.port_h / view_.room_h) * box_.scale;
}

namespace sdl {

SDL_Rect snapped_rect(double x, double y, double w, double h, int raster_w, int raster_h) {
  const int sx = int(std::lround(x)), sy = int(std::lround(y));
  const int sw = std::fabs(w - raster_w) < 1 ? raster_w : int(std::lround(x + w)) - sx;
  const int sh = std::fabs(h - raster_h) < 1 ? raster_h : int(std::lround(y + h)) - sy;
  return {sx, sy, sw, sh};
}

}  // namespace sdl

// ---------------------------------------------------------------- draw operations

// The frame's next operation, cut to the view's clip.
void SdlPlatform::push_op(Op& op) {
  op.key.clip_x = view_clip_.x, op.key.clip_y = view_clip_.y, op.key.clip_w = view_clip_.w,
  op.key.clip_h = view_clip_.h;
  op.seal();
  frame_->ops.push_back(op);
}

// A raster copied to whole pixels: at its own size, or stretched once to the size it lands on.
void SdlPlatform::push_copy(Raster* raster, const SDL_Rect& dst, uint8_t alpha, bool covers) {
  if (dst.w <= 0 || dst.h <= 0) return;
  if (dst.w != raster->w() || dst.h != raster->h()) raster = scaled_raster(*raster, dst.w, dst.h);
  if (!raster) return;
  Op op;
  op.key.kind = Op::Copy;
  op.key.serial = raster->serial();
  op.key.x = dst.x, op.key.y = dst.y, op.key.w = dst.w, op.key.h = dst.h;
  op.key.alpha = alpha;
  op.key.mode = raster->opaque() ? (alpha == 255 ? Op::Opaque : Op::Constant) : Op::Blend;
  op.raster = raster;
  op.covers = covers;
  push_op(op);
}

void SdlPlatform::draw_sprite(const SpriteCall& c) {
  if (!frame_ || c.sprite < 0 || c.sprite >= opt_.assets->sprite_count() || c.alpha <= 0) return;
  const SpriteDef& def = opt_.assets->sprite_def(c.sprite);
  if (def.width <= 0 || def.height <= 0) return;
  const Uint8 alpha = Uint8(std::lround(std::min(1.0, c.alpha) * 255));
  if (alpha == 0) return;
  const double sx = view_.port_w / view_.room_w * box_.scale;  // output pixels per room pixel
  const double sy = view_.port_h / view_.room_h * box_.scale;
  const double ax = std::fabs(c.xscale) * sx, ay = std::fabs(c.yscale) * sy;
  const double out_w = def.width * ax, out_h = def.height * ay;
  if (out_w < 0.25 || out_h < 0.25) return;
  // Raster at the size it appears, on a coarse grid; the display part follows the window in steps.
  const double view_scale = std::max(view_.port_w / view_.room_w, view_.port_h / view_.room_h);
  double k = raster_scale_ * view_scale * raster_step(std::max(std::fabs(c.xscale), std::fabs(c.yscale)));
  k = std::min(k, kMaxRaster / std::max(def.width, def.height));
  const int rw = std::max(1, int(std::ceil(def.width * k - 1e-6)));
  const int rh = std::max(1, int(std::ceil(def.height * k - 1e-6)));
  SpriteTexture& t = sprite_texture(c.sprite, c.frame, rw, rh);
  if (!t.raster) return;
  double px, py;
  view_to_output(c.x, c.y, &px, &py);
  const bool flip_x = c.xscale < 0, flip_y = c.yscale < 0;
  // SDL flips inside the destination box, so a flipped origin sits at the mirrored point.
  const double cx = flip_x ? out_w - def.origin_x * ax : def.origin_x * ax;
  const double cy = flip_y ? out_h - def.origin_y * ay : def.origin_y * ay;
  const bool turned = std::fmod(c.rotation, 360.0) != 0 || flip_x || flip_y;
  Raster* raster = t.raster.get();
  Uint8 mod = alpha;
  if (alpha < 255)
    if (Raster* faded = faded_sprite(t, alpha)) raster = faded, mod = 255;
  const bool covers = covers_display(def, c, view_);
  if (!turned) {
    push_copy(raster, snapped_rect(px - cx, py - cy, out_w, out_h, raster->w(), raster->h()), mod, covers);
    return;
  }
  Op op;  // the turned box has empty corners: blended
  op.key.kind = Op::Turned;
  op.key.serial = raster->serial();
  op.key.fx = float(px - cx), op.key.fy = float(py - cy), op.key.fw = float(out_w), op.key.fh = float(out_h);
  op.key.cx = float(cx), op.key.cy = float(cy);
  op.key.angle = std::fmod(c.rotation, 360.0) != 0 ? -c.rotation : 0;
  op.key.flip = Uint8((flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0));
  op.key.alpha = mod;
  op.key.mode = Op::Blend;
  op.raster = raster;
  op.covers = covers;
  push_op(op);
}

// ---------------------------------------------------------------- the end of a frame

void SdlPlatform::end_frame() {
  if (!frame_) return;
  draw_overlays();
  Frame& f = *frame_;
  if (ensure_picture()) {
    const bool drew = f.composer.compose(f.ops, clear_colour_, &f.changed);
    if (drew && opt_.verify_frames && !f.composer.verify()) ++mismatched_;
    if (drew) ++frames_presented_;
    present();
  }
  caches_->trim();  // what the frame's operations pointed at may go now
  // What the frame did not need comes after it: the raster cache's files, then audio.
  if (!caches_->unsaved.empty()) save_rasters();
  if (audio_wanted_)
    open_audio();
  else
    decode_next_sound();
  if (++frames_drawn_ % 30 == 0) drop_idle_textures();
}

// A frame that shows what the last one showed is not copied or presented at all.
void SdlPlatform::present() {
  Frame& f = *frame_;
  if (surface_ || (f.changed.empty() && f.shown)) return;  // offscreen the picture is the window
  if (!renderer_) {
    if (!f.shown) {
      SDL_UpdateWindowSurface(window_);
    } else {
      SDL_Rect rects[24];
      int n = 0;
      for (const Box& b : f.changed.boxes())
        if (n < 24) rects[n++] = rect_of(b);
      SDL_UpdateWindowSurfaceRects(window_, rects, n);
    }
    f.shown = true;
    return;
  }
  auto upload = [&](const Box& b) {
    const SDL_Rect r = rect_of(b);
    const Uint8* p = static_cast<const Uint8*>(f.picture->pixels) + size_t(b.y) * f.picture->pitch + size_t(b.x) * 4;
    SDL_UpdateTexture(f.present.get(), &r, p, f.picture->pitch);
  };
  if (!f.shown)
    upload({0, 0, f.w, f.h});
  else
    for (const Box& b : f.changed.boxes()) upload(b);
  SDL_RenderCopy(renderer_, f.present.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  f.shown = true;
}

const SDL_Surface* SdlPlatform::picture() const { return frame_ ? frame_->picture : nullptr; }

bool SdlPlatform::save_screenshot(const std::string& png_path) {
  if (!frame_ || !frame_->picture) return false;
  return write_png(frame_->picture, false, png_path);
}

}  // namespace rb
