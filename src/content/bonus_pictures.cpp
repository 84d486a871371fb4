// bonus_pictures.cpp: bonus question cards; four frames per bonus level, one emoji each.
#include "content/bonus_pictures.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "content/emoji_svg.h"

namespace rebusan {

namespace {

// Frames 0..103: the questions of levels 4 to 129, four per level, in the order of the answer tables.
constexpr const char* kEmoji[] = {
    "1f33e", "1f34c", "1f373", "2614",   // 4
    "270f",  "2615",  "26bd",  "1f426",  // 9
    "1f6c1", "1f34b", "1f6b2", "1f41f",  // 14
    "1f408", "1f96c", "1f3b8", "1f392",  // 19
    "23f0",  "1f95a", "1f7e0", "1f46e",  // 24
    "2601",  "1f9ca", "1f37d", "1f34e",  // 29
    "1f3d6", "1f423", "1f9f9", "1f50c",  // 34
    "1f418", "1f986", "1f36c", "1f68c",  // 39
    "1f333", "1f3eb", "1f364", "1f9e2",  // 44
    "1f9c4", "1f600", "1fa81", "1f6cb",  // 49
    "1f3a3", "2708",  "1f52a", "1f3ca",  // 54
    "1f3e5", "1f404", "2744",  "1f45b",  // 59
    "1f35c", "1f40d", "1f41a", "1f48a",  // 64
    "1f3aa", "1f6cf", "1f35a", "1f6a6",  // 69
    "1f525", "1f412", "1f528", "1f339",  // 74
    "1f3c4", "1f9e6", "1f577", "1f9f8",  // 79
    "1f319", "1f40e", "1f955", "1f48d",  // 84
    "1f388", "1f99c", "1f35f", "1f337",  // 89
    "1f4da", "1f30c", "26fa",  "1f34a",  // 94
    "1f514", "23f3",  "1f90d", "1f4f1",  // 99
    "1f427", "1f33d", "1f526", "1f912",  // 104
    "1f511", "1f993", "1f382", "1f326",  // 109
    "1f349", "1f6a2", "1f3f8", "1f41c",  // 114
    "231b",  "1f334", "1f9fa", "1f422",  // 119
    "1f944", "1f327", "1f4e6", "1f411",  // 124
    "1f6d2", "1fa90", "1f964", "1f393",  // 129
};
constexpr int kAsked = static_cast<int>(std::size(kEmoji));
// Levels 134 to 149 lie past the last level and are never played; their frames show a plain "?".
constexpr const char* kUnused = "2753";

constexpr double kEmojiSize = 190;

}  // namespace

int bonus_picture_frame(int level, int q) {
  if (level < 4 || level > 149 || (level - 4) % 5 != 0 || q < 1 || q > 4) return -1;
  return 4 * ((level - 4) / 5) + (q - 1);
}

std::vector<std::string> bonus_picture_emoji(int frame) {
  if (frame < 0 || frame >= kBonusPictureFrames) return {};
  return {frame < kAsked ? kEmoji[frame] : kUnused};
}

std::string bonus_picture_svg(int frame, const std::string& emoji_dir) {
  const std::vector<std::string> stems = bonus_picture_emoji(frame);
  if (stems.empty()) return "";
  std::string doc, body;
  if (!read_text_file(emoji_dir + "/" + stems[0] + ".svg", &doc) || !svg_body(doc, &body)) return "";

  const CardPalette& p = kCardPalettes[(frame / 4) % std::size(kCardPalettes)];
  const double cx = 270, cy = 146;
  std::ostringstream out;
  // Gradient ends in percentages: SDL_image reads plain fractions as user units.
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"540\" height=\"300\" viewBox=\"0 0 540 300\">"
      << "<defs><linearGradient id=\"card\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
      << "<stop offset=\"0\" stop-color=\"" << p.top << "\"/>"
      << "<stop offset=\"1\" stop-color=\"" << p.bottom << "\"/>"
      << "</linearGradient></defs>"
      << "<rect x=\"8\" y=\"8\" width=\"524\" height=\"284\" rx=\"40\" fill=\"url(#card)\" stroke=\"" << kCardInk
      << "\" stroke-width=\"8\"/>"
      << "<rect x=\"22\" y=\"22\" width=\"496\" height=\"256\" rx=\"28\" fill=\"none\" stroke=\"#ffffff\" "
         "stroke-opacity=\"0.7\" stroke-width=\"4\"/>"
      // A pale disc lifts the emoji off the card; confetti dots keep the corners from looking empty.
      << "<circle cx=\"" << svg_num(cx) << "\" cy=\"" << svg_num(cy)
      << "\" r=\"118\" fill=\"#ffffff\" fill-opacity=\"0.55\"/>"
      << "<circle cx=\"70\" cy=\"64\" r=\"9\" fill=\"#ff8a1f\" fill-opacity=\"0.6\"/>"
      << "<circle cx=\"472\" cy=\"84\" r=\"7\" fill=\"#2f80ed\" fill-opacity=\"0.5\"/>"
      << "<circle cx=\"96\" cy=\"236\" r=\"6\" fill=\"#2eaa4a\" fill-opacity=\"0.5\"/>"
      << "<circle cx=\"452\" cy=\"226\" r=\"10\" fill=\"#e53935\" fill-opacity=\"0.45\"/>"
      << "<ellipse cx=\"" << svg_num(cx) << "\" cy=\"" << svg_num(cy + kEmojiSize * 0.53) << "\" rx=\""
      << svg_num(kEmojiSize * 0.36) << "\" ry=\"" << svg_num(kEmojiSize * 0.05)
      << "\" fill=\"#000000\" fill-opacity=\"0.12\"/>"
      << "<g transform=\"translate(" << svg_num(cx - kEmojiSize / 2) << " " << svg_num(cy - kEmojiSize / 2)
      << ") scale(" << svg_num(kEmojiSize / 36) << ")\">" << body << "</g></svg>";
  return out.str();
}

}  // namespace rebusan
