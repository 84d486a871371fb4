// sdl_storage.cpp: the desktop's private storage area: the save files in their folder, written atomically.
#include "platform/sdl/sdl_internal.h"

namespace rb {

using namespace sdl;

// ---------------------------------------------------------------- storage

bool SdlPlatform::file_exists(const std::string& name) { return store_.exists(name); }
FileRead SdlPlatform::read_file(const std::string& name) { return store_.load(name); }
bool SdlPlatform::write_file_atomic(const std::string& name, const std::string& data) {
  return store_.write_atomic(name, data);
}
std::optional<std::string> SdlPlatform::keep_aside(const std::string& name) { return store_.keep_aside(name); }
// The data folder's lock, taken at the first question (start-up) and held until the game ends.
bool SdlPlatform::saves_owned() { return store_.owned(); }

}  // namespace rb
