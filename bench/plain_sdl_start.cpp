// plain_sdl_start.cpp: the least a program can do to show a picture with SDL: open a window
// (540 x 960 unless told), load one image into a texture, draw it and present. The game's
// start-up is timed against this one's (tools/bench.sh, which ends both at their first present).
// With --screenshot PATH it also writes the frame as a PNG (how bench.sh makes its PNG floor).
//
//   plain_sdl_start IMAGE [--screenshot PATH] [--window WxH]
#include <cstdio>

#ifndef REBUSAN_BENCH_SDL

int main() {
  std::fprintf(stderr, "plain_sdl_start: built without SDL (REBUSAN_BENCH_SDL); nothing to start\n");
  return 0;
}

#else

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: plain_sdl_start IMAGE [--screenshot PATH] [--window WxH]\n");
    return 2;
  }
  const char* shot = nullptr;
  int w = 540, h = 960;
  for (int i = 2; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--screenshot") == 0)
      shot = argv[i + 1];
    else if (std::strcmp(argv[i], "--window") != 0 || std::sscanf(argv[i + 1], "%dx%d", &w, &h) != 2 || w <= 0 ||
             h <= 0)
      return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  // An SVG is rasterised at the window's size, as the game does with its art; anything else as it is.
  const size_t len = std::strlen(argv[1]);
  SDL_Texture* tex = nullptr;
  if (len > 4 && std::strcmp(argv[1] + len - 4, ".svg") == 0) {
    if (SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb")) {
      if (SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h)) {
        tex = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
      }
      SDL_RWclose(rw);
    }
  } else {
    tex = IMG_LoadTexture(renderer, argv[1]);
  }
  if (!tex) {
    std::fprintf(stderr, "plain_sdl_start: %s\n", IMG_GetError());
    return 1;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, tex, nullptr, nullptr);
  int rc = 0;
  if (shot) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) != 0 ||
        IMG_SavePNG(s, shot) != 0)
      rc = 1;
    if (s) SDL_FreeSurface(s);
  }
  SDL_RenderPresent(renderer);
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return rc;
}

#endif
