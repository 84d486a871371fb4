// ini_fuzz.cpp: libFuzzer target: any bytes as data.ini, through the reader and the game's start-up.
// Built by tools/fuzz.sh, not by the default build.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "content/sprites.h"
#include "save_check.h"

namespace {

const rb::Assets& assets() {
  static const rb::Assets a = [] {
    const char* env = std::getenv("REBUSAN_ASSETS");
    rb::Assets out(env && *env ? env : "build/assets");
    std::string error;
    if (!out.load_manifests(&error)) {
      std::fprintf(stderr, "ini_fuzz: %s (set REBUSAN_ASSETS to a build's assets folder)\n", error.c_str());
      std::abort();
    }
    rebusan::add_content_sprites(out);
    return out;
  }();
  return a;
}

const std::string& folder() {
  static const std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "rebusan-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string why = rebusan::robust::check_damaged_save(text, assets(), folder());
  if (!why.empty()) {
    std::fprintf(stderr, "ini_fuzz: %s\n", why.c_str());
    std::abort();
  }
  return 0;
}
