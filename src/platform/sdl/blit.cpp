// blit.cpp: SDL's per-pixel alpha blend on x86 (its MMX blitter, one pixel at a time) done four
// pixels at a time with SSE2, to the same formula; checked against SDL before it is trusted.
#include "platform/sdl/blit.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define RB_BLIT_AVX2 1
#endif

namespace rb::sdl {

namespace {

// One pixel, as SDL's blitter makes it: each colour s * a / 256 + d * (255 - a) / 256, each part
// rounded down; the alpha byte the same with 255 for a; a clear pixel leaves the picture, an
// opaque one replaces it.
inline Uint32 blend_one(Uint32 s, Uint32 d) {
  const Uint32 a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  Uint32 out = 0;
  for (int shift : {0, 8, 16})
    out |= ((((s >> shift) & 0xff) * a >> 8) + (((d >> shift) & 0xff) * (255 - a) >> 8)) << shift;
  return out | (((s >> 24) * 255 >> 8) + ((d >> 24) * (255 - a) >> 8)) << 24;
}

#ifdef RB_BLIT_AVX2
// The same, eight pixels at a time where the processor has AVX2 (each half of a register works
// as the SSE2 loop below does).
__attribute__((target("avx2"))) int blend_eight(const Uint32* s, Uint32* d, int n) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alpha_lanes = _mm256_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0);
  const __m256i ff = _mm256_set1_epi16(0xff);
  const __m256i opaque = _mm256_set1_epi32(255);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const __m256i a = _mm256_srli_epi32(sp, 24);
    const __m256i none = _mm256_cmpeq_epi32(a, zero), full = _mm256_cmpeq_epi32(a, opaque);
    if (_mm256_movemask_epi8(none) == -1) continue;
    if (_mm256_movemask_epi8(full) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sp);
      continue;
    }
    const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    const __m256i a2 = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
    const __m256i alo = _mm256_unpacklo_epi32(a2, a2), ahi = _mm256_unpackhi_epi32(a2, a2);
    const __m256i lo = _mm256_add_epi16(
        _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(sp, zero), _mm256_or_si256(alo, alpha_lanes)), 8),
        _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dp, zero), _mm256_xor_si256(alo, ff)), 8));
    const __m256i hi = _mm256_add_epi16(
        _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(sp, zero), _mm256_or_si256(ahi, alpha_lanes)), 8),
        _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dp, zero), _mm256_xor_si256(ahi, ff)), 8));
    __m256i r = _mm256_packus_epi16(lo, hi);
    r = _mm256_or_si256(_mm256_andnot_si256(_mm256_or_si256(none, full), r),
                        _mm256_or_si256(_mm256_and_si256(none, dp), _mm256_and_si256(full, sp)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), r);
  }
  return i;
}

const bool kAvx2 = __builtin_cpu_supports("avx2");
#endif

void blend_row(const Uint32* s, Uint32* d, int n) {
  int i = 0;
#ifdef RB_BLIT_AVX2
  if (kAvx2) i = blend_eight(s, d, n);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha_lanes = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);  // the alpha byte takes s * 255
  const __m128i ff = _mm_set1_epi16(0xff);
  const __m128i opaque = _mm_set1_epi32(255);
  for (; i + 4 <= n; i += 4) {  // what is left of the row, or the whole of it without AVX2
    const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i a = _mm_srli_epi32(sp, 24);
    const __m128i none = _mm_cmpeq_epi32(a, zero), full = _mm_cmpeq_epi32(a, opaque);
    if (_mm_movemask_epi8(none) == 0xffff) continue;  // four clear pixels
    if (_mm_movemask_epi8(full) == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sp);
      continue;
    }
    const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i a2 = _mm_or_si128(a, _mm_slli_epi32(a, 16));  // a in both 16-bit halves of its pixel
    const __m128i alo = _mm_unpacklo_epi32(a2, a2), ahi = _mm_unpackhi_epi32(a2, a2);
    auto mix = [&](__m128i sv, __m128i dv, __m128i av) {
      return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sv, _mm_or_si128(av, alpha_lanes)), 8),
                           _mm_srli_epi16(_mm_mullo_epi16(dv, _mm_xor_si128(av, ff)), 8));
    };
    __m128i r = _mm_packus_epi16(mix(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), alo),
                                 mix(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), ahi));
    r = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(none, full), r),
                     _mm_or_si128(_mm_and_si128(none, dp), _mm_and_si128(full, sp)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), r);
  }
