// Times a program's start without its end: loaded before SDL, it lets the program present its
// first picture, then prints the wall clock in microseconds and ends the program on the spot. The
// game and the bare program are timed alike.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(
        stderr, "picture at %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    std::fflush(stderr);
    _exit(0);
}
