// overlay_keys.h: the keys while a platform's own layer (a player message, the house advert's card) lies
// over the game. The layer takes them: the back key, Enter and Space close it (a message's OK), the rest
// do nothing, and the game sees neither the press nor its release. A key the game saw go down still
// gets its release, so no key stays held for ever.
#pragma once

#include <algorithm>
#include <vector>

namespace rb {

class OverlayKeys {
 public:
  enum class Act { Game, Close, Swallow };  // hand the edge to the game; close the layer on top; drop it

  Act edge(int key, bool down, bool layer_open) {
    if (down) {
      if (!layer_open) return Act::Game;
      if (std::find(taken_.begin(), taken_.end(), key) == taken_.end()) taken_.push_back(key);
      return key == kBack || key == kEnter || key == kSpace ? Act::Close : Act::Swallow;
    }
    const auto it = std::find(taken_.begin(), taken_.end(), key);
    if (it == taken_.end()) return Act::Game;
    taken_.erase(it);
    return Act::Swallow;
  }

 private:
  static constexpr int kBack = 8, kEnter = 13, kSpace = 32;
  std::vector<int> taken_;  // keys that went down on the layer: their releases are the layer's too
};

}  // namespace rb
