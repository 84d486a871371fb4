// sdl_libs.h: SDL_ttf and SDL_mixer opened at run time, so the first frame waits neither for them
// nor for the score of libraries they bring (FreeType, HarfBuzz, GLib, PulseAudio, fluidsynth...).
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <string>

namespace rb::sdl {

struct TtfLib {
  decltype(&::TTF_Init) Init;
  decltype(&::TTF_Quit) Quit;
  decltype(&::TTF_OpenFont) OpenFont;
  decltype(&::TTF_CloseFont) CloseFont;
  decltype(&::TTF_SetFontSize) SetFontSize;
  decltype(&::TTF_FontHeight) FontHeight;
  decltype(&::TTF_FontLineSkip) FontLineSkip;
  decltype(&::TTF_SizeUTF8) SizeUTF8;
  decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended;
};

struct MixLib {
  decltype(&::Mix_OpenAudio) OpenAudio;
  decltype(&::Mix_CloseAudio) CloseAudio;
  decltype(&::Mix_AllocateChannels) AllocateChannels;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&::Mix_FreeChunk) FreeChunk;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&::Mix_HaltChannel) HaltChannel;
  decltype(&::Mix_Playing) Playing;
  decltype(&::Mix_Pause) Pause;
  decltype(&::Mix_Resume) Resume;
};

// Opened on the first call and kept for the process; null when the library or one of its
// functions is missing, with the reason in *why.
const TtfLib* ttf_lib(std::string* why = nullptr);
const MixLib* mix_lib(std::string* why = nullptr);

}  // namespace rb::sdl