#endif
  for (; i < n; ++i) d[i] = blend_one(s[i], d[i]);
}

template <class Row>
void rows(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const SDL_Rect& to, Row row) {
  const Uint8* s = static_cast<const Uint8*>(src->pixels) + size_t(from.y) * src->pitch + size_t(from.x) * 4;
  Uint8* d = static_cast<Uint8*>(dst->pixels) + size_t(to.y) * dst->pitch + size_t(to.x) * 4;
  for (int y = 0; y < from.h; ++y, s += src->pitch, d += dst->pitch)
    row(reinterpret_cast<const Uint32*>(s), reinterpret_cast<Uint32*>(d), from.w);
}

// Every alpha over pixels of every kind, blended and copied both ways: the same, or not to be used.
bool agrees_with_sdl(Uint32 format) {
  const int w = 256, h = 8;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  bool same = src && theirs && ours;
  Uint32 seed = 12345;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int pass = 0; same && pass < 2; ++pass) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Uint32 c = next() & 0xffffff;
        static_cast<Uint32*>(src->pixels)[y * src->pitch / 4 + x] = Uint32((x + 37 * y) & 0xff) << 24 | c;
        static_cast<Uint32*>(theirs->pixels)[y * theirs->pitch / 4 + x] = next();
      }
    std::memcpy(ours->pixels, theirs->pixels, size_t(ours->pitch) * h);
    SDL_Rect all{0, 0, w, h}, to = all;
    SDL_SetSurfaceBlendMode(src, pass == 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_LowerBlit(src, &all, theirs, &to);
    (pass == 0 ? blend_argb : copy_argb)(src, all, ours, all);
    const Uint32 shown = ours->format->Rmask | ours->format->Gmask | ours->format->Bmask | ours->format->Amask;
    for (int y = 0; same && y < h; ++y)
      for (int x = 0; x < w; ++x)
        if ((static_cast<Uint32*>(theirs->pixels)[y * theirs->pitch / 4 + x] ^
             static_cast<Uint32*>(ours->pixels)[y * ours->pitch / 4 + x]) &
            shown) {
          same = false;
          break;
        }
  }
  SDL_FreeSurface(src);
  SDL_FreeSurface(theirs);
  SDL_FreeSurface(ours);
  return same;
}

}  // namespace

bool fast_blits(const SDL_PixelFormat* dst) {
  static const bool sdl_only = std::getenv("REBUSAN_SDL_BLITS") != nullptr;  // SDL's alone, to compare
  if (sdl_only || dst->BytesPerPixel != 4 || dst->Rmask != 0xff0000 || dst->Gmask != 0xff00 || dst->Bmask != 0xff ||
      (dst->Amask != 0 && dst->Amask != 0xff000000u))
    return false;
  static std::vector<std::pair<Uint32, bool>> known;  // by format; drawing is on one thread
  for (const auto& [format, ok] : known)
    if (format == dst->format) return ok;
  known.push_back({dst->format, agrees_with_sdl(dst->format)});
  return known.back().second;
}

void blend_argb(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const SDL_Rect& to) {
  rows(src, from, dst, to, blend_row);
}

void copy_argb(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const SDL_Rect& to) {
  rows(src, from, dst, to, [](const Uint32* s, Uint32* d, int n) { std::memcpy(d, s, size_t(n) * 4); });
}

}  // namespace rb::sdl
