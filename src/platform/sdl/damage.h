// damage.h: the logic of drawing only what changed, apart from SDL: pixel boxes, which of two frames'
// draw operations have no counterpart in the other, and the few boxes of pixels that must be drawn again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace rb::sdl {

// A box of whole pixels; w or h <= 0 is empty.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  int64_t area() const { return empty() ? 0 : int64_t(w) * h; }
  bool operator==(const Box&) const = default;
};

Box intersect(const Box& a, const Box& b);          // empty when they do not meet
Box unite(const Box& a, const Box& b);              // the box around both (an empty one adds nothing)
bool contains(const Box& outer, const Box& inner);  // an empty inner is in anything

// What of a lies outside every box of cover, appended to out as boxes that do not overlap. At most
// max_out boxes come out: past that, the rest of a goes whole (more than the truth, never less).
void subtract(const Box& a, std::span<const Box> cover, std::vector<Box>* out, size_t max_out = 24);

// The boxes of pixels to draw again in one frame, kept few and apart: boxes that overlap, or whose
// box around both wastes little, become that box.
class DamageList {
 public:
  void clear() { boxes_.clear(); }
  void add(const Box& b) {
    if (!b.empty()) boxes_.push_back(b);
  }
  // Clips to bounds and merges, until no two boxes overlap and there are at most max_boxes.
  void finish(const Box& bounds, size_t max_boxes = 12);
  const std::vector<Box>& boxes() const { return boxes_; }
  bool empty() const { return boxes_.empty(); }
  int64_t area() const;

 private:
  std::vector<Box> boxes_;
};

// Matches two lists in order, as a common subsequence, and marks the old entries and the new ones
// left without a counterpart. Matched entries keep their order, so a pixel that no marked entry
// touches is painted by the same entries in the same order in both frames: it need not be drawn
// again. A moved or changed entry is marked in both lists, a dropped one in the old, an added one
// in the new. same(i, j): old entry i and new entry j draw the same.
template <class Same>
void diff_lists(size_t n_old, size_t n_new, Same same, std::vector<uint8_t>* old_gone, std::vector<uint8_t>* new_come,
                size_t window = 16) {
  old_gone->assign(n_old, 0);
  new_come->assign(n_new, 0);
  size_t i = 0, j = 0;
  while (i < n_old && j < n_new) {
    if (same(i, j)) {
      ++i, ++j;
      continue;
    }
    // The nearer of: old entries dropped before new j, or new entries added before old i.
    size_t skip_old = 0, skip_new = 0;
    for (size_t k = i + 1; k < n_old && k <= i + window; ++k)
      if (same(k, j)) {
        skip_old = k - i;
        break;
      }
    for (size_t k = j + 1; k < n_new && k <= j + window; ++k)
      if (same(i, k)) {
        skip_new = k - j;
        break;
      }
    if (skip_old && (!skip_new || skip_old <= skip_new)) {
      for (; skip_old > 0; --skip_old) (*old_gone)[i++] = 1;
    } else if (skip_new) {
      for (; skip_new > 0; --skip_new) (*new_come)[j++] = 1;
    } else {
      (*old_gone)[i++] = 1;  // changed in place
      (*new_come)[j++] = 1;
    }
  }
  for (; i < n_old; ++i) (*old_gone)[i] = 1;
  for (; j < n_new; ++j) (*new_come)[j] = 1;
}

}  // namespace rb::sdl
