// sdl_draw.cpp: the desktop picture: letterbox, frame target, views, sprites, presenting and screenshots.
#include <SDL_image.h>

#include <cmath>

#include "platform/sdl/sdl_internal.h"

namespace rb {

using namespace sdl;

// ---------------------------------------------------------------- drawing

void SdlPlatform::output_size(int* w, int* h) const {
  *w = *h = 1;
  if (surface_)
    *w = surface_->w, *h = surface_->h;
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
  // Rounded down: a display 393.75 pixels wide shows 393, so its edge pixels, which the bars
  // repeat, are whole pixels of the picture and not a sliver of the clear colour.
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

// Windowed, the display is drawn into a texture of its own size, so its edges can be stretched over
// the bars afterwards; offscreen it is drawn straight onto the window's pixels and its edges
// extended in place. A renderer without target textures draws into the window, bars left plain.
bool SdlPlatform::ensure_frame_target() {
  origin_x_ = origin_y_ = 0;
  if (surface_) {
    origin_x_ = box_.x, origin_y_ = box_.y;
    must_cover_ = {int(box_.x), int(box_.y), box_.w, box_.h};
    return true;
  }
  SDL_RendererInfo info;
  const bool targets = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
  if (targets && (!frame_target_ || box_.w != target_w_ || box_.h != target_h_)) {
    if (frame_target_) SDL_DestroyTexture(frame_target_);
    frame_target_ = SDL_CreateTexture(renderer_, kPictureFormat, SDL_TEXTUREACCESS_TARGET, box_.w, box_.h);
    target_w_ = box_.w, target_h_ = box_.h;
    if (frame_target_) {
      SDL_SetTextureBlendMode(frame_target_, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(frame_target_, SDL_ScaleModeNearest);  // the stretched edges stay one colour a row
    }
  }
  must_cover_ = {0, 0, box_.w, box_.h};
  if (frame_target_ && SDL_SetRenderTarget(renderer_, frame_target_) == 0) return true;
  origin_x_ = box_.x, origin_y_ = box_.y;
  output_size(&must_cover_.w, &must_cover_.h);
  return false;
}

void SdlPlatform::begin_frame(uint32_t clear_colour) {
  if (!renderer_) return;
  update_letterbox();
  ensure_frame_target();
  // The clear waits for the first draw: under an opaque full-screen backdrop it is not needed.
  clear_pending_ = true;
  clear_colour_ = clear_colour;
  begin_view(ViewXform{});
}

void SdlPlatform::clear_under(const SDL_Rect* opaque) {
  if (!clear_pending_) return;
  clear_pending_ = false;
  const Box& m = must_cover_;
  if (opaque && opaque->x <= m.x && opaque->y <= m.y && opaque->x + opaque->w >= m.x + m.w &&
      opaque->y + opaque->h >= m.y + m.h)
    return;
  const uint32_t c = clear_colour_;
  SDL_SetRenderDrawColor(renderer_, c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff, 255);
  SDL_RenderClear(renderer_);  // the whole target, whatever the clip
}

void SdlPlatform::begin_view(const ViewXform& view) {
  view_ = view;
  if (view_.room_w <= 0) view_.room_w = 1;
  if (view_.room_h <= 0) view_.room_h = 1;
  set_view_clip();
}

void SdlPlatform::set_view_clip() {
  if (!renderer_) return;
  const double s = box_.scale;
  const double x0 = origin_x_ + std::max(0.0, view_.port_x) * s;
  const double y0 = origin_y_ + std::max(0.0, view_.port_y) * s;
  const double x1 = origin_x_ + std::min(kDisplayW, view_.port_x + view_.port_w) * s;
  const double y1 = origin_y_ + std::min(kDisplayH, view_.port_y + view_.port_h) * s;
  const SDL_Rect clip{int(std::lround(x0)), int(std::lround(y0)), std::max(0, int(std::lround(x1 - x0))),
                      std::max(0, int(std::lround(y1 - y0)))};
  SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlPlatform::view_to_output(double x, double y, double* ox, double* oy) const {
  *ox = origin_x_ + (view_.port_x + (x - view_.room_x) * view_.port_w / view_.room_w) * box_.scale;
  *oy = origin_y_ + (view_.port_y + (y - view_.room_y) * view_.port_h / view_.room_h) * box_.scale;
}

namespace sdl {

SDL_Rect snapped_rect(double x, double y, double w, double h, int raster_w, int raster_h) {
  const int sx = int(std::lround(x)), sy = int(std::lround(y));
  const int sw = std::fabs(w - raster_w) < 1 ? raster_w : int(std::lround(x + w)) - sx;
  const int sh = std::fabs(h - raster_h) < 1 ? raster_h : int(std::lround(y + h)) - sy;
  return {sx, sy, sw, sh};
}

}  // namespace sdl

void SdlPlatform::draw_sprite(const SpriteCall& c) {
  if (!renderer_ || c.sprite < 0 || c.sprite >= opt_.assets->sprite_count() || c.alpha <= 0) return;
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
  if (!t.tex) return;
  double px, py;
  view_to_output(c.x, c.y, &px, &py);
  const bool flip_x = c.xscale < 0, flip_y = c.yscale < 0;
  // SDL flips inside the destination box, so a flipped origin sits at the mirrored point.
  const double cx = flip_x ? out_w - def.origin_x * ax : def.origin_x * ax;
  const double cy = flip_y ? out_h - def.origin_y * ay : def.origin_y * ay;
  const bool turned = std::fmod(c.rotation, 360.0) != 0 || flip_x || flip_y;
  SDL_Texture* tex = t.tex.get();
  Uint8 mod = alpha;
  if (alpha < 255)
    if (SDL_Texture* faded = faded_sprite(t, c.sprite, c.frame, rw, rh, alpha)) tex = faded, mod = 255;
  SDL_SetTextureAlphaMod(tex, mod);
  if (!turned) {
    const SDL_Rect dst = snapped_rect(px - cx, py - cy, out_w, out_h, rw, rh);
    // Opaque art at full alpha is copied; blending it would only cost (and SDL's blend of a
    // texture without alpha at full alpha is its slowest path).
    const bool copy = t.opaque && mod == 255;
    clear_under(copy ? &dst : nullptr);
    SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, tex, nullptr, &dst);
    return;
  }
  clear_under(nullptr);
  const SDL_FRect dst{float(px - cx), float(py - cy), float(out_w), float(out_h)};
  const SDL_FPoint centre{float(cx), float(cy)};
  const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);  // the turned box has empty corners
  SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -c.rotation, &centre, SDL_RendererFlip(flip));
}

void SdlPlatform::end_frame() {
  if (!renderer_) return;
  clear_under(nullptr);
  draw_overlays();
  SDL_RenderSetClipRect(renderer_, nullptr);
  paint_letterbox();
  SDL_RenderPresent(renderer_);
  // What the frame did not need comes after it: the raster cache's files, then audio.
  if (!caches_->unsaved.empty()) save_rasters();
  if (audio_wanted_) open_audio();
  if (++frames_drawn_ % 30 == 0) drop_idle_textures();
}

namespace sdl {

void stretch_edges(SDL_Surface* s, const SDL_Rect& d) {
  if (d.w <= 0 || d.h <= 0 || (d.w == s->w && d.h == s->h) || SDL_LockSurface(s) != 0) return;
  auto row = [&](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); };
  for (int y = d.y; y < d.y + d.h; ++y) {
    Uint32* r = row(y);
    std::fill(r, r + d.x, r[d.x]);
    std::fill(r + d.x + d.w, r + s->w, r[d.x + d.w - 1]);
  }
  for (int y = 0; y < d.y; ++y) std::copy_n(row(d.y), s->w, row(y));
  for (int y = d.y + d.h; y < s->h; ++y) std::copy_n(row(d.y + d.h - 1), s->w, row(y));
  SDL_UnlockSurface(s);
}

}  // namespace sdl

