// sdl_draw.cpp: the desktop picture: letterbox, frame target, views, sprites, presenting and screenshots.
#include <SDL_image.h>

#include <cmath>

#include "platform/sdl/sdl_internal.h"

namespace rb {

using namespace sdl;

// ---------------------------------------------------------------- drawing

SdlPlatform::Letterbox SdlPlatform::current_letterbox() const {
  int w = 1, h = 1;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  Letterbox box;
  box.scale = std::max(1e-6, std::min(w / kDisplayW, h / kDisplayH));
  box.x = (w - kDisplayW * box.scale) / 2;
  box.y = (h - kDisplayH * box.scale) / 2;
  return box;
}

void SdlPlatform::update_letterbox() {
  box_ = current_letterbox();
  // Re-rasterise only when the scale moved noticeably, not on every pixel of a window drag.
  if (raster_scale_ <= 0 || std::fabs(box_.scale / raster_scale_ - 1) > 0.03) raster_scale_ = box_.scale;
}

bool SdlPlatform::ensure_frame_target() {
  if (surface_) return true;  // offscreen: the surface is the picture
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) return false;
  if (!frame_target_ || w != target_w_ || h != target_h_) {
    if (frame_target_) SDL_DestroyTexture(frame_target_);
    frame_target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    target_w_ = w, target_h_ = h;
    if (!frame_target_) return false;
    SDL_SetTextureBlendMode(frame_target_, SDL_BLENDMODE_NONE);
  }
  return SDL_SetRenderTarget(renderer_, frame_target_) == 0;
}

void SdlPlatform::begin_frame(uint32_t clear_colour) {
  if (!renderer_) return;
  update_letterbox();
  ensure_frame_target();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, clear_colour & 0xff, (clear_colour >> 8) & 0xff, (clear_colour >> 16) & 0xff, 255);
  const SDL_FRect display{float(box_.x), float(box_.y), float(kDisplayW * box_.scale), float(kDisplayH * box_.scale)};
  SDL_RenderFillRectF(renderer_, &display);
  begin_view(ViewXform{});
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
  const double x0 = box_.x + std::max(0.0, view_.port_x) * s;
  const double y0 = box_.y + std::max(0.0, view_.port_y) * s;
  const double x1 = box_.x + std::min(kDisplayW, view_.port_x + view_.port_w) * s;
  const double y1 = box_.y + std::min(kDisplayH, view_.port_y + view_.port_h) * s;
  const SDL_Rect clip{int(std::lround(x0)), int(std::lround(y0)), std::max(0, int(std::lround(x1 - x0))),
                      std::max(0, int(std::lround(y1 - y0)))};
  SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlPlatform::view_to_output(double x, double y, double* ox, double* oy) const {
  *ox = box_.x + (view_.port_x + (x - view_.room_x) * view_.port_w / view_.room_w) * box_.scale;
  *oy = box_.y + (view_.port_y + (y - view_.room_y) * view_.port_h / view_.room_h) * box_.scale;
}

void SdlPlatform::draw_sprite(const SpriteCall& c) {
  if (!renderer_ || c.sprite < 0 || c.sprite >= opt_.assets->sprite_count() || c.alpha <= 0) return;
  const SpriteDef& def = opt_.assets->sprite_def(c.sprite);
  if (def.width <= 0 || def.height <= 0) return;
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
  SDL_Texture* tex = sprite_texture(c.sprite, c.frame, rw, rh);
  if (!tex) return;
  double px, py;
  view_to_output(c.x, c.y, &px, &py);
  const bool flip_x = c.xscale < 0, flip_y = c.yscale < 0;
  // SDL flips inside the destination box, so a flipped origin sits at the mirrored point.
  const double cx = flip_x ? out_w - def.origin_x * ax : def.origin_x * ax;
  const double cy = flip_y ? out_h - def.origin_y * ay : def.origin_y * ay;
  const SDL_FRect dst{float(px - cx), float(py - cy), float(out_w), float(out_h)};
  const SDL_FPoint centre{float(cx), float(cy)};
  const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureAlphaMod(tex, Uint8(std::lround(std::min(1.0, c.alpha) * 255)));
  SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -c.rotation, &centre, SDL_RendererFlip(flip));
}

void SdlPlatform::end_frame() {
  if (!renderer_) return;
  draw_overlays();
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (frame_target_ && SDL_GetRenderTarget(renderer_) == frame_target_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_target_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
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
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (frame_target_) w = target_w_, h = target_h_;
    shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0) {
      SDL_FreeSurface(shot);
      shot = nullptr;
    }
    SDL_SetRenderTarget(renderer_, old);
  }
  if (!shot) return false;
  const bool ok = IMG_SavePNG(shot, png_path.c_str()) == 0;
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace rb
