// desktop_floors.h: the desktop benchmark's floors, which show recorded frames again with plain SDL
// calls: the lean floor (each frame drawn whole the cheapest honest way), the replay floor (the calls
// one for one as the platform used to make them), and the copy floors (each finished frame made
// beforehand, then copied whole, or only its box of changed pixels). See desktop_bench.cpp.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/sdl_internal.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/assets.h"
#include "runtime/backdrop.h"
#include "runtime/recorder.h"
#include "runtime/world.h"

namespace desktop_floors {

constexpr double kDisplayW = 1080, kDisplayH = 1920;
constexpr double kBox = 0.5;  // output pixels per display pixel: every window here is 960 high

// One frame's calls as the floors need them: the window, the views and the clear colour with the calls.
struct Frame {
  int w = 0, h = 0;
  SDL_Rect display{};  // the 9:16 display within the window; bars around it when the window is wider
  uint32_t clear = 0;
  std::vector<rb::View> views;
  std::vector<rb::Recorder::Drawn> drawn;
};

// ---------------------------------------------------------------- floors, shared parts

double raster_step(double scale) {  // the platform's quarter-octave grid
  if (std::fabs(scale - 1) < 1e-6) return 1;
  return std::exp2(std::ceil(std::log2(scale) * 4 - 1e-6) / 4);
}

SDL_Surface* rasterise(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!s) s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return argb;
}

// Where one call lands in output pixels, by the platform's rules.
struct Placed {
  SDL_FRect box;      // float box as the call asks
  SDL_Rect rect;      // whole pixels, a raster copied at its size
  SDL_FPoint centre;  // rotation centre within box
  double angle = 0;   // SDL's, clockwise
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  int raster_w = 0, raster_h = 0;
  bool turned() const { return angle != 0 || flip != SDL_FLIP_NONE; }
};

SDL_Rect snap(double x, double y, double w, double h, int rw, int rh) {
  const int sx = int(std::lround(x)), sy = int(std::lround(y));
  return {sx, sy, std::fabs(w - rw) < 1 ? rw : int(std::lround(x + w)) - sx,
          std::fabs(h - rh) < 1 ? rh : int(std::lround(y + h)) - sy};
}

struct ViewMap {
  const rb::View& v;
  int ox, oy;  // where the display starts in the window
  double sx() const { return v.port_w / v.w * kBox; }
  double sy() const { return v.port_h / v.h * kBox; }
  void out(double x, double y, double* ox, double* oy) const {
    *ox = this->ox + (v.port_x + (x - v.x) * v.port_w / v.w) * kBox;
    *oy = this->oy + (v.port_y + (y - v.y) * v.port_h / v.h) * kBox;
  }
  SDL_Rect clip() const {
    const double x0 = std::max(0.0, v.port_x) * kBox, y0 = std::max(0.0, v.port_y) * kBox;
    const double x1 = std::min(kDisplayW, v.port_x + v.port_w) * kBox;
    const double y1 = std::min(kDisplayH, v.port_y + v.port_h) * kBox;
    return {ox + int(std::lround(x0)), oy + int(std::lround(y0)), int(std::lround(x1 - x0)), int(std::lround(y1 - y0))};
  }
};

bool place_sprite(const rb::Assets& assets, const ViewMap& m, const rb::SpriteCall& c, Placed* p) {
  const rb::SpriteDef& def = assets.sprite_def(c.sprite);
  const double ax = std::fabs(c.xscale) * m.sx(), ay = std::fabs(c.yscale) * m.sy();
  const double w = def.width * ax, h = def.height * ay;
  if (w < 0.25 || h < 0.25) return false;
  const double k = std::min(kBox * std::max(m.v.port_w / m.v.w, m.v.port_h / m.v.h) *
                                raster_step(std::max(std::fabs(c.xscale), std::fabs(c.yscale))),
                            4096 / std::max(def.width, def.height));
  p->raster_w = std::max(1, int(std::ceil(def.width * k - 1e-6)));
  p->raster_h = std::max(1, int(std::ceil(def.height * k - 1e-6)));
  double px, py;
  m.out(c.x, c.y, &px, &py);
  const bool fx = c.xscale < 0, fy = c.yscale < 0;
  const double cx = fx ? w - def.origin_x * ax : def.origin_x * ax;
  const double cy = fy ? h - def.origin_y * ay : def.origin_y * ay;
  p->box = {float(px - cx), float(py - cy), float(w), float(h)};
  p->rect = snap(px - cx, py - cy, w, h, p->raster_w, p->raster_h);
  p->centre = {float(cx), float(cy)};
  p->angle = std::fmod(c.rotation, 360.0) != 0 ? -c.rotation : 0;
  p->flip = SDL_RendererFlip((fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0));
  return true;
}

