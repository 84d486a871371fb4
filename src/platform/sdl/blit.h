// blit.h: the two copies a frame spends its time on, four pixels at a time: ARGB art blended by its
// own alpha, and opaque art copied, onto a 32-bit picture with the same colour layout. Each paints
// exactly what SDL's own blitter paints on this machine, or is not used: a check at start-up
// compares the two on every alpha, and SDL's blit is the way whenever they differ.
#pragma once

#include <SDL.h>

namespace rb::sdl {

// True when the fast blits paint what SDL paints for a picture of this format (checked once a format).
bool fast_blits(const SDL_PixelFormat* dst);

// src (ARGB8888) at from onto dst at to (to's size is from's, both inside their surfaces):
// blended by the source alpha with no modulation, as SDL_BLENDMODE_BLEND does; or copied as
// SDL_BLENDMODE_NONE does (the picture's alpha byte, if any, takes the source's).
void blend_argb(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const SDL_Rect& to);
void copy_argb(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const SDL_Rect& to);

}  // namespace rb::sdl
