// bonus_pictures.h: the question cards of the bonus rounds: an emoji picture of the question's theme.
#pragma once

#include <string>
#include <vector>

namespace rebusan {

constexpr int kBonusPictureFrames = 120;

// The strip frame of question q (1..4) at bonus level index `level` (4, 9, ..., 149); -1 otherwise.
int bonus_picture_frame(int level, int q);

// SVG document, 540 wide x 300 high: the question card with the picture of the question's theme (one
// emoji, or one emoji repeated into a scene such as a rice field), on a rounded card; the game draws
// the question text itself with its fonts. Emoji are read from emoji_dir/<stem>.svg. "" for a frame
// outside 0..119 or when the emoji file cannot be read.
std::string bonus_picture_svg(int frame, const std::string& emoji_dir);

// The Twemoji stems the card of `frame` uses, each once; empty outside 0..119.
std::vector<std::string> bonus_picture_emoji(int frame);

// What the card of `frame` shows, in a few Indonesian words, so that the picture can be held against
// the question's answers (a picture shows the theme, never an answer); "" outside 0..119.
std::string bonus_picture_note(int frame);

}  // namespace rebusan