// One line of a text block: its words, and where it lands.
struct TextLine {
  std::string text;
  SDL_FRect box;
  SDL_Rect rect;
  int w, h;  // raster
};

// The platform's text layout: lines wrapped between words, each rasterised and placed by the block's alignment.
std::vector<TextLine> place_text(const rb::Assets& assets, const ViewMap& m, const rb::TextCall& c,
                                 std::map<std::pair<int, int>, TTF_Font*>& fonts, TTF_Font** font_out) {
  std::vector<TextLine> out;
  if (c.text.empty() || c.font < 0) return out;
  const double size = assets.font_def(c.font).size;
  const int px = std::max(1, int(std::lround(size * m.v.port_h / m.v.h * kBox)));
  const double k = px / size;
  TTF_Font*& font = fonts[{c.font, px}];
  if (!font) font = TTF_OpenFont(assets.path(assets.font_def(c.font).file).c_str(), px);
  *font_out = font;
  if (!font) return out;
  const std::vector<std::string> lines =
      rb::wrap_lines(font, c.text, c.wrap_w < 0 ? -1 : int(std::lround(c.wrap_w * k)));
  const int skip = c.line_sep >= 0 ? int(std::lround(c.line_sep * k)) : TTF_FontLineSkip(font);
  const int height = TTF_FontHeight(font);
  int block_w = 0;
  for (const std::string& line : lines) {
    int w = 0, h = height;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
    out.push_back({line, {}, {}, w, line.empty() ? height : h});
    block_w = std::max(block_w, w);
  }
  const int block_h = int(lines.size() - 1) * skip + height;
  double ax, ay;
  m.out(c.x, c.y, &ax, &ay);
  const double fx = m.sx() * c.xscale / k, fy = m.sy() * c.yscale / k;
  const double bx = c.halign == rb::HAlign::Left ? 0 : c.halign == rb::HAlign::Center ? -block_w / 2.0 : -block_w;
  const double by = c.valign == rb::VAlign::Top ? 0 : -block_h / 2.0;
  for (size_t i = 0; i < out.size(); ++i) {
    TextLine& l = out[i];
    const int lx = c.halign == rb::HAlign::Left     ? 0
                   : c.halign == rb::HAlign::Center ? (block_w - l.w) / 2
                                                    : block_w - l.w;
    const double x0 = ax + (bx + lx) * fx, y0 = ay + (by + double(i) * skip) * fy;
    const double w = l.w * fx, h = l.h * fy;
    l.box = {float(x0), float(y0), float(w), float(h)};
    l.rect = snap(x0, y0, w, h, l.w, l.h);
  }
  return out;
}

Uint8 alpha8(double a) { return Uint8(std::lround(std::clamp(a, 0.0, 1.0) * 255)); }

struct Surface {  // an offscreen picture with its own software renderer
  const rb::Assets* assets = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<SDL_Texture*> textures;
  std::map<std::pair<int, int>, TTF_Font*> fonts;

  bool open(int w, int h, std::string* why) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) *why = SDL_GetError();
    return renderer != nullptr;
  }
  ~Surface() {
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    for (auto& [key, f] : fonts)
      if (f) TTF_CloseFont(f);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  SDL_Texture* keep(SDL_Surface* s, Uint32 format, SDL_BlendMode blend) {  // frees s
    SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, format, 0);
    if (t && conv) SDL_UpdateTexture(t, nullptr, conv->pixels, conv->pitch);
    if (conv) SDL_FreeSurface(conv);
    SDL_FreeSurface(s);
    if (t) {
      SDL_SetTextureBlendMode(t, blend);
      textures.push_back(t);
    }
    return t;
  }
};

