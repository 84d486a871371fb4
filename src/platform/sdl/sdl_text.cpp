// sdl_text.cpp: text on the desktop: TTF lines wrapped between words, rasterised in their colour.
#include <cmath>

#include "platform/sdl/sdl_internal.h"

namespace rb {

using namespace sdl;

std::vector<std::string> wrap_lines(TTF_Font* font, const std::string& text, int wrap) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    const std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (wrap < 0) {
      lines.push_back(para);
    } else {
      std::string line;
      size_t pos = 0;
      while (pos <= para.size()) {
        size_t sp = para.find(' ', pos);
        if (sp == std::string::npos) sp = para.size();
        const std::string word = para.substr(pos, sp - pos);
        const std::string wider = line.empty() ? word : line + " " + word;
        int w = 0, h = 0;
        ttf_lib()->SizeUTF8(font, wider.c_str(), &w, &h);
        if (!line.empty() && w > wrap) {
          lines.push_back(line);
          line = word;
        } else {
          line = wider;
        }
        pos = sp + 1;
      }
      lines.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

const SdlPlatform::TextBlock* SdlPlatform::text_block(const TextCall& c, double font_size, double* raster_per_room) {
  const int px = std::max(1, int(std::lround(font_size * view_.port_h / view_.room_h * raster_scale_)));
  const double k = px / font_size;
  *raster_per_room = k;
  TextKey key{c.font,
              px,
              c.wrap_w >= 0 ? int(std::lround(c.wrap_w * k)) : -1,
              c.line_sep >= 0 ? int(std::lround(c.line_sep * k)) : -1,
              c.colour & 0xffffff,
              c.halign,
              c.text};
  if (TextBlock* hit = caches_->texts.find(key)) {
    hit->last_used = frames_drawn_;
    return hit;
  }
  TTF_Font* f = font_face(c.font, px);
  if (!f) return nullptr;
  TextBlock block;
  block.last_used = frames_drawn_;
  const TtfLib& ttf = *ttf_lib();
  block.skip = key.skip >= 0 ? key.skip : ttf.FontLineSkip(f);
  const int height = ttf.FontHeight(f);
  size_t cost = 64;
  for (const std::string& text : wrap_lines(f, c.text, key.wrap)) {
    TextBlock::Line line;
    line.h = height;
    const SDL_Color ink{Uint8(c.colour & 0xff), Uint8((c.colour >> 8) & 0xff), Uint8((c.colour >> 16) & 0xff), 255};
    if (SDL_Surface* s = text.empty() ? nullptr : ttf.RenderUTF8_Blended(f, text.c_str(), ink)) {
      line.w = s->w, line.h = s->h;
      cost += size_t(s->w) * size_t(s->h) * 4;
      line.raster = Raster::make(s, next_serial());
    }
    block.w = std::max(block.w, line.w);
    block.lines.push_back(std::move(line));
  }
  for (auto& line : block.lines)
    line.x = c.halign == HAlign::Left ? 0 : c.halign == HAlign::Center ? (block.w - line.w) / 2 : block.w - line.w;
  block.h = int(block.lines.size() - 1) * block.skip + height;
  return &caches_->texts.put(key, std::move(block), cost);
}

// SDL_ttf opens with the first text, so a first frame without text goes out before it.
bool SdlPlatform::ensure_ttf() {
  if (ttf_ready_ || ttf_failed_) return ttf_ready_;
  std::string why;
  const TtfLib* ttf = ttf_lib(&why);
  if (!ttf || ttf->Init() != 0) {
    ttf_failed_ = true;
    warn_once("no text: " + (ttf ? std::string(SDL_GetError()) : why));
    return false;
  }
  return ttf_ready_ = true;
}

TTF_Font* SdlPlatform::font_face(int font, int px) {
  if (!ensure_ttf()) return nullptr;
  const std::string file = opt_.assets->path(opt_.assets->font_def(font).file);
  auto [it, made] = caches_->faces.try_emplace(file);
  Caches::Face& face = it->second;
  if (made) {
    face.font.reset(ttf_lib()->OpenFont(file.c_str(), px));
    face.px = px;
    if (!face.font) warn_once("cannot open font " + file);
  }
  if (face.font && face.px != px && ttf_lib()->SetFontSize(face.font.get(), px) == 0) face.px = px;
  return face.font && face.px == px ? face.font.get() : nullptr;
}

void SdlPlatform::draw_text(const TextCall& c) {
  if (c.font < 0 || c.font >= opt_.assets->font_count()) return;
  draw_text_sized(c, opt_.assets->font_def(c.font).size);
}

void SdlPlatform::draw_text_sized(const TextCall& c, double font_size) {
  if (!frame_ || c.text.empty() || c.alpha <= 0 || font_size <= 0) return;
  double k = 1;
  const TextBlock* block = text_block(c, font_size, &k);
  if (!block) return;
  double ax, ay;
  view_to_output(c.x, c.y, &ax, &ay);
  const double fx = view_.port_w / view_.room_w * box_.scale * c.xscale / k;  // output pixels per raster pixel
  const double fy = view_.port_h / view_.room_h * box_.scale * c.yscale / k;
  const double bx = c.halign == HAlign::Left ? 0 : c.halign == HAlign::Center ? -block->w / 2.0 : -block->w;
  const double by = c.valign == VAlign::Top ? 0 : -block->h / 2.0;
  const Uint8 alpha = Uint8(std::lround(std::min(1.0, c.alpha) * 255));
  if (alpha == 0) return;
  const int flip = (fx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (fy < 0 ? SDL_FLIP_VERTICAL : 0);
  for (size_t i = 0; i < block->lines.size(); ++i) {
    const TextBlock::Line& line = block->lines[i];
    if (!line.raster) continue;
    const double x0 = ax + (bx + line.x) * fx, y0 = ay + (by + double(i) * block->skip) * fy;
    const double w = line.w * fx, h = line.h * fy;
    if (!flip) {
      push_copy(line.raster.get(), snapped_rect(x0, y0, w, h, line.w, line.h), alpha, false);
      continue;
    }
    Op op;
    op.key.kind = Op::Turned;
    op.key.serial = line.raster->serial();
    op.key.fx = float(w < 0 ? x0 + w : x0), op.key.fy = float(h < 0 ? y0 + h : y0);
    op.key.fw = float(std::fabs(w)), op.key.fh = float(std::fabs(h));
    op.key.cx = op.key.fw / 2, op.key.cy = op.key.fh / 2;
    op.key.flip = Uint8(flip);
    op.key.alpha = alpha;
    op.raster = line.raster.get();
    push_op(op);
  }
}

}  // namespace rb
