// emoji_svg.cpp: small text helpers; the cards themselves are drawn in level_pictures and bonus_pictures.
#include "content/emoji_svg.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace rebusan {

std::string svg_num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

bool read_text_file(const std::string& path, std::string* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool svg_body(const std::string& doc, std::string* body) {
  const size_t root = doc.find("<svg");
  const size_t open_end = root == std::string::npos ? root : doc.find('>', root);
  const size_t close = doc.rfind("</svg>");
  if (open_end == std::string::npos || close == std::string::npos || close < open_end) return false;
  *body = doc.substr(open_end + 1, close - open_end - 1);
  return true;
}

}  // namespace rebusan
