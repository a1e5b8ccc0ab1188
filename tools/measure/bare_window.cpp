// The yardstick for the first frame and for memory: a window of the game's size that shows one
// plain picture, with SDL alone.

#include <SDL.h>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* const window = SDL_CreateWindow("", 0, 0, 720, 1280, SDL_WINDOW_OPENGL);
  SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return 1;
  SDL_Surface* const picture =
      SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 0, SDL_PIXELFORMAT_RGBA32);
  SDL_RenderCopy(renderer, SDL_CreateTextureFromSurface(renderer, picture), nullptr, nullptr);
  SDL_RenderPresent(renderer);
  SDL_Quit();
}
