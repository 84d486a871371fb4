// options.h: the command line of the rebusan program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rebusan {

struct Options {
  bool headless = false;
  bool debug = false;
  std::string data_dir;     // empty: the platform's own storage area
  std::string assets_dir;   // empty: the build's asset folder
  std::optional<uint64_t> seed;
  std::string script;       // "-" reads standard input
  std::string screenshot;   // write a PNG of the last frame and stop
  int frames = -1;          // run this many frames and stop (-1: play until closed)
  int window_w = 540, window_h = 960;
  std::string contact_sheet;  // write every level's picture into this PNG and stop
  std::string bonus_sheet;    // write every bonus question's picture into this PNG and stop
  bool style_sheet = false;   // with --screenshot: every sprite and font instead of the game
  bool list_sounds = false;   // print the sounds and stop
  bool autoplay = false;      // the bot plays the whole game (with --headless: headless)
  long long monkey = -1;      // with --headless: this many frames of random input (-1: none)
  std::string room;           // the screen to go to once start-up has run (trying screens out, benchmarks)
  bool window_given = false;  // --window: that size, not the remembered or fitted one
  bool help = false;          // print the options and stop
  bool version = false;       // print the version and stop
};

// Fills options from argv; false with a message for the player on a bad command line.
bool parse_options(int argc, char** argv, Options* options, std::string* error);
std::string usage();
std::string help_text();  // every option with what it does, for --help
std::string version_text();

}  // namespace rebusan
