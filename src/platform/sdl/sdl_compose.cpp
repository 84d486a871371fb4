// sdl_compose.cpp: the compositor: a frame's draw operations onto the window's pixels, drawing only
// the boxes that changed since the last frame, each operation only where no opaque one hides it.
#include <cmath>
#include <numbers>

#include "platform/sdl/blit.h"
#include "platform/sdl/sdl_internal.h"
#include "runtime/backdrop.h"

namespace rb::sdl {

// ---------------------------------------------------------------- operations

void Op::seal() {
  uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a over the key's bytes
  const auto* bytes = reinterpret_cast<const unsigned char*>(&key);
  for (size_t i = 0; i < sizeof key; ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
  hash = h;
  const Box c = clip();
  opaque = {};
  if (key.kind == Fill) {
    bounds = intersect({key.x, key.y, key.w, key.h}, c);
    if (key.mode == Opaque) opaque = bounds;
    return;
  }
  if (key.kind == Copy) {
    const Shape& s = raster->shape();
    bounds = intersect({key.x + s.visible.x, key.y + s.visible.y, s.visible.w, s.visible.h}, c);
    if (key.mode == Opaque)
      opaque = intersect({key.x, key.y, key.w, key.h}, c);
    else if (key.mode == Blend && key.alpha == 255 && !s.core.empty())
      opaque = intersect({key.x + s.core.x, key.y + s.core.y, s.core.w, s.core.h}, c);
    return;
  }
  // Turned about (cx, cy) of the box, clockwise on the screen; the box around the turned corners.
  const double a = key.angle * std::numbers::pi / 180, ca = std::cos(a), sa = std::sin(a);
  const double px = key.fx + key.cx, py = key.fy + key.cy;
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (int i = 0; i < 4; ++i) {
    const double dx = (i & 1 ? key.fw : 0) - key.cx, dy = (i & 2 ? key.fh : 0) - key.cy;
    const double x = px + ca * dx - sa * dy, y = py + sa * dx + ca * dy;
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  const int bx = int(std::floor(x0)) - 2, by = int(std::floor(y0)) - 2;  // SDL rounds its turned box its own way
  bounds = intersect({bx, by, int(std::ceil(x1)) + 2 - bx, int(std::ceil(y1)) + 2 - by}, c);
}

// ---------------------------------------------------------------- the compositor

bool Composer::set_target(SDL_Surface* target, const Box& display) {
  if (target == target_ && display == display_ && target_renderer_) return true;
  target_ = target;
  display_ = display;
  whole_ = true;
  layer_ok_ = false;
  layer_renderer_.reset();
  layer_.reset();
  target_renderer_.reset(target ? SDL_CreateSoftwareRenderer(target) : nullptr);
  return target_renderer_ != nullptr;
}

void Composer::mark(std::span<const Op> was, std::span<const Op> now, DamageList* into) {
  diff_lists(
      was.size(), now.size(),
      [&](size_t i, size_t j) { return was[i].hash == now[j].hash && was[i].key == now[j].key; }, &gone_, &come_);
  for (size_t i = 0; i < was.size(); ++i)
    if (gone_[i]) into->add(was[i].bounds);
  for (size_t j = 0; j < now.size(); ++j)
    if (come_[j]) into->add(now[j].bounds);
}

bool Composer::same_backdrop(const std::vector<Op>& ops) const {
  if (backdrop_.size() != last_backdrop_.size()) return false;
  for (size_t i = 0; i < backdrop_.size(); ++i)
    if (!(ops[backdrop_[i]].key == last_backdrop_[i])) return false;
  return true;
}

namespace {

// Opaque art at full alpha: a background. Its raster may be soft along a seam or at an edge that
// falls between pixels; what counts is that it has no holes.
bool solid(const Op& op) {
  if (op.key.kind == Op::Fill) return op.key.alpha == 255;
  return op.key.kind == Op::Copy && op.key.alpha == 255 && op.raster->shape().min_alpha >= 128;
}

// The layer's operations: those up to a translucent one that covers the display, when more follow.
size_t layer_split(const std::vector<Op>& ops) {
  for (size_t i = ops.size(); i-- > 1;)
    if (ops[i].covers && !solid(ops[i])) return i + 1 < ops.size() ? i + 1 : 0;
  return 0;
}

void choose(const std::vector<Op>& ops, std::vector<size_t>* out) {
  static thread_local std::vector<BackdropCandidate> calls;
  calls.resize(ops.size());
  for (size_t i = 0; i < ops.size(); ++i) calls[i] = {ops[i].covers, solid(ops[i])};
  choose_backdrop(calls, out);
}

}  // namespace

bool Composer::compose(std::vector<Op>& ops, uint32_t clear, DamageList* changed) {
  changed->clear();
  if (!target_) return false;
  clear_ = clear;
  const size_t split = layer_split(ops);
  const bool whole = whole_ || clear != last_clear_;
  damage_.clear();
  base_damage_.clear();
  bool layered = false;
  if (whole) {
    damage_.add(display_);
    layer_ok_ = false;
  } else if (split && layer_ok_) {
    // The layer is mended where its own operations changed; the picture where either part did.
    mark({last_.data(), last_split_}, {ops.data(), split}, &base_damage_);
    base_damage_.finish(display_);
    layered = base_damage_.area() * 2 <= display_.area();
    if (layered) {
      mark({last_.data() + last_split_, last_.size() - last_split_}, {ops.data() + split, ops.size() - split},
           &damage_);
      for (const Box& b : base_damage_.boxes()) damage_.add(b);
    }
  }
  if (!whole && !layered) {
    mark(last_, ops, &damage_);
    layer_ok_ = false;
    // Once the part under the overlay stands still for a frame, it becomes the layer.
    if (split && split == last_split_) {
      base_damage_.clear();
      mark({last_.data(), last_split_}, {ops.data(), split}, &base_damage_);
      if (base_damage_.empty()) {
        if (!layer_) {
          layer_.reset(SDL_CreateRGBSurfaceWithFormat(0, target_->w, target_->h, 32, target_->format->format));
          if (layer_) {
            SDL_SetSurfaceBlendMode(layer_.get(), SDL_BLENDMODE_NONE);
            layer_renderer_.reset(SDL_CreateSoftwareRenderer(layer_.get()));
          }
        }
        if (layer_ && layer_renderer_) {
          paint({ops.data(), split}, display_, layer_.get(), layer_renderer_.get(), nullptr);
          layer_ok_ = true;
        }
      }
    }
  }
  if (!layer_ok_) {  // a layer costs 4 bytes a pixel: only while it serves
    layer_renderer_.reset();
    layer_.reset();
  }
  damage_.finish(display_);
  choose(ops, &backdrop_);
  const bool bars = whole || !same_backdrop(ops);
  const bool drawn = !damage_.empty() || bars;
  if (layered) {
    for (const Box& b : base_damage_.boxes())
      paint({ops.data(), split}, b, layer_.get(), layer_renderer_.get(), nullptr);
    for (const Box& b : damage_.boxes())
      paint({ops.data() + split, ops.size() - split}, b, target_, target_renderer_.get(), layer_.get());
  } else {
    for (const Box& b : damage_.boxes()) paint(ops, b, target_, target_renderer_.get(), nullptr);
  }
  for (const Box& b : damage_.boxes()) changed->add(b);
  if (bars) {
    paint_bars(ops, backdrop_, target_, target_renderer_.get());
    last_backdrop_.clear();
    for (size_t i : backdrop_) last_backdrop_.push_back(ops[i].key);
    const Box all{0, 0, target_->w, target_->h};
    if (!(display_ == all)) {
      changed->add({0, 0, all.w, display_.y});
      changed->add({0, display_.bottom(), all.w, all.h - display_.bottom()});
      changed->add({0, display_.y, display_.x, display_.h});
      changed->add({display_.right(), display_.y, all.w - display_.right(), display_.h});
    }
  }
  whole_ = false;
  last_clear_ = clear;
  last_split_ = split;
  std::swap(last_, ops);
  return drawn;
}

// Back to front, each operation gets the pieces of the box that no opaque operation above it covers,
// and what none covers shows what lies under (the layer, or the clear colour). Then the operations
// draw in their order, each in its pieces, which never overlap: nothing is blended twice.
void Composer::paint(std::span<Op> ops, const Box& box, SDL_Surface* dst, SDL_Renderer* r, SDL_Surface* under) {
  cover_.clear();
  pieces_.clear();
  spans_.assign(ops.size(), {0, 0});
  for (size_t i = ops.size(); i-- > 0;) {
    const Box b = intersect(ops[i].bounds, box);
    if (b.empty()) continue;
    const size_t start = pieces_.size();
    subtract(b, cover_, &pieces_);
    spans_[i] = {uint32_t(start), uint32_t(pieces_.size() - start)};
    if (const Box o = intersect(ops[i].opaque, box); !o.empty()) cover_.push_back(o);
  }
  const size_t start = pieces_.size();
  subtract(box, cover_, &pieces_);
  const Uint32 clear = SDL_MapRGBA(dst->format, clear_ & 0xff, (clear_ >> 8) & 0xff, (clear_ >> 16) & 0xff, 255);
  for (size_t k = start; k < pieces_.size(); ++k) {
    SDL_Rect rect = rect_of(pieces_[k]);
    if (under) {
      SDL_Rect from = rect;
      SDL_LowerBlit(under, &from, dst, &rect);
    } else {
      SDL_FillRect(dst, &rect, clear);
    }
  }
  pieces_.resize(start);
  for (size_t i = 0; i < ops.size(); ++i)
    for (uint32_t k = spans_[i].first; k < spans_[i].first + spans_[i].second; ++k) draw(ops[i], pieces_[k], dst, r);
}

// Turned copies are rare (a shake): SDL turns them, from a texture made for the draw, scaled about
// (cx, cy) when a bar carries them.
static void draw_turned(Raster& ra, const Op::Key& k, const SDL_Rect& clip, double cx, double cy, double scale,
                        SDL_Surface* dst, SDL_Renderer* r) {
  TexturePtr tex(SDL_CreateTextureFromSurface(r, ra.blended()));
  if (!tex) return;
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(tex.get(), k.alpha);
  SDL_RenderSetClipRect(r, &clip);
  const SDL_FRect box{float(cx + (k.fx - cx) * scale), float(cy + (k.fy - cy) * scale), float(k.fw * scale),
                      float(k.fh * scale)};
  const SDL_FPoint centre{float(k.cx * scale), float(k.cy * scale)};
  SDL_RenderCopyExF(r, tex.get(), nullptr, &box, k.angle, &centre, SDL_RendererFlip(k.flip));
  SDL_RenderFlush(r);
  SDL_SetClipRect(dst, nullptr);
}

void Composer::draw(Op& op, const Box& clip, SDL_Surface* dst, SDL_Renderer* r) {
  const Op::Key& k = op.key;
  if (k.kind == Op::Fill) {
    const SDL_Rect rect{k.x, k.y, k.w, k.h};
    if (k.mode == Op::Opaque) {
      SDL_Rect cut = rect_of(intersect(box_of(rect), clip));
      SDL_FillRect(dst, &cut, SDL_MapRGBA(dst->format, k.colour >> 16, (k.colour >> 8) & 0xff, k.colour & 0xff, 255));
      return;
    }
    const SDL_Rect c = rect_of(clip);
    SDL_RenderSetClipRect(r, &c);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, k.colour >> 16, (k.colour >> 8) & 0xff, k.colour & 0xff, k.alpha);
    SDL_RenderFillRect(r, &rect);
    SDL_RenderFlush(r);
    SDL_SetClipRect(dst, nullptr);  // the renderer leaves its clip on the surface; fills heed it
    return;
  }
  Raster& ra = *op.raster;
  if (k.kind == Op::Turned) {
    draw_turned(ra, k, rect_of(clip), 0, 0, 1, dst, r);
    return;
  }
  // Copies and full-alpha blends take the fast blits where they paint what SDL would.
  const bool fast = fast_blits(dst->format);
  enum Way { Sdl, Copy, Blend };
  auto blit = [&](SDL_Surface* src, const Box& part, Way way) {  // part in the raster's pixels
    const Box d = intersect({k.x + part.x, k.y + part.y, part.w, part.h}, clip);
    if (d.empty()) return;
    SDL_Rect from{d.x - k.x, d.y - k.y, d.w, d.h}, to = rect_of(d);
    if (fast && way == Copy)
      copy_argb(ra.blended(), from, dst, to);
    else if (fast && way == Blend)
      blend_argb(ra.blended(), from, dst, to);
    else
      SDL_LowerBlit(src, &from, dst, &to);
  };
  const Shape& s = ra.shape();
  if (k.mode == Op::Opaque) {
    blit(ra.copied(), {0, 0, ra.w(), ra.h()}, Copy);
  } else if (k.mode == Op::Constant) {
    SDL_SetSurfaceAlphaMod(ra.constant(), k.alpha);
    blit(ra.constant(), s.visible, Sdl);
  } else if (k.alpha == 255) {
    SDL_SetSurfaceAlphaMod(ra.blended(), 255);
    if (s.core.empty()) {
      blit(ra.blended(), s.visible, Blend);
      return;
    }
    blit(ra.copied(), s.core, Copy);
    const Box v = s.visible, c = s.core;
    const Box rest[4] = {{v.x, v.y, v.w, c.y - v.y},
                         {v.x, c.bottom(), v.w, v.bottom() - c.bottom()},
                         {v.x, c.y, c.x - v.x, c.h},
                         {c.right(), c.y, v.right() - c.right(), c.h}};
    for (const Box& part : rest)
      if (!part.empty()) blit(ra.blended(), part, Blend);
  } else {
    SDL_SetSurfaceAlphaMod(ra.blended(), k.alpha);
    blit(ra.blended(), s.visible, Sdl);
  }
}

// ---------------------------------------------------------------- the bars

// Outside the display the backdrop goes on: each backdrop operation scaled about the display's
// centre until the display covers the window, in draw order; the clear colour when there is none.
void Composer::paint_bars(std::span<Op> ops, const std::vector<size_t>& backdrop, SDL_Surface* dst, SDL_Renderer* r) {
  const Box all{0, 0, dst->w, dst->h}, d = display_;
  if (d == all) return;
  const Box bars[4] = {{0, 0, all.w, d.y},
                       {0, d.bottom(), all.w, all.h - d.bottom()},
                       {0, d.y, d.x, d.h},
                       {d.right(), d.y, all.w - d.right(), d.h}};
  const double scale = backdrop_scale(d.w, d.h, all.w, all.h);
  const Uint32 clear = SDL_MapRGBA(dst->format, clear_ & 0xff, (clear_ >> 8) & 0xff, (clear_ >> 16) & 0xff, 255);
  for (const Box& b : bars) {
    if (b.empty()) continue;
    SDL_Rect rect = rect_of(b);
    SDL_FillRect(dst, &rect, clear);  // under a background soft at a seam, too
    for (size_t i : backdrop) bar(ops[i], b, scale, dst, r);
  }
}

void Composer::bar(Op& op, const Box& b, double scale, SDL_Surface* dst, SDL_Renderer* r) {
  const Op::Key& k = op.key;
  const double cx = display_.x + display_.w / 2.0, cy = display_.y + display_.h / 2.0;
  const SDL_Rect clip = rect_of(b);
  if (k.kind == Op::Fill) {
    const Box scaled{int(std::floor(cx + (k.x - cx) * scale)), int(std::floor(cy + (k.y - cy) * scale)),
                     int(std::ceil(k.w * scale)) + 1, int(std::ceil(k.h * scale)) + 1};
    Op cut = op;  // the fill grown with the backdrop, then cut to the bar
    cut.key.x = scaled.x, cut.key.y = scaled.y, cut.key.w = scaled.w, cut.key.h = scaled.h;
    draw(cut, b, dst, r);
    return;
  }
  Raster& ra = *op.raster;
  if (k.kind == Op::Turned) {
    draw_turned(ra, k, clip, cx, cy, scale, dst, r);
    return;
  }
  paint_bar(ra.blended(), {k.x, k.y, ra.w(), ra.h()}, k.mode, k.alpha, display_, b, scale, dst);
}

// The part of the art that lands on the bar is stretched on its own: never the whole scaled picture.
void paint_bar(SDL_Surface* art, const Box& at, uint8_t mode, uint8_t alpha, const Box& display, const Box& bar,
               double scale, SDL_Surface* dst) {
  const double cx = display.x + display.w / 2.0, cy = display.y + display.h / 2.0;
  const double sx = cx + (at.x - cx) * scale, sy = cy + (at.y - cy) * scale;
  const int u0 = std::max(0, int(std::floor((bar.x - sx) / scale)) - 1);
  const int v0 = std::max(0, int(std::floor((bar.y - sy) / scale)) - 1);
  const int u1 = std::min(art->w, int(std::ceil((bar.right() - sx) / scale)) + 1);
  const int v1 = std::min(art->h, int(std::ceil((bar.bottom() - sy) / scale)) + 1);
  if (u1 <= u0 || v1 <= v0) return;
  const int x0 = int(std::lround(sx + u0 * scale)), y0 = int(std::lround(sy + v0 * scale));
  const int x1 = int(std::lround(sx + u1 * scale)), y1 = int(std::lround(sy + v1 * scale));
  SurfacePtr part(SDL_CreateRGBSurfaceWithFormat(0, x1 - x0, y1 - y0, 32, kPictureFormat));
  if (!part) return;
  SDL_Rect from{u0, v0, u1 - u0, v1 - v0};
  if (SDL_SoftStretchLinear(art, &from, part.get(), nullptr) != 0) return;
  SurfacePtr flat;
  SDL_Surface* src = part.get();
  if (mode == Op::Opaque) {
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
  } else if (mode == Op::Constant) {
    flat.reset(SDL_CreateRGBSurfaceWithFormatFrom(src->pixels, src->w, src->h, 32, src->pitch, kOpaqueFormat));
    if (!flat) return;
    src = flat.get();
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(src, alpha);
  } else {
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(src, alpha);
  }
  const SDL_Rect clip = rect_of(bar);
  SDL_SetClipRect(dst, &clip);
  SDL_Rect to{x0, y0, x1 - x0, y1 - y0};
  SDL_BlitSurface(src, nullptr, dst, &to);
  SDL_SetClipRect(dst, nullptr);
}

// ---------------------------------------------------------------- the check

bool Composer::verify() {
  if (!target_) return true;
  SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, target_->w, target_->h, 32, target_->format->format));
  RendererPtr r(whole ? SDL_CreateSoftwareRenderer(whole.get()) : nullptr);
  if (!r) return true;
  std::vector<size_t> backdrop;
  choose(last_, &backdrop);
  paint(last_, display_, whole.get(), r.get(), nullptr);
  paint_bars(last_, backdrop, whole.get(), r.get());
  for (int y = 0; y < target_->h; ++y) {
    const Uint32* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target_->pixels) + y * target_->pitch);
    const Uint32* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(whole->pixels) + y * whole->pitch);
    for (int x = 0; x < target_->w; ++x)
      if ((a[x] ^ b[x]) & ~target_->format->Amask) return false;
  }
  return true;
}

}  // namespace rb::sdl
