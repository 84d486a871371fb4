// sdl_sound.cpp: sound on the desktop: SDL_mixer chunks loaded on first use, channels shared out by priority.
#include "platform/sdl/sdl_internal.h"

namespace rb {

using namespace sdl;

// ---------------------------------------------------------------- sound

void SdlPlatform::play_sound(int sound, double priority, bool loop) {
  if (!audio_ready_ || sound < 0 || sound >= opt_.assets->sound_count()) return;
  Caches& c = *caches_;
  if (c.chunks.size() < size_t(opt_.assets->sound_count())) {
    c.chunks.resize(opt_.assets->sound_count());
    c.chunk_tried.resize(opt_.assets->sound_count());
  }
  if (!c.chunk_tried[sound]) {  // a missing file stays silent
    c.chunk_tried[sound] = true;
    c.chunks[sound].reset(Mix_LoadWAV(opt_.assets->path(opt_.assets->sound_def(sound).file).c_str()));
  }
  Mix_Chunk* chunk = c.chunks[sound].get();
  if (!chunk) return;
  const int loops = loop ? -1 : 0;
  int ch = Mix_PlayChannel(-1, chunk, loops);
  if (ch < 0) {  // all channels busy: cut the least important playback if this one matters more
    int victim = -1;
    double lowest = priority;
    for (int i = 0; i < kChannels; ++i)
      if (c.channel_priority[i] < lowest) victim = i, lowest = c.channel_priority[i];
    if (victim < 0) return;
    Mix_HaltChannel(victim);
    ch = Mix_PlayChannel(victim, chunk, loops);
  }
  if (ch < 0 || ch >= kChannels) return;
  c.channel_sound[ch] = sound;
  c.channel_priority[ch] = priority;
}

void SdlPlatform::stop_sound(int sound) {
  if (!audio_ready_) return;
  for (int i = 0; i < kChannels; ++i) {
    if (caches_->channel_sound[i] != sound) continue;
    if (Mix_Playing(i)) Mix_HaltChannel(i);
    caches_->channel_sound[i] = -1;
  }
}

}  // namespace rb