// ---------------------------------------------------------------- the replay floor

struct ReplayFloor : Surface {
  struct Copy {
    SDL_Texture* tex;
    SDL_FRect dst;
    SDL_FPoint centre;
    double angle;
    SDL_RendererFlip flip;
    Uint8 r, g, b, a;
    SDL_Rect clip;
  };
  struct Drawn {
    uint32_t clear;
    SDL_Rect display;
    std::vector<Copy> copies;
  };
  std::vector<Drawn> frames;
  std::map<std::tuple<int, int, int, int>, SDL_Texture*> sprites;
  std::map<std::tuple<int, int, std::string>, SDL_Texture*> texts;

  void build(const rb::Assets& catalogue, const std::vector<Frame>& recorded) {
    assets = &catalogue;
    for (const Frame& f : recorded) {
      Drawn out{f.clear, f.display, {}};
      for (const auto& d : f.drawn) {
        if (d.view < 0 || d.view >= int(f.views.size())) continue;
        const ViewMap m{f.views[size_t(d.view)], f.display.x, f.display.y};
        if (!d.text) {
          Placed p;
          if (!place_sprite(*assets, m, d.sprite, &p)) continue;
          SDL_Texture*& tex = sprites[{d.sprite.sprite, d.sprite.frame, p.raster_w, p.raster_h}];
          if (!tex)
            tex = keep(rasterise(assets->frame_svg(d.sprite.sprite, d.sprite.frame), p.raster_w, p.raster_h),
                       SDL_PIXELFORMAT_ABGR8888, SDL_BLENDMODE_BLEND);
          out.copies.push_back(
              {tex, p.box, p.centre, p.angle, p.flip, 255, 255, 255, alpha8(d.sprite.alpha), m.clip()});
          continue;
        }
        TTF_Font* font = nullptr;
        const rb::TextCall& c = d.label;
        for (const TextLine& l : place_text(*assets, m, c, fonts, &font)) {
          if (l.text.empty()) continue;
          SDL_Texture*& tex = texts[{c.font, int(l.h), l.text}];
          if (!tex)
            tex = keep(TTF_RenderUTF8_Blended(font, l.text.c_str(), {255, 255, 255, 255}), SDL_PIXELFORMAT_ARGB8888,
                       SDL_BLENDMODE_BLEND);
          out.copies.push_back({tex,
                                l.box,
                                {0, 0},
                                0,
                                SDL_FLIP_NONE,
                                Uint8(c.colour & 0xff),
                                Uint8((c.colour >> 8) & 0xff),
                                Uint8((c.colour >> 16) & 0xff),
                                alpha8(c.alpha),
                                m.clip()});
        }
      }
      frames.push_back(std::move(out));
    }
  }

  void draw(size_t i) {
    const Drawn& f = frames[i % frames.size()];
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, f.clear & 0xff, (f.clear >> 8) & 0xff, (f.clear >> 16) & 0xff, 255);
    SDL_RenderFillRect(renderer, &f.display);
    for (const Copy& c : f.copies) {
      SDL_RenderSetClipRect(renderer, &c.clip);
      SDL_SetTextureColorMod(c.tex, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(c.tex, c.a);
      SDL_RenderCopyExF(renderer, c.tex, nullptr, &c.dst, c.angle, &c.centre, c.flip);
    }
    SDL_RenderPresent(renderer);
  }
};

// ---------------------------------------------------------------- the lean floor

struct LeanFloor : Surface {
  struct Copy {
    SDL_Texture* tex;
    SDL_Rect rect;  // unturned
    SDL_FRect box;  // turned
    SDL_FPoint centre;
    double angle;
    SDL_RendererFlip flip;
    Uint8 a;
    SDL_BlendMode blend;
    bool opaque;  // copied unblended: covers what lies under it
    SDL_Rect clip;
  };
  struct Bar {  // a backdrop call carried over the bars
    SDL_Surface* art;
    rb::sdl::Box at;
    uint8_t mode, alpha;
  };
  struct Drawn {
    bool clear;
    uint32_t colour;
    SDL_Rect display;
    std::vector<Copy> copies;
    std::vector<Bar> bars;
  };
  std::vector<Drawn> frames;
  size_t culled = 0, kept = 0;
  std::vector<SDL_Surface*> bar_art;
  struct Art {
    SDL_Texture* tex;
    bool opaque;
  };
  std::map<std::tuple<int, int, int, int, int>, Art> sprites;  // sprite, frame, w, h, baked alpha
  std::map<std::tuple<int, int, uint32_t, int, std::string>, SDL_Texture*> texts;

