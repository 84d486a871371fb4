// The fast blits against SDL's own: every pixel they paint is the one SDL paints.
#include "platform/sdl/blit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

namespace rb::sdl {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface make(int w, int h, Uint32 format) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), SDL_FreeSurface);
}

Uint32& at(SDL_Surface* s, int x, int y) { return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; }

// The pictures the game draws on: its own (with an alpha byte) and a window's (without).
TEST(Blit, TakenForThePicturesTheGameDrawsOn) {
#if defined(__SSE2__)
  for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    Surface s = make(4, 4, format);
    EXPECT_TRUE(fast_blits(s->format)) << SDL_GetPixelFormatName(format);
  }
#endif
  Surface other = make(4, 4, SDL_PIXELFORMAT_ABGR8888);
  EXPECT_FALSE(fast_blits(other->format));
}

// Source rows of every kind (runs of clear and opaque pixels, every alpha, lone ones) at widths and
// offsets that end inside an eight- and a four-pixel step, blended and copied onto random pictures.
TEST(Blit, PaintsWhatSdlPaints) {
  struct Case {
    int x, y, w, h;  // the part of the source, drawn at (w % 5, 3) in the picture
  } cases[] = {{0, 0, 1, 1}, {1, 2, 3, 5},  {0, 0, 4, 4},   {5, 1, 7, 3},  {0, 0, 8, 8},
               {3, 0, 9, 6}, {2, 7, 17, 9}, {0, 0, 61, 40}, {7, 3, 300, 2}};
  std::mt19937 rng(7);
  const int sw = 320, sh = 48;
  Surface src = make(sw, sh, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) {
      const int kind = (x / 16 + y) % 4;  // clear, opaque, a sweep of alphas, random alphas
      const Uint32 a = kind == 0 ? 0 : kind == 1 ? 255 : kind == 2 ? Uint32(x * 7 + y) & 0xff : rng() & 0xff;
      at(src.get(), x, y) = a << 24 | (rng() & 0xffffff);
    }
  for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    Surface probe = make(1, 1, format);
    if (!fast_blits(probe->format)) GTEST_SKIP() << "SDL's blit is used on this machine";
    for (const bool blend : {true, false}) {
      for (const Case& c : cases) {
        const std::string what = std::string(SDL_GetPixelFormatName(format)) + (blend ? " blend " : " copy ") +
                                 std::to_string(c.w) + "x" + std::to_string(c.h);
        const int dw = c.w + 8, dh = c.h + 6;
        Surface theirs = make(dw, dh, format), ours = make(dw, dh, format);
        for (int y = 0; y < dh; ++y)
          for (int x = 0; x < dw; ++x) at(theirs.get(), x, y) = at(ours.get(), x, y) = rng();
        SDL_Rect from{c.x, c.y, c.w, c.h}, to{c.w % 5, 3, c.w, c.h};
        SDL_Rect from_sdl = from, to_sdl = to;
        SDL_SetSurfaceBlendMode(src.get(), blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        ASSERT_EQ(SDL_LowerBlit(src.get(), &from_sdl, theirs.get(), &to_sdl), 0) << what;
        (blend ? blend_argb : copy_argb)(src.get(), from, ours.get(), to);
        // A window's picture has no alpha byte: what is there is never shown.
        const Uint32 shown = format == SDL_PIXELFORMAT_RGB888 ? 0xffffffu : 0xffffffffu;
        int wrong = 0;
        for (int y = 0; y < dh; ++y)
          for (int x = 0; x < dw; ++x)
            if ((at(theirs.get(), x, y) ^ at(ours.get(), x, y)) & shown) {
              if (wrong++ == 0)
                ADD_FAILURE() << what << ": first at " << x << "," << y << std::hex << " SDL " << at(theirs.get(), x, y)
                              << " ours " << at(ours.get(), x, y);
            }
        EXPECT_EQ(wrong, 0) << what;
      }
    }
  }
}

}  // namespace
}  // namespace rb::sdl
