// assets.h: the catalogue of sprites, fonts and sounds, loaded once and shared read-only by worlds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rb {

struct SpriteDef {
  std::string name;
  int frames = 1;
  double width = 0, height = 0;       // logical pixels, from the SVG's width and height
  double origin_x = 0, origin_y = 0;  // the point placed at the entity's position
  // Where frame k comes from: an SVG file below the asset folder, or SVG text made on demand
  // (the level pictures are composed from emoji when first drawn).
  std::vector<std::string> files;
  std::function<std::string(int frame)> make_svg;
};

struct FontDef {
  std::string name;
  std::string file;  // TTF/OTF path, absolute or below the asset folder
  double size = 32;  // pixel height at scale 1
};

struct SoundDef {
  std::string name;
  int number = -1;   // the asset number the game logic refers to (stop sound 13, ...)
  std::string file;  // WAV below the asset folder
};

class Assets {
 public:
  explicit Assets(std::string dir = {}) : dir_(std::move(dir)) {}

  // Reads sprites.txt, fonts.txt and sounds.txt of the asset folder; returns false with a reason.
  bool load_manifests(std::string* error);

  int add_sprite(SpriteDef def);  // replaces a sprite of the same name
  int add_font(FontDef def);
  int add_sound(SoundDef def);

  int sprite(const std::string& name) const;  // -1 when unknown
  int font(const std::string& name) const;
  int sound(const std::string& name) const;
  int sound_by_number(int number) const;  // -1 when no sound has that asset number

  const SpriteDef& sprite_def(int id) const { return sprites_.at(id); }
  const FontDef& font_def(int id) const { return fonts_.at(id); }
  const SoundDef& sound_def(int id) const { return sounds_.at(id); }
  int sprite_count() const { return int(sprites_.size()); }
  int font_count() const { return int(fonts_.size()); }
  int sound_count() const { return int(sounds_.size()); }

  const std::string& dir() const { return dir_; }
  std::string path(const std::string& rel) const;      // absolute paths pass through
  std::string frame_svg(int sprite, int frame) const;  // the SVG text of one frame, "" if unreadable

 private:
  std::string dir_;
  std::vector<SpriteDef> sprites_;
  std::vector<FontDef> fonts_;
  std::vector<SoundDef> sounds_;
  std::unordered_map<std::string, int> sprite_ids_, font_ids_, sound_ids_;
};

// Width and height of an SVG document (from width/height, else the viewBox); false if neither.
bool svg_size(const std::string& svg, double* w, double* h);

}  // namespace rb
