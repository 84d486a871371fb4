// options.cpp: flags are checked strictly, so a typo says so instead of starting something else.
#include "app/options.h"

#include <cstdlib>

#ifndef REBUSAN_VERSION
#define REBUSAN_VERSION "unknown"
#endif

namespace rebusan {

namespace {

bool whole(const std::string& s, long long lo, long long hi, long long* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (*end != '\0' || v < lo || v > hi) return false;
  *out = v;
  return true;
}

}  // namespace

std::string usage() {
  return "usage: rebusan [--headless] [--data-dir DIR] [--seed N] [--debug] [--assets DIR]\n"
         "               [--script FILE|-] [--screenshot FILE.png] [--frames N] [--window WxH]\n"
         "               [--room NAME]\n"
         "       rebusan [--headless] --autoplay | --headless --monkey FRAMES [--data-dir DIR] [--seed N]\n"
         "       rebusan --contact-sheet FILE.png | --bonus-sheet FILE.png | --list-sounds\n"
         "       rebusan --screenshot FILE.png --style-sheet\n";
}

std::string help_text() {
  return "Rebusan: tebak gambar kata, an emoji word-puzzle game in Indonesian.\n\n" + usage() +
         "\n"
         "  --data-dir DIR      keep the save files in DIR (default $XDG_DATA_HOME/rebusan,\n"
         "                      else ~/.local/share/rebusan); DIR is made when missing\n"
         "  --seed N            seed the random generator (shuffles, fillers) instead of the clock\n"
         "  --debug             the debug switch is on from start-up (debug keys and messages)\n"
         "  --screenshot FILE --frames N\n"
         "                      run N frames with no display and write a PNG of the last one\n"
         "  --window WxH        the window size (default: fitted to the screen, or as last left)\n"
         "  --headless          run without a window on the recording platform\n"
         "  --script FILE       obey the script in FILE (- reads standard input)\n"
         "  --assets DIR        use another asset folder\n"
         "  --room NAME         go to that screen once start-up has run (lvlTitle, lvl0, rm1 ...)\n"
         "  --autoplay          a bot plays the whole game\n"
         "  --headless --monkey FRAMES --seed S\n"
         "                      a random-touch soak with invariant checks\n"
         "  --contact-sheet FILE, --bonus-sheet FILE\n"
         "                      every level's, or bonus question's, picture in one PNG\n"
         "  --screenshot FILE --style-sheet\n"
         "                      every sprite and font in one PNG\n"
         "  --list-sounds       every sound with its number and length\n"
         "  --help, --version   print this, or the version, and exit\n"
         "\n"
         "Play with the mouse or a touch screen; the wheel scrolls the level list. Enter or Space\n"
         "presses the screen's main button, Escape is the phone's back key, F11 toggles full\n"
         "screen; in the bonus round and the quiz the letter keys type and Backspace deletes.\n"
         "See rebusan(6).\n";
}

std::string version_text() { return "rebusan " REBUSAN_VERSION "\n"; }

bool parse_options(int argc, char** argv, Options* o, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) {
        *error = arg + " needs a value";
        return false;
      }
      *out = argv[++i];
      return true;
    };
    std::string v;
    long long n;
    if (arg == "--help" || arg == "-h") {
      o->help = true;
    } else if (arg == "--version") {
      o->version = true;
    } else if (arg == "--headless") {
      o->headless = true;
    } else if (arg == "--debug") {
      o->debug = true;
    } else if (arg == "--data-dir") {
      if (!value(&o->data_dir)) return false;
      // An empty value (a script's unset variable) must not quietly mean the player's real saves.
      if (o->data_dir.empty()) return (*error = "--data-dir needs a folder; it was given an empty value", false);
    } else if (arg == "--assets") {
      if (!value(&o->assets_dir)) return false;
    } else if (arg == "--room") {
      if (!value(&o->room)) return false;
    } else if (arg == "--script") {
      if (!value(&o->script)) return false;
    } else if (arg == "--contact-sheet") {
      if (!value(&o->contact_sheet)) return false;
    } else if (arg == "--bonus-sheet") {
      if (!value(&o->bonus_sheet)) return false;
    } else if (arg == "--style-sheet") {
      o->style_sheet = true;
    } else if (arg == "--list-sounds") {
      o->list_sounds = true;
    } else if (arg == "--autoplay") {
      o->autoplay = true;
    } else if (arg == "--monkey") {
      if (!value(&v)) return false;
      if (!whole(v, 0, (1LL << 40), &n)) return (*error = "--monkey needs a whole number of frames", false);
      o->monkey = n;
    } else if (arg == "--screenshot") {
      if (!value(&o->screenshot)) return false;
    } else if (arg == "--seed") {
      if (!value(&v)) return false;
      if (!whole(v, 0, (1LL << 62), &n)) return (*error = "--seed needs a whole number", false);
      o->seed = uint64_t(n);
    } else if (arg == "--frames") {
      if (!value(&v)) return false;
      if (!whole(v, 0, 100000000, &n)) return (*error = "--frames needs a whole number", false);
      o->frames = int(n);
    } else if (arg == "--window") {
      if (!value(&v)) return false;
      long long w, h;
      auto x = v.find('x');
      if (x == std::string::npos || !whole(v.substr(0, x), 90, 10000, &w) || !whole(v.substr(x + 1), 160, 10000, &h))
        return (*error = "--window needs WIDTHxHEIGHT, e.g. 540x960", false);
      o->window_w = int(w);
      o->window_h = int(h);
      o->window_given = true;
    } else {
      *error = "unknown option " + arg;
      return false;
    }
  }
  if (o->help || o->version) return true;  // asked what the program is: nothing else matters
  if (o->monkey >= 0 && !o->headless) return (*error = "--monkey needs --headless", false);
  if (o->autoplay && o->monkey >= 0) return (*error = "--autoplay and --monkey exclude each other", false);
  if (o->style_sheet && o->screenshot.empty()) return (*error = "--style-sheet needs --screenshot FILE", false);
  return true;
}

}  // namespace rebusan
