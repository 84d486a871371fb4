// assets.cpp: reads the three manifests and answers name and size look-ups.
#include "runtime/assets.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace rb {

namespace {

bool file_exists(const std::string& file) { return std::ifstream(file).good(); }

std::string read_text(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Lines without comments and blank ones, split into words.
std::vector<std::vector<std::string>> manifest_rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string w; words >> w;) row.push_back(w);
    if (!row.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

bool parse_length(const std::string& s, double* out) {
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end == s.c_str()) return false;
  *out = v;
  return true;
}

// The value of ` name = "..."` (either quote) in a tag, the first one. A plain scan: a regex
// built for every call cost more than the rest of start-up put together.
std::string attribute(const std::string& tag, const char* name) {
  const std::string_view t(tag), n(name);
  auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  for (size_t at = t.find(n); at != std::string_view::npos; at = t.find(n, at + 1)) {
    if (at == 0 || !space(t[at - 1])) continue;
    size_t i = at + n.size();
    while (i < t.size() && space(t[i])) ++i;
    if (i >= t.size() || t[i] != '=') continue;
    for (++i; i < t.size() && space(t[i]); ++i) {
    }
    if (i >= t.size() || (t[i] != '"' && t[i] != '\'')) continue;
    const size_t begin = ++i;
    while (i < t.size() && t[i] != '"' && t[i] != '\'') ++i;
    if (i < t.size()) return std::string(t.substr(begin, i - begin));
  }
  return {};
}

}  // namespace

bool svg_size(const std::string& svg, double* w, double* h) {
  auto start = svg.find("<svg");
  if (start == std::string::npos) return false;
  auto end = svg.find('>', start);
  if (end == std::string::npos) return false;
  const std::string tag = svg.substr(start, end - start);
  if (parse_length(attribute(tag, "width"), w) && parse_length(attribute(tag, "height"), h)) return true;
  std::istringstream vb(attribute(tag, "viewBox"));
  double x, y;
  return bool(vb >> x >> y >> *w >> *h);
}

std::string Assets::path(const std::string& rel) const {
  if (rel.empty() || rel[0] == '/' || dir_.empty()) return rel;
  return dir_ + "/" + rel;
}

bool Assets::load_manifests(std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  const std::string sprites = read_text(path("sprites.txt"));
  if (sprites.empty()) return fail("cannot read " + path("sprites.txt"));
  for (const auto& row : manifest_rows(sprites)) {
    if (row.size() < 3) return fail("sprites.txt: bad line for " + row[0]);
    SpriteDef def;
    def.name = row[0];
    def.frames = std::max(1, std::atoi(row[1].c_str()));
    for (int k = 0; k < def.frames; ++k)
      def.files.push_back("sprites/" + def.name + (def.frames == 1 ? "" : "_" + std::to_string(k)) + ".svg");
    if (!svg_size(read_text(path(def.files[0])), &def.width, &def.height))
      return fail("no size in " + path(def.files[0]));
    if (row[2] == "center") {
      def.origin_x = def.width / 2;
      def.origin_y = def.height / 2;
    } else if (row[2] != "topleft") {
      std::istringstream xy(row[2]);
      char comma = 0;
      if (!(xy >> def.origin_x >> comma >> def.origin_y)) return fail("sprites.txt: bad origin for " + def.name);
    }
    add_sprite(std::move(def));
  }
  for (const auto& row : manifest_rows(read_text(path("fonts.txt")))) {
    if (row.size() < 3) return fail("fonts.txt: bad line for " + row[0]);
    add_font({row[0], row[2], std::atof(row[1].c_str())});
  }
  for (const auto& row : manifest_rows(read_text(path("sounds.txt")))) {
    if (row.size() < 2) return fail("sounds.txt: bad line for " + row[0]);
    // The desktop's build carries Ogg Vorbis; a folder of plain WAV files (the synthesiser's own) works too.
    const std::string ogg = "sounds/" + row[0] + ".ogg", wav = "sounds/" + row[0] + ".wav";
    add_sound({row[0], std::atoi(row[1].c_str()), !file_exists(path(wav)) && file_exists(path(ogg)) ? ogg : wav});
  }
  return true;
}

template <class Def>
static int add_named(std::vector<Def>& list, std::unordered_map<std::string, int>& ids, Def def) {
  if (auto it = ids.find(def.name); it != ids.end()) {
    list[it->second] = std::move(def);
    return it->second;
  }
  int id = int(list.size());
  ids[def.name] = id;
  list.push_back(std::move(def));
  return id;
}

int Assets::add_sprite(SpriteDef def) { return add_named(sprites_, sprite_ids_, std::move(def)); }
int Assets::add_font(FontDef def) { return add_named(fonts_, font_ids_, std::move(def)); }
int Assets::add_sound(SoundDef def) { return add_named(sounds_, sound_ids_, std::move(def)); }

static int find_id(const std::unordered_map<std::string, int>& ids, const std::string& name) {
  auto it = ids.find(name);
  return it == ids.end() ? -1 : it->second;
}

int Assets::sprite(const std::string& name) const { return find_id(sprite_ids_, name); }
int Assets::font(const std::string& name) const { return find_id(font_ids_, name); }
int Assets::sound(const std::string& name) const { return find_id(sound_ids_, name); }

int Assets::sound_by_number(int number) const {
  for (size_t i = 0; i < sounds_.size(); ++i)
    if (sounds_[i].number == number) return int(i);
  return -1;
}

std::string Assets::frame_svg(int sprite, int frame) const {
  if (sprite < 0 || sprite >= sprite_count()) return {};
  const SpriteDef& def = sprites_[sprite];
  if (def.frames <= 0) return {};
  frame = ((frame % def.frames) + def.frames) % def.frames;
  if (def.make_svg) return def.make_svg(frame);
  if (frame < int(def.files.size())) return read_text(path(def.files[frame]));
  return {};
}

}  // namespace rb
