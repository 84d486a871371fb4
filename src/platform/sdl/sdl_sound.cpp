// sdl_sound.cpp: sound on the desktop: SDL_mixer chunks loaded on first use, channels shared out by priority.
#include "platform/sdl/sdl_internal.h"

namespace rb {

using namespace sdl;

// ---------------------------------------------------------------- sound

// Audio opens once the first frame is out: a sound asked for before then waits for it.
void SdlPlatform::open_audio() {
  audio_wanted_ = false;
  std::string why;
  const MixLib* mix = mix_lib(&why);
  if (!mix) {
    warn_once("no audio: " + why);
  } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    warn_once(std::string("no audio: ") + SDL_GetError());
  } else {
    sdl_systems_ |= SDL_INIT_AUDIO;
    // Mono, as every sound of the game is: decoded sounds take half the memory, and the mixer half
    // the work; the device gets both of its channels from SDL.
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 1, 1024) == 0) {
      audio_ready_ = true;
      mix->AllocateChannels(kChannels);
    } else {
      warn_once(std::string("no audio: ") + SDL_GetError());
    }
  }
  std::vector<PendingSound> pending;
  pending.swap(pending_sounds_);
  for (const PendingSound& p : pending) play_sound(p.sound, p.priority, p.loop);
}

// Decoded on first use, or ahead of it: the frames after audio opens decode one sound each (an Ogg
// file takes a few milliseconds), so a sound is ready when the game first asks for it.
Mix_Chunk* SdlPlatform::sound_chunk(int sound) {
  Caches& c = *caches_;
  if (c.chunks.size() < size_t(opt_.assets->sound_count())) {
    c.chunks.resize(opt_.assets->sound_count());
    c.chunk_tried.resize(opt_.assets->sound_count());
  }
  if (!c.chunk_tried[sound]) {  // a missing file stays silent
    c.chunk_tried[sound] = true;
    c.chunks[sound].reset(
        mix_lib()->LoadWAV_RW(SDL_RWFromFile(opt_.assets->path(opt_.assets->sound_def(sound).file).c_str(), "rb"), 1));
  }
  return c.chunks[sound].get();
}

void SdlPlatform::decode_next_sound() {
  if (audio_ready_ && next_decoded_ < opt_.assets->sound_count()) sound_chunk(next_decoded_++);
}

void SdlPlatform::play_sound(int sound, double priority, bool loop) {
  if (sound < 0 || sound >= opt_.assets->sound_count()) return;
  if (audio_wanted_) {
    pending_sounds_.push_back({sound, priority, loop});
    return;
  }
  if (!audio_ready_) return;
  const MixLib& mix = *mix_lib();
  Caches& c = *caches_;
  Mix_Chunk* chunk = sound_chunk(sound);
  if (!chunk) return;
  const int loops = loop ? -1 : 0;
  int ch = mix.PlayChannelTimed(-1, chunk, loops, -1);
  if (ch < 0) {  // all channels busy: cut the least important playback if this one matters more
    int victim = -1;
    double lowest = priority;
    for (int i = 0; i < kChannels; ++i)
      if (c.channel_priority[i] < lowest) victim = i, lowest = c.channel_priority[i];
    if (victim < 0) return;
    mix.HaltChannel(victim);
    ch = mix.PlayChannelTimed(victim, chunk, loops, -1);
  }
  if (ch < 0 || ch >= kChannels) return;
  c.channel_sound[ch] = sound;
  c.channel_priority[ch] = priority;
}

void SdlPlatform::stop_sound(int sound) {
  std::erase_if(pending_sounds_, [&](const PendingSound& p) { return p.sound == sound; });
  if (!audio_ready_) return;
  const MixLib& mix = *mix_lib();
  for (int i = 0; i < kChannels; ++i) {
    if (caches_->channel_sound[i] != sound) continue;
    if (mix.Playing(i)) mix.HaltChannel(i);
    caches_->channel_sound[i] = -1;
  }
}

}  // namespace rb
