// howto_layout.cpp: the lines are broken by the faces' own widths (ui/text_measure.h), so every platform
// draws them alike and nothing stands past its tile's edge.
#include "screens/howto_layout.h"

#include <algorithm>

#include "settings/settings.h"
#include "ui/text_measure.h"

namespace rebusan {

namespace {
constexpr const char* kFont = "font2";
constexpr double kBaseScale = 0.96;  // 42 px of the 44 px face: 14 CSS px on a 360 px wide phone
constexpr double kTileW = 900, kTextPad = 50, kPadV = 20, kGap = 16, kLeast = 150;
constexpr double kLineEm = 1.28;

// The piece with '#' in place of the spaces where its lines break: as long as the piece, so the characters
// typed so far map one to one.
std::string broken(const rb::World& w, std::string piece, double scale, double width) {
  for (char& c : piece)
    if (c == '#') c = ' ';
  size_t at = 0;
  for (const std::string& line : wrap_lines(w, kFont, piece, scale, width)) {
    at = piece.find(line, at);
    if (at == std::string::npos) break;
    at += line.size();
    if (at < piece.size() && piece[at] == ' ') piece[at] = '#';
  }
  return piece;
}
}  // namespace

HowtoLayout howto_layout(const rb::World& w, const std::string& paragraph) {
  HowtoLayout out;
  out.scale = kBaseScale * reading_scale(w);
  const int font = w.assets().font(kFont);
  const double px = font >= 0 ? w.assets().font_def(font).size : 44;
  out.line = kLineEm * px * out.scale;
  out.pad = kPadV;
  out.left = (w.room_width() - kTileW) / 2 + kTextPad;
  const double width = kTileW - 2 * kTextPad;
  double y = kHowtoTop;
  out.pages.emplace_back();
  int piece = 0;
  for (size_t from = 0; from <= paragraph.size(); ++piece) {
    size_t end = paragraph.find('|', from);
    if (end == std::string::npos) end = paragraph.size();
    HowtoTile t;
    t.piece = piece;
    t.from = from;
    t.to = end;
    t.text = broken(w, paragraph.substr(from, end - from), out.scale, width);
    int lines = 1;
    for (char c : t.text) lines += c == '#' ? 1 : 0;
    t.height = std::max(kLeast, lines * out.line + 2 * kPadV);
    if (y + t.height > kHowtoBottom && !out.pages.back().empty()) {
      out.pages.emplace_back();
      y = kHowtoTop;
    }
    t.top = y;
    y += t.height + kGap;
    out.pages.back().push_back(std::move(t));
    from = end + 1;
  }
  return out;
}

}  // namespace rebusan