  static bool opaque_pixels(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        if ((static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] >> 24) != 0xff) return false;
    return true;
  }
  static SDL_Surface* bake(SDL_Surface* s, Uint8 a) {  // the alpha the copy would modulate by
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        Uint32& p = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
        p = (p & 0xffffff) | ((p >> 24) * a / 255) << 24;
      }
    return s;
  }
  static bool inside(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
  }

  // Opaque art in the picture's format without alpha, copied; opaque art at a constant alpha
  // through SDL's constant-alpha blit; translucent art with its constant alpha baked in.
  Art sprite_art(const rb::SpriteCall& c, const Placed& p, Uint8 a) {
    const auto plain = std::make_tuple(c.sprite, c.frame, p.raster_w, p.raster_h, 255);
    auto it = sprites.find(plain);
    if (it == sprites.end()) {
      SDL_Surface* s = rasterise(assets->frame_svg(c.sprite, c.frame), p.raster_w, p.raster_h);
      const bool opaque = opaque_pixels(s);
      it = sprites
               .emplace(plain, Art{keep(s, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                        opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND),
                                   opaque})
               .first;
    }
    if (a == 255 || it->second.opaque) return it->second;
    Art& baked = sprites[std::make_tuple(c.sprite, c.frame, p.raster_w, p.raster_h, int(a))];
    if (!baked.tex)
      baked = {keep(bake(rasterise(assets->frame_svg(c.sprite, c.frame), p.raster_w, p.raster_h), a),
                    SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND),
               false};
    return baked;
  }

  ~LeanFloor() {
    for (SDL_Surface* s : bar_art) SDL_FreeSurface(s);
  }

  static uint8_t least_alpha(const SDL_Surface* s) {
    Uint32 least = 255;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        least = std::min(least, static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] >> 24);
    return uint8_t(least);
  }

  // The bars carry the backdrop, as the platform's rule says: the calls that cover the display,
  // from the last opaque one, each scaled to cover the window.
  void backdrop(const Frame& f, Drawn* out) {
    std::vector<rb::BackdropCandidate> calls;
    std::vector<Bar> art;
    for (const auto& d : f.drawn) {
      calls.push_back({});
      art.push_back({});
      if (d.text || d.view < 0 || d.view >= int(f.views.size())) continue;
      const rb::View& v = f.views[size_t(d.view)];
      const rb::ViewXform x{v.x, v.y, v.w, v.h, v.port_x, v.port_y, v.port_w, v.port_h};
      const rb::SpriteDef& def = assets->sprite_def(d.sprite.sprite);
      if (!rb::covers_display(def, d.sprite, x)) continue;
      Placed p;
      if (!place_sprite(*assets, ViewMap{v, f.display.x, f.display.y}, d.sprite, &p) || p.turned()) continue;
      SDL_Surface* s = rasterise(assets->frame_svg(d.sprite.sprite, d.sprite.frame), p.raster_w, p.raster_h);
      if (p.rect.w != s->w || p.rect.h != s->h) {  // drawn at another size: stretched as the platform does
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, p.rect.w, p.rect.h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SoftStretchLinear(s, nullptr, sized, nullptr);
        SDL_FreeSurface(s);
        s = sized;
      }
      bar_art.push_back(s);
      const Uint8 a = alpha8(d.sprite.alpha), least = least_alpha(s);
      calls.back() = {true, a == 255 && least >= 128};
      const uint8_t mode = least == 255 ? (a == 255 ? rb::sdl::Op::Opaque : rb::sdl::Op::Constant) : rb::sdl::Op::Blend;
      art.back() = {s, {p.rect.x, p.rect.y, s->w, s->h}, mode, a};
    }
    std::vector<size_t> chosen;
    rb::choose_backdrop(calls, &chosen);
    for (size_t i : chosen) out->bars.push_back(art[i]);
  }

  void build(const rb::Assets& catalogue, const std::vector<Frame>& recorded) {
    assets = &catalogue;
    for (const Frame& f : recorded) {
      Drawn out{true, f.clear, f.display, {}, {}};
      if (f.display.w != f.w || f.display.h != f.h) backdrop(f, &out);
      for (const auto& d : f.drawn) {
        if (d.view < 0 || d.view >= int(f.views.size())) continue;
        const ViewMap m{f.views[size_t(d.view)], f.display.x, f.display.y};
        if (!d.text) {
          Placed p;
          const Uint8 a = alpha8(d.sprite.alpha);
          if (a == 0 || !place_sprite(*assets, m, d.sprite, &p)) continue;
          const Art art = sprite_art(d.sprite, p, p.turned() ? 255 : a);
          const bool baked = !art.opaque && !p.turned();  // the alpha is in its pixels already
          const bool copied = art.opaque && a == 255 && !p.turned();
          out.copies.push_back({art.tex, p.rect, p.box, p.centre, p.angle, p.flip, baked ? Uint8(255) : a,
                                copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, copied, m.clip()});
          continue;
        }
        TTF_Font* font = nullptr;
        const rb::TextCall& c = d.label;
        const Uint8 a = alpha8(c.alpha);
        if (a == 0) continue;
        for (const TextLine& l : place_text(*assets, m, c, fonts, &font)) {
          if (l.text.empty()) continue;
          SDL_Texture*& tex = texts[{c.font, l.h, c.colour, a, l.text}];
          const SDL_Color ink{Uint8(c.colour & 0xff), Uint8((c.colour >> 8) & 0xff), Uint8((c.colour >> 16) & 0xff),
                              255};
          if (!tex)
            tex = keep(bake(TTF_RenderUTF8_Blended(font, l.text.c_str(), ink), a), SDL_PIXELFORMAT_ARGB8888,
                       SDL_BLENDMODE_BLEND);
          out.copies.push_back({tex, l.rect, {}, {}, 0, SDL_FLIP_NONE, 255, SDL_BLENDMODE_BLEND, false, m.clip()});
        }
      }
      cull(out);
      frames.push_back(std::move(out));
    }
  }

  // Back to front: whatever a later opaque copy covers whole is not drawn, nor the clear under it.
  void cull(Drawn& f) {
    std::vector<SDL_Rect> covers;
    std::vector<Copy> kept_copies;
    for (auto it = f.copies.rbegin(); it != f.copies.rend(); ++it) {
      SDL_Rect shown;
      const SDL_Rect box = it->angle != 0 || it->flip ? SDL_Rect{int(it->box.x) - 1, int(it->box.y) - 1,
                                                                 int(it->box.w) + 3, int(it->box.h) + 3}
                                                      : it->rect;
      if (!SDL_IntersectRect(&box, &it->clip, &shown)) continue;
      if (std::any_of(covers.begin(), covers.end(), [&](const SDL_Rect& c) { return inside(shown, c); })) continue;
      if (it->opaque) covers.push_back(shown);
      kept_copies.push_back(*it);
    }
    culled += f.copies.size() - kept_copies.size();
    kept += kept_copies.size();
    f.copies.assign(kept_copies.rbegin(), kept_copies.rend());
    f.clear = !std::any_of(covers.begin(), covers.end(), [&](const SDL_Rect& c) { return inside(f.display, c); });
  }

  void draw(size_t i) {
    const Drawn& f = frames[i % frames.size()];
    SDL_RenderSetClipRect(renderer, nullptr);
    if (f.clear) {
      SDL_SetRenderDrawColor(renderer, f.colour & 0xff, (f.colour >> 8) & 0xff, (f.colour >> 16) & 0xff, 255);
      SDL_RenderClear(renderer);
    }
    const SDL_Rect* clip = nullptr;
    for (const Copy& c : f.copies) {
      if (!clip || !SDL_RectEquals(clip, &c.clip)) SDL_RenderSetClipRect(renderer, clip = &c.clip);
      SDL_SetTextureAlphaMod(c.tex, c.a);
      SDL_SetTextureBlendMode(c.tex, c.blend);
      if (c.angle != 0 || c.flip)
        SDL_RenderCopyExF(renderer, c.tex, nullptr, &c.box, c.angle, &c.centre, c.flip);
      else
        SDL_RenderCopy(renderer, c.tex, nullptr, &c.rect);
    }
    bars(f);
    SDL_RenderPresent(renderer);
  }

  // Outside the display: the clear colour, then the backdrop's calls scaled to cover the window.
  void bars(const Drawn& f) {
    const SDL_Rect& d = f.display;
    if (d.w == surface->w && d.h == surface->h) return;
    SDL_RenderFlush(renderer);
    const int w = surface->w, h = surface->h;
    const rb::sdl::Box display{d.x, d.y, d.w, d.h};
    const rb::sdl::Box boxes[4] = {
        {0, 0, w, d.y}, {0, d.y + d.h, w, h - d.y - d.h}, {0, d.y, d.x, d.h}, {d.x + d.w, d.y, w - d.x - d.w, d.h}};
    const double scale = rb::backdrop_scale(d.w, d.h, w, h);
    const Uint32 clear =
        SDL_MapRGBA(surface->format, f.colour & 0xff, (f.colour >> 8) & 0xff, (f.colour >> 16) & 0xff, 255);
    for (const rb::sdl::Box& b : boxes) {
      if (b.empty()) continue;
      SDL_Rect r{b.x, b.y, b.w, b.h};
      SDL_FillRect(surface, &r, clear);
      for (const Bar& bar : f.bars)
        rb::sdl::paint_bar(bar.art, bar.at, bar.mode, bar.alpha, display, b, scale, surface);
    }
  }
};

