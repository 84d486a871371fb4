// script.h: the script driver: one command a line in, one JSON object a line out.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "runtime/recorder.h"
#include "runtime/world.h"

namespace rebusan {

struct ScriptHost {
  rb::World& world;
  rb::Recorder& recorder;
  std::function<void()> run_frame;                     // one frame of the game (and of the platform)
  std::function<bool(const std::string&)> screenshot;  // empty where the platform draws nothing
};

// No command comes near this; a longer line is answered with an error line, and never kept whole.
inline constexpr size_t kMaxScriptLine = 1 << 16;

// Runs every line of in; returns the number of lines that printed an error.
int run_script(std::istream& in, std::ostream& out, ScriptHost& host);

}  // namespace rebusan
