/* present_exit.c: LD_PRELOAD hook that ends the process right after its first SDL_RenderPresent,
 * so a start-up is timed from exec to the first presented frame, with nothing after it (no PNG
 * written, no wait for the next frame tick). Built and used by tools/bench.sh:
 *   cc -O2 -shared -fPIC bench/present_exit.c -o present_exit.so -ldl
 *   LD_PRELOAD=./present_exit.so SDL_VIDEODRIVER=dummy program ... */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
  void (*real)(SDL_Renderer*) = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  if (real) real(renderer);
  _exit(0);
}
