// The yardstick for start-up time and memory: the game's window with one picture, and nothing else.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

int main(int count, char** arguments) {
    if (count != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fputs("usage, on a display: ovlo-bare PICTURE\n", stderr);
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          750, 1334, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* picture = IMG_LoadTexture(renderer, arguments[1]);
    const bool isDrawn = SDL_RenderCopy(renderer, picture, nullptr, nullptr) == 0;
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return isDrawn ? 0 : 1;
}
