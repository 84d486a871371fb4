// text_measure.cpp: the advance widths of the printable ASCII characters in thousandths of the size, read
// from the faces the game ships (M+ 1 Black, Open Sans Semibold and Regular); any other character counts
// as an M, the widest of them that a text of the game uses.
#include "ui/text_measure.h"

#include <algorithm>

namespace rebusan {

namespace {

// Indexed by character code minus 32, so entry 0 is the space and entry 94 is '~'; 'M' (77) is
// entry 45, here 880. The other two tables must keep this order, as one index serves all three.
constexpr short kMplusBlack[95] = {
    260, 372, 580, 693, 657, 970, 730, 330, 414, 414, 532, 676, 336, 446, 332, 551, 660, 660, 660,
    660, 660, 660, 660, 660, 660, 660, 366, 376, 688, 712, 688, 603, 830, 732, 680, 706, 710, 641,
    645, 761, 730, 342, 600, 732, 634, 880, 740, 820, 664, 818, 714, 666, 668, 728, 712, 968, 712,
    708, 636, 498, 551, 498, 692, 640, 344, 575, 641, 550, 641, 583, 482, 641, 627, 318, 348, 625,
    318, 867, 627, 614, 641, 641, 480, 524, 496, 617, 578, 822, 580, 592, 568, 533, 354, 533, 736,
};
constexpr short kOpenSansSemibold[95] = {
    260, 276, 436, 646, 571, 862, 740, 243, 317, 317, 548, 571, 267, 322, 275, 390, 571, 571, 571,
    571, 571, 571, 571, 571, 571, 571, 275, 278, 571, 571, 571, 453, 898, 661, 660, 634, 734, 558,
    532, 726, 751, 305, 299, 639, 542, 923, 783, 787, 615, 787, 639, 550, 566, 742, 622, 946, 622,
    592, 575, 330, 390, 330, 537, 429, 592, 580, 623, 495, 623, 576, 363, 556, 635, 279, 279, 572,
    279, 956, 635, 611, 623, 623, 431, 487, 393, 635, 535, 817, 551, 536, 478, 386, 551, 371, 571,
};
constexpr short kOpenSansRegular[95] = {
    260, 267, 401, 646, 572, 823, 730, 221, 296, 296, 552, 572, 245, 322, 266, 367, 572, 572, 572,
    572, 572, 572, 572, 572, 572, 572, 266, 266, 572, 572, 572, 429, 899, 633, 648, 631, 729, 556,
    516, 728, 738, 279, 267, 614, 519, 903, 754, 779, 602, 779, 618, 549, 553, 728, 595, 926, 577,
    560, 571, 329, 367, 329, 542, 448, 577, 556, 613, 476, 613, 561, 339, 548, 614, 253, 253, 525,
    253, 930, 614, 604, 613, 613, 408, 477, 353, 614, 501, 778, 524, 504, 468, 379, 551, 379, 572,
};

// Always sets px: a font name the assets don't know measures as size 44 in the M+ table, so text
// still gets a usable width.
const short* face_of(const rb::World& w, const char* font, double* px) {
  const int id = w.assets().font(font);
  *px = id >= 0 ? w.assets().font_def(id).size : 44;
  const std::string file = id >= 0 ? w.assets().font_def(id).file : "";
  // Tested before "OpenSans", because a file name holding both words must get the Semibold widths.
  if (file.find("Semibold") != std::string::npos) return kOpenSansSemibold;
  if (file.find("OpenSans") != std::string::npos) return kOpenSansRegular;
  return kMplusBlack;
}

}  // namespace

// Sums the widths in thousandths, then scales once: "MM" in M+ Black at size 44 and scale 0.5 is
// 1760 / 1000 * 44 * 0.5 = 38.72. An empty line is 0 wide.
double text_width(const rb::World& w, const char* font, std::string_view line, double scale) {
  double px = 0;
  const short* adv = face_of(w, font, &px);
  double units = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and miss
    // the test below.
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (c >= 0x80 && c < 0xC0) continue;  // the rest of a UTF-8 character, counted with its first byte
    units += c >= 32 && c < 127 ? adv[c - 32] : adv['M' - 32];
  }
  return units / 1000 * px * scale;
}

std::vector<std::string> wrap_lines(const rb::World& w, const char* font, std::string_view text, double scale,
                                    double width) {
  std::vector<std::string> lines;
  // The <= lets the pass after a final '#' run, so "a#" gives "a" and an empty line, and an empty
  // text gives one empty line.
  for (size_t from = 0; from <= text.size();) {
    size_t end = text.find('#', from);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view para = text.substr(from, end - from);
    std::string line;
    for (size_t at = 0; at < para.size();) {
      // With no space left, find returns npos and min makes it the paragraph's end; at then passes
      // the end and the loop stops.
      const size_t space = std::min(para.find(' ', at), para.size());
      std::string_view word = para.substr(at, space - at);
      at = space + 1;
      // Runs of spaces and leading spaces give empty words, so they collapse.
      if (word.empty()) continue;
      // A word wider than the line (a link) breaks after a '/', '?' or '.' that still fits.
      while (text_width(w, font, word, scale) > width) {
        size_t cut = std::string_view::npos;
        // Stops short of the last character, so a cut always leaves something and the word shrinks
        // each time round. The last cut that fits wins: in "a/b/c", if "a/b/" fits, "c" remains.
        for (size_t i = 0; i + 1 < word.size(); ++i)
          if ((word[i] == '/' || word[i] == '?' || word[i] == '.') &&
              text_width(w, font, word.substr(0, i + 1), scale) <= width)
            cut = i + 1;
        if (cut == std::string_view::npos) break;
        // Words already gathered go out first, to keep the reading order.
        if (!line.empty()) lines.push_back(line);
        lines.emplace_back(word.substr(0, cut));
        line.clear();
        word.remove_prefix(cut);
      }
      const std::string tried = line.empty() ? std::string(word) : line + " " + std::string(word);
      // The empty check keeps a blank line from going out ahead of a word that is itself too wide.
      if (!line.empty() && text_width(w, font, tried, scale) > width) {
        lines.push_back(line);
        line = std::string(word);
      } else {
        line = tried;
      }
    }
    lines.push_back(line);
    from = end + 1;
  }
  return lines;
}

}  // namespace rebusan
