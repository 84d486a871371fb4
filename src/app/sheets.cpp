// sheets.cpp: the contact sheets, the style sheet and the sound list, for reviewing content.
#include "app/sheets.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "content/bonus_pictures.h"
#include "content/bonus_table.h"
#include "content/level_table.h"
#include "runtime/real.h"

namespace rebusan {

namespace {

constexpr const char* kSample = "Susun hurufnya jadi jawaban!";

class ocontact_sheet : public rb::Entity {
  RB_ENTITY(ocontact_sheet, rb::Entity)
  void on_draw() override {
    rb::World& w = world();
    w.set_font("fen_01");
    w.draw_state().halign = rb::HAlign::Center;
    w.draw_state().valign = rb::VAlign::Middle;
    for (int k = 0; k < kLevelCount; ++k) {
      const double cx = 150 + 300 * (k % 10), cy = 140 + 300 * (k / 10);
      w.draw_sprite("spstrip26", k, cx, cy, 0.3);
      w.draw_text_colour(cx, cy + 118, std::to_string(k + 1) + "  " + kLevels[k].rval, 0x202020, 1, 0.42, 0.42);
    }
  }
};

// Every question card of the bonus rounds at a little over half the size the bonus screen draws it
// on a phone, with its level, question number and the note of what it shows: enough to judge at a
// glance whether a picture fits its question and shows none of its answers.
class obonus_sheet : public rb::Entity {
  RB_ENTITY(obonus_sheet, rb::Entity)
  void on_draw() override {
    rb::World& w = world();
    w.set_font("fen_01");
    w.draw_state().halign = rb::HAlign::Center;
    int cell = 0;
    for (int level = 4; level <= 129; level += 5) {
      for (int q = 1; q <= 4; ++q, ++cell) {
        const double cx = 180 + 360 * (cell % 6), cy = 96 + 210 * (cell / 6);
        w.draw_sprite("spbonus_strip", bonus_picture_frame(level, q), cx, cy, 0.55);
        const std::string head = std::to_string(level) + "/" + std::to_string(q) + "  ";
        w.draw_state().valign = rb::VAlign::Top;
        w.draw_text_colour(cx, cy + 84, head + bonus_picture_note(bonus_picture_frame(level, q)), 0x202020, 1, 0.28,
                           0.28, -1, 340 / 0.28);
      }
    }
  }
};

class ostyle_sheet : public rb::Entity {
  RB_ENTITY(ostyle_sheet, rb::Entity)
  void on_draw() override {
    rb::World& w = world();
    const rb::Assets& a = w.assets();
    w.draw_state().halign = rb::HAlign::Center;
    w.draw_state().valign = rb::VAlign::Middle;
    int cell = 0;
    for (int s = 0; s < a.sprite_count(); ++s) {
      const rb::SpriteDef& def = a.sprite_def(s);
      if (def.name.rfind("spstrip", 0) == 0 || def.name == "spbonus_strip") continue;  // on the contact sheets
      const double fit = std::min({200 / def.width, 170 / def.height, 1.0});
      for (int f = 0; f < def.frames; ++f, ++cell) {
        const double cx = 120 + 240 * (cell % 9), cy = 110 + 250 * (cell / 9);
        // Place the sprite's box in the cell whatever its origin.
        const double x = cx + (def.origin_x - def.width / 2) * fit, y = cy + (def.origin_y - def.height / 2) * fit;
        w.draw_sprite(s, f, x, y, fit, fit);
        w.set_font("fen_01");
        const std::string label = def.frames > 1 ? def.name + " " + std::to_string(f) : def.name;
        w.draw_text_colour(cx, cy + 112, label, 0xffffff, 1, 0.3, 0.3);
      }
    }
    double y = 150 + 250 * ((cell + 8) / 9);
    w.draw_state().halign = rb::HAlign::Left;
    for (int f = 0; f < a.font_count(); ++f) {
      w.draw_state().font = f;
      const rb::FontDef& def = a.font_def(f);
      w.draw_text_colour(40, y, def.name + " (" + rb::real_text(def.size) + "): " + kSample, 0xffffff, 1);
      y += std::max(60.0, def.size * 1.5);
    }
  }
};

// Seconds of sound in a PCM WAV file, or -1 when it cannot be read.
double wav_seconds(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char riff[12];
  if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return -1;
  uint32_t byte_rate = 0;
  for (char head[8]; in.read(head, 8);) {
    const std::string id(head, 4);
    const uint32_t size =
        uint8_t(head[4]) | uint8_t(head[5]) << 8 | uint8_t(head[6]) << 16 | uint32_t(uint8_t(head[7])) << 24;
    if (id == "fmt ") {
      std::string fmt(size, '\0');
      if (!in.read(fmt.data(), size) || size < 12) return -1;
      byte_rate = uint8_t(fmt[8]) | uint8_t(fmt[9]) << 8 | uint8_t(fmt[10]) << 16 | uint32_t(uint8_t(fmt[11])) << 24;
    } else if (id == "data") {
      return byte_rate ? double(size) / byte_rate : -1;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return -1;
}

// Seconds of sound in an Ogg Vorbis file: the last page's sample position over the stream's rate,
// or -1 when it cannot be read.
double ogg_seconds(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const size_t id = bytes.find("\x01vorbis");
  const size_t last = bytes.rfind("OggS");
  if (bytes.rfind("OggS", 0) != 0 || id == std::string::npos || id + 16 > bytes.size() || last + 14 > bytes.size())
    return -1;
  auto le = [&](size_t at, int n) {
    uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | uint8_t(bytes[at + size_t(i)]);
    return v;
  };
  const uint64_t rate = le(id + 12, 4), granule = le(last + 6, 8);
  return rate ? double(granule) / double(rate) : -1;
}

double sound_seconds(const std::string& path) {
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0 ? ogg_seconds(path) : wav_seconds(path);
}

}  // namespace

rb::RoomDef contact_sheet_room() {
  rb::RoomDef room{"contactSheet", 3000, 3000 * rb::kDisplayH / rb::kDisplayW};
  room.background = 0xf2f2f2;
  room.views[0] = rb::View{true, 0, 0, room.width, room.height, 0, 0, rb::kDisplayW, rb::kDisplayH};
  room.place<ocontact_sheet>(0, 0);
  return room;
}

rb::RoomDef bonus_sheet_room() {
  rb::RoomDef room{"bonusSheet", 2160, 2160 * rb::kDisplayH / rb::kDisplayW};
  room.background = 0xf2f2f2;
  room.views[0] = rb::View{true, 0, 0, room.width, room.height, 0, 0, rb::kDisplayW, rb::kDisplayH};
  room.place<obonus_sheet>(0, 0);
  return room;
}

rb::RoomDef style_sheet_room(const rb::Assets&) {
  rb::RoomDef room{"styleSheet", 2160, 3840};
  room.background = 0x5a4a3a;
  room.views[0] = rb::View{true, 0, 0, room.width, room.height, 0, 0, rb::kDisplayW, rb::kDisplayH};
  room.place<ostyle_sheet>(0, 0);
  return room;
}

std::string sound_list(const rb::Assets& assets) {
  std::ostringstream out;
  for (int s = 0; s < assets.sound_count(); ++s) {
    const rb::SoundDef& def = assets.sound_def(s);
    char line[160];
    const double secs = sound_seconds(assets.path(def.file));
    if (secs < 0)
      std::snprintf(line, sizeof line, "%-10s %3d  missing (%s)\n", def.name.c_str(), def.number, def.file.c_str());
    else
      std::snprintf(line, sizeof line, "%-10s %3d  %6.3f s\n", def.name.c_str(), def.number, secs);
    out << line;
  }
  return out.str();
}

}  // namespace rebusan
