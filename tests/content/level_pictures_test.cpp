// level_pictures_test.cpp: every level has a small emoji rebus, listed in emoji.txt, drawn as plain SVG.
#include "content/level_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/level_table.h"
#include "support/sim.h"

namespace {

using rebusan::kLevelCount;
using rebusan::level_picture_emoji;
using rebusan::level_picture_svg;

TEST(LevelPictures, EveryLevelUsesOneToThreeListedEmoji) {
  const std::vector<std::string> listed = rebusan::test::source_lines("assets/emoji.txt");
  ASSERT_FALSE(listed.empty());
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
  const std::set<std::string> listed_set(listed.begin(), listed.end());
  EXPECT_EQ(listed_set.size(), listed.size()) << "emoji.txt repeats a stem";

  std::set<std::string> used;
  for (int level = 0; level < kLevelCount; ++level) {
    const std::vector<std::string> stems = level_picture_emoji(level);
    EXPECT_GE(stems.size(), 1u) << level;
    EXPECT_LE(stems.size(), 3u) << level;
    for (const std::string& s : stems) {
      EXPECT_TRUE(std::regex_match(s, std::regex("[0-9a-f]+(-[0-9a-f]+)*"))) << level << ": " << s;
      EXPECT_TRUE(listed_set.count(s)) << level << ": " << s << " missing from emoji.txt";
      used.insert(s);
    }
  }
  EXPECT_EQ(used, listed_set) << "emoji.txt should list exactly the emoji the pictures use";
}

TEST(LevelPictures, LevelsOutsideTheTableHaveNoPicture) {
  for (int level : {-1, kLevelCount, 299}) {
    EXPECT_TRUE(level_picture_emoji(level).empty()) << level;
    EXPECT_EQ(level_picture_svg(level, "/nonexistent"), "") << level;
  }
}

TEST(LevelPictures, CardsAre900By700AndUseOnlyShapesBothRenderersDraw) {
  rebusan::test::TempDir dir;
  for (int level = 0; level < kLevelCount; ++level)
    for (const std::string& s : level_picture_emoji(level)) rebusan::test::write_fake_emoji(dir, s);

  const std::set<std::string> allowed{"svg",  "defs",    "linearGradient", "radialGradient", "stop",
                                      "g",    "path",    "rect",           "circle",         "ellipse",
                                      "line", "polygon", "polyline"};
  const std::regex tag("<([A-Za-z]+)");
  for (int level = 0; level < kLevelCount; ++level) {
    const std::string svg = level_picture_svg(level, dir.path());
    ASSERT_FALSE(svg.empty()) << level;
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u) << level;
    const std::string root = svg.substr(0, svg.find('>'));
    EXPECT_NE(root.find("width=\"900\""), std::string::npos) << root;
    EXPECT_NE(root.find("height=\"700\""), std::string::npos) << root;
    int roots = 0, emoji = 0;
    for (std::sregex_iterator it(svg.begin(), svg.end(), tag), end; it != end; ++it) {
      const std::string name = (*it)[1];
      EXPECT_TRUE(allowed.count(name)) << level << " uses <" << name << ">";
      roots += name == "svg";
    }
    for (size_t at = svg.find("#FFCC4D"); at != std::string::npos; at = svg.find("#FFCC4D", at + 1)) ++emoji;
    EXPECT_EQ(roots, 1) << level << ": an emoji root was copied in";
    EXPECT_EQ(emoji, static_cast<int>(level_picture_emoji(level).size())) << level;
  }
}

TEST(LevelPictures, AMissingEmojiFileGivesNoPicture) {
  rebusan::test::TempDir dir;
  const std::vector<std::string> stems = level_picture_emoji(51);
  ASSERT_GE(stems.size(), 2u);
  rebusan::test::write_fake_emoji(dir, stems[0]);
  EXPECT_EQ(level_picture_svg(51, dir.path()), "");
}

}  // namespace
