// damage.cpp: pixel boxes, cut and merged.
#include "platform/sdl/damage.h"

#include <algorithm>

namespace rb::sdl {

Box intersect(const Box& a, const Box& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

Box unite(const Box& a, const Box& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.right(), b.right()) - x0, std::max(a.bottom(), b.bottom()) - y0};
}

bool contains(const Box& outer, const Box& inner) {
  return inner.empty() || (!outer.empty() && inner.x >= outer.x && inner.y >= outer.y &&
                           inner.right() <= outer.right() && inner.bottom() <= outer.bottom());
}

void subtract(const Box& a, std::span<const Box> cover, std::vector<Box>* out, size_t max_out) {
  const size_t start = out->size();
  if (a.empty()) return;
  out->push_back(a);
  for (const Box& c : cover) {
    if (out->size() - start > max_out) return;  // enough pieces: the rest stays whole
    for (size_t k = start; k < out->size();) {
      const Box r = (*out)[k];
      const Box cut = intersect(r, c);
      if (cut.empty()) {
        ++k;
        continue;
      }
      // r less cut: the band above, the band below, and the two sides between them.
      (*out)[k] = out->back();
      out->pop_back();
      const Box parts[4] = {{r.x, r.y, r.w, cut.y - r.y},
                            {r.x, cut.bottom(), r.w, r.bottom() - cut.bottom()},
                            {r.x, cut.y, cut.x - r.x, cut.h},
                            {cut.right(), cut.y, r.right() - cut.right(), cut.h}};
      for (const Box& p : parts)
        if (!p.empty()) out->push_back(p);
      // The parts lie outside c; those pushed behind k are looked at again and pass.
    }
  }
}

void DamageList::finish(const Box& bounds, size_t max_boxes) {
  size_t n = 0;
  for (const Box& b : boxes_)
    if (const Box c = intersect(b, bounds); !c.empty()) boxes_[n++] = c;
  boxes_.resize(n);
  // Merge what overlaps or lies close (the box around both costs little more than the two).
  constexpr int64_t kSlack = 4096;  // pixels
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < boxes_.size() && !merged; ++i)
      for (size_t j = i + 1; j < boxes_.size(); ++j) {
        const Box u = unite(boxes_[i], boxes_[j]);
        if (!intersect(boxes_[i], boxes_[j]).empty() || u.area() <= boxes_[i].area() + boxes_[j].area() + kSlack) {
          boxes_[i] = u;
          boxes_.erase(boxes_.begin() + std::ptrdiff_t(j));
          merged = true;
          break;
        }
      }
  }
  // Too many left: join the pair that wastes least, and again, so one frame never walks a long list.
  while (boxes_.size() > max_boxes) {
    size_t bi = 0, bj = 1;
    int64_t best = INT64_MAX;
    for (size_t i = 0; i < boxes_.size(); ++i)
      for (size_t j = i + 1; j < boxes_.size(); ++j) {
        const int64_t waste = unite(boxes_[i], boxes_[j]).area() - boxes_[i].area() - boxes_[j].area();
        if (waste < best) best = waste, bi = i, bj = j;
      }
    boxes_[bi] = unite(boxes_[bi], boxes_[bj]);
    boxes_.erase(boxes_.begin() + std::ptrdiff_t(bj));
    // The joined box may now overlap others: take them in too.
    for (size_t k = 0; k < boxes_.size();) {
      if (k != bi && !intersect(boxes_[k], boxes_[bi]).empty()) {
        boxes_[bi] = unite(boxes_[bi], boxes_[k]);
        boxes_.erase(boxes_.begin() + std::ptrdiff_t(k));
        if (k < bi) --bi;
        k = 0;
      } else {
        ++k;
      }
    }
  }
}

int64_t DamageList::area() const {
  int64_t a = 0;
  for (const Box& b : boxes_) a += b.area();
  return a;
}

}  // namespace rb::sdl
