/* present_exit.c: LD_PRELOAD hook that ends the process right after it first presents a frame
 * (SDL_RenderPresent, or an update of the window's own surface), so a start-up is timed from exec
 * to the first presented frame, with nothing after it (no PNG written, no wait for the next frame
 * tick). Built and used by tools/bench.sh:
 *   cc -O2 -shared -fPIC bench/present_exit.c -o present_exit.so -ldl
 *   LD_PRELOAD=./present_exit.so SDL_VIDEODRIVER=dummy program ... */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Window SDL_Window;
typedef struct SDL_Rect SDL_Rect;

void SDL_RenderPresent(SDL_Renderer* renderer) {
  void (*real)(SDL_Renderer*) = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  if (real) real(renderer);
  _exit(0);
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  int (*real)(SDL_Window*) = (int (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  if (real) real(window);
  _exit(0);
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int n) {
  int (*real)(SDL_Window*, const SDL_Rect*, int) =
      (int (*)(SDL_Window*, const SDL_Rect*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
  if (real) real(window, rects, n);
  _exit(0);
}
