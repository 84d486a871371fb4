// bonus_pictures.h: the question cards of the bonus rounds, one emoji on a rounded card per question.
#pragma once

#include <string>
#include <vector>

namespace rebusan {

constexpr int kBonusPictureFrames = 120;

// The strip frame of question q (1..4) at bonus level index `level` (4, 9, ..., 149); -1 otherwise.
int bonus_picture_frame(int level, int q);

// SVG document, 540 wide x 300 high: the question card with ONE emoji that fits the question, on a
// rounded card; the game draws the question text itself with its fonts. Emoji are read from
// emoji_dir/<stem>.svg. "" for a frame outside 0..119 or when the emoji file cannot be read.
std::string bonus_picture_svg(int frame, const std::string& emoji_dir);

// The Twemoji stem the card of `frame` uses (one); empty outside 0..119.
std::vector<std::string> bonus_picture_emoji(int frame);

}  // namespace rebusan
