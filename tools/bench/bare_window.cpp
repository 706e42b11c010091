// zorbel-bare-window WIDTH HEIGHT [--blank]: the least that a program can do to show a picture. It opens a
// window and draws a texture of one pixel sixty times. It prints an empty line at its first picture, and its
// process status at the end. With --blank it only clears the window, and a software driver never starts its
// shader compiler.

#include <SDL.h>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    const bool blank = argc > 3;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, SDL_atoi(argv[1]), SDL_atoi(argv[2]), 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!picture) return 1;

    for (int frame = 0; frame < 60; ++frame) {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        if (!blank) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (frame == 0) std::cout << std::endl;
    }
    std::cout << std::ifstream{"/proc/self/status"}.rdbuf();
    SDL_Quit();
}