// Outside the 9:16 display the window shows the display's own edge rows and columns stretched
// outwards, so a window of any shape shows no black bars.
void SdlPlatform::paint_letterbox() {
  if (surface_) {
    SDL_RenderFlush(renderer_);
    stretch_edges(surface_, {int(box_.x), int(box_.y), box_.w, box_.h});
    return;
  }
  if (!frame_target_ || SDL_GetRenderTarget(renderer_) != frame_target_) return;
  // Nine boxes: the display, four edges, four corners.
  int ww = 1, wh = 1;
  output_size(&ww, &wh);
  const int pw = box_.w, ph = box_.h, x = int(box_.x), y = int(box_.y);
  const int cols[4] = {0, x, x + pw, ww}, rows[4] = {0, y, y + ph, wh};
  const int src_x[3] = {0, 0, pw - 1}, src_w[3] = {1, pw, 1};
  const int src_y[3] = {0, 0, ph - 1}, src_h[3] = {1, ph, 1};
  SDL_SetRenderTarget(renderer_, nullptr);
  for (int r = 0; r < 3; ++r) {
    for (int q = 0; q < 3; ++q) {
      const SDL_Rect src{src_x[q], src_y[r], src_w[q], src_h[r]};
      const SDL_Rect dst{cols[q], rows[r], cols[q + 1] - cols[q], rows[r + 1] - rows[r]};
      if (dst.w > 0 && dst.h > 0) SDL_RenderCopy(renderer_, frame_target_, &src, &dst);
    }
  }
}

bool SdlPlatform::save_screenshot(const std::string& png_path) {
  if (!renderer_) return false;
  SDL_Surface* shot = nullptr;
  if (surface_) {
    SDL_RenderFlush(renderer_);
    shot = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
  } else {
    // Windowed, the finished picture stays in the frame target; the back buffer is gone after presenting.
    SDL_Texture* old = SDL_GetRenderTarget(renderer_);
    if (frame_target_) SDL_SetRenderTarget(renderer_, frame_target_);
    int w = 0, h = 0;
    output_size(&w, &h);
    if (frame_target_) w = target_w_, h = target_h_;
    shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0) {
      SDL_FreeSurface(shot);
      shot = nullptr;
    }
    SDL_SetRenderTarget(renderer_, old);
  }
  if (!shot) return false;
  const bool ok = write_png(shot, png_path);
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace rb
