// sdl_libs.cpp: dlopen and dlsym for SDL_ttf and SDL_mixer; once opened, a library stays.
#include "platform/sdl/sdl_libs.h"

#include <dlfcn.h>

namespace rb::sdl {

namespace {

class Library {
 public:
  explicit Library(const char* soname) : name_(soname), handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) why_ = std::string("cannot open ") + soname + ": " + dlerror();
  }
  template <class F>
  void get(F* f, const char* symbol) {
    *f = nullptr;
    if (!handle_) return;
    *f = reinterpret_cast<F>(dlsym(handle_, symbol));
    if (!*f && why_.empty()) why_ = std::string(name_) + " has no " + symbol;
  }
  const std::string& why() const { return why_; }

 private:
  const char* name_;
  void* handle_;
  std::string why_;
};

template <class Api>
const Api* loaded(const Library& lib, const Api& api, std::string* why) {
  if (lib.why().empty()) return &api;
  if (why) *why = lib.why();
  return nullptr;
}

}  // namespace

const TtfLib* ttf_lib(std::string* why) {
  static Library lib("libSDL2_ttf-2.0.so.0");
  static const TtfLib api = [] {
    TtfLib a;
    lib.get(&a.Init, "TTF_Init");
    lib.get(&a.Quit, "TTF_Quit");
    lib.get(&a.OpenFont, "TTF_OpenFont");
    lib.get(&a.CloseFont, "TTF_CloseFont");
    lib.get(&a.SetFontSize, "TTF_SetFontSize");
    lib.get(&a.FontHeight, "TTF_FontHeight");
    lib.get(&a.FontLineSkip, "TTF_FontLineSkip");
    lib.get(&a.SizeUTF8, "TTF_SizeUTF8");
    lib.get(&a.RenderUTF8_Blended, "TTF_RenderUTF8_Blended");
    return a;
  }();
  return loaded(lib, api, why);
}

const MixLib* mix_lib(std::string* why) {
  static Library lib("libSDL2_mixer-2.0.so.0");
  static const MixLib api = [] {
    MixLib a;
    lib.get(&a.OpenAudio, "Mix_OpenAudio");
    lib.get(&a.CloseAudio, "Mix_CloseAudio");
    lib.get(&a.AllocateChannels, "Mix_AllocateChannels");
    lib.get(&a.LoadWAV_RW, "Mix_LoadWAV_RW");
    lib.get(&a.FreeChunk, "Mix_FreeChunk");
    lib.get(&a.PlayChannelTimed, "Mix_PlayChannelTimed");
    lib.get(&a.HaltChannel, "Mix_HaltChannel");
    lib.get(&a.Playing, "Mix_Playing");
    lib.get(&a.Pause, "Mix_Pause");
    lib.get(&a.Resume, "Mix_Resume");
    return a;
  }();
  return loaded(lib, api, why);
}

}  // namespace rb::sdl