// ---------------------------------------------------------------- the copy floors

// Each finished frame made beforehand: copied whole and presented (the one-copy floor), or only
// the box of pixels that differ from the frame before, and nothing at all when none do.
struct CopyFloor {
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen
  SDL_Renderer* renderer = nullptr;
  std::vector<SDL_Surface*> pictures;  // until finish
  std::vector<SDL_Texture*> frames;
  std::vector<SDL_Rect> changed;  // w 0: the same picture as the frame before
  int64_t changed_pixels = 0;

  bool open(int w, int h, bool windowed, std::string* why) {
    if (windowed) {
      window = SDL_CreateWindow("floor", 0, 0, w, h, 0);
      renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    } else {
      surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    if (!renderer) *why = SDL_GetError();
    return renderer != nullptr;
  }
  ~CopyFloor() {
    for (SDL_Surface* s : pictures) SDL_FreeSurface(s);
    for (SDL_Texture* t : frames) SDL_DestroyTexture(t);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
  }
  void add(const SDL_Surface* picture) {
    pictures.push_back(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(picture), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  // The textures, and each frame's box of pixels that differ from the one before (the scene repeats).
  void finish() {
    const size_t n = pictures.size();
    for (size_t i = 0; i < n; ++i) {
      SDL_Surface* a = pictures[(i + n - 1) % n];
      SDL_Surface* b = pictures[i];
      int x0 = b->w, y0 = b->h, x1 = -1, y1 = -1;
      for (int y = 0; y < b->h; ++y) {
        const Uint32* ra = static_cast<const Uint32*>(a->pixels) + y * a->pitch / 4;
        const Uint32* rb = static_cast<const Uint32*>(b->pixels) + y * b->pitch / 4;
        for (int x = 0; x < b->w; ++x)
          if ((ra[x] ^ rb[x]) & 0xffffff)
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
      changed.push_back(x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1});
      changed_pixels += int64_t(changed.back().w) * changed.back().h;
      SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, b->w, b->h);
      SDL_UpdateTexture(t, nullptr, b->pixels, b->pitch);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
      frames.push_back(t);
    }
    for (SDL_Surface* s : pictures) SDL_FreeSurface(s);
    pictures.clear();
  }
  void copy(size_t i) {
    SDL_RenderCopy(renderer, frames[i % frames.size()], nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  void copy_changed(size_t i) {
    const SDL_Rect& box = changed[i % changed.size()];
    if (box.w == 0) return;
    SDL_RenderCopy(renderer, frames[i % frames.size()], &box, &box);
    SDL_RenderPresent(renderer);
  }
};

}  // namespace desktop_floors
