// assets_test.cpp: the three manifests agree with the art, the synthesiser and the names the game uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../tools/synth/sound_table.h"

namespace {

const std::filesystem::path kRoot = REBUSAN_SOURCE_DIR;

std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Manifest lines without comments, split into words.
std::vector<std::vector<std::string>> rows(const std::string& file) {
  std::vector<std::vector<std::string>> out;
  std::istringstream lines(slurp(kRoot / "assets" / file));
  for (std::string line; std::getline(lines, line);) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string w; words >> w;) row.push_back(w);
    if (!row.empty()) out.push_back(row);
  }
  return out;
}

std::string root_attribute(const std::string& svg, const std::string& name) {
  const std::string tag = svg.substr(0, svg.find('>', svg.find("<svg")));
  std::smatch m;
  return std::regex_search(tag, m, std::regex("\\s" + name + "=\"([^\"]*)\"")) ? m[1].str() : "";
}

TEST(Assets, EverySpriteFrameHasItsSvgWithOneSizeAndOnlyPortableElements) {
  const auto sprites = rows("sprites.txt");
  ASSERT_GT(sprites.size(), 50u);
  const std::regex origin("center|topleft|-?[0-9.]+,-?[0-9.]+");
  for (const auto& row : sprites) {
    ASSERT_EQ(row.size(), 3u) << row[0];
    const int frames = std::stoi(row[1]);
    ASSERT_GE(frames, 1) << row[0];
    EXPECT_TRUE(std::regex_match(row[2], origin)) << row[0];
    std::string size;
    for (int k = 0; k < frames; ++k) {
      const std::string file = row[0] + (frames == 1 ? "" : "_" + std::to_string(k)) + ".svg";
      const std::string svg = slurp(kRoot / "assets" / "sprites" / file);
      ASSERT_FALSE(svg.empty()) << file;
      const std::string w = root_attribute(svg, "width"), h = root_attribute(svg, "height");
      ASSERT_FALSE(w.empty() || h.empty()) << file;
      EXPECT_EQ(root_attribute(svg, "viewBox"), "0 0 " + w + " " + h) << file;
      if (k == 0) size = w + "x" + h;
      EXPECT_EQ(w + "x" + h, size) << file << " differs from frame 0";
      for (const char* bad : {"<text", "<use", "<filter", "<mask", "<clipPath", "<image", "style=", "<style"})
        EXPECT_EQ(svg.find(bad), std::string::npos) << file << " holds " << bad;
    }
  }
}

TEST(Assets, SoundManifestMatchesTheSynthTable) {
  std::map<std::string, int> listed;
  for (const auto& row : rows("sounds.txt")) {
    ASSERT_EQ(row.size(), 2u) << row[0];
    EXPECT_TRUE(listed.emplace(row[0], std::stoi(row[1])).second) << row[0] << " listed twice";
  }
  std::map<std::string, int> synth;
  std::set<int> numbers;
  for (const auto& s : rebusan_synth::kSounds) {
    synth[s.name] = s.number;
    EXPECT_TRUE(numbers.insert(s.number).second) << "number " << s.number << " used twice";
  }
  EXPECT_EQ(listed, synth);
  // The logic stops these by number.
  EXPECT_EQ(synth["soumenu"], 1);
  EXPECT_EQ(synth["snHore"], 8);
  EXPECT_EQ(synth["sousol"], 13);
}

TEST(Assets, FontManifestNamesEveryFontWithAnAbsoluteFontFile) {
  std::set<std::string> names;
  for (const auto& row : rows("fonts.txt")) {
    ASSERT_EQ(row.size(), 3u) << row[0];
    EXPECT_GT(std::stod(row[1]), 0) << row[0];
    EXPECT_TRUE(std::regex_match(row[2], std::regex("/.*\\.(ttf|otf)"))) << row[0];
    names.insert(row[0]);
  }
  EXPECT_EQ(names, (std::set<std::string>{"fen_01", "font10", "soall", "fnKb", "fontJawaban", "font2", "fontsoal",
                                          "fontsoal3"}));
}

}  // namespace
