// The least that a program can do with SDL: a window of the game's size, cleared every frame.

#include <SDL.h>

int main() {
  constexpr int kFrameMilliseconds = 16;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return 1;
  while (!SDL_QuitRequested()) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(kFrameMilliseconds);
  }
  SDL_Quit();
}
