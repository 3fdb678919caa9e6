// The least that a program can do with SDL to show the crowded home: its sprites in a flat array,
// culled and drawn from one texture with one indexed call, scrolled by the wheel as the game
// scrolls its room. The sprites come from a file that the bench writes: the view's size, the
// room's width and the pixels of a design unit on the first line, then a box on each line, in
// pixels from the room's top left.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include <SDL.h>

namespace {

constexpr float kFramesPerSecond = 60;
// As the game's scroll view glides, in design units.
constexpr float kWheelStep = 190;
constexpr float kGlideRate = 14;

struct Box {
  float left, top, right, bottom;
};

struct Room {
  float view_width = 0, view_height = 0, width = 0, pixels_per_unit = 1;
  std::vector<Box> boxes;
};

Room ReadRoom(const char* file) {
  std::ifstream in(file);
  Room room;
  in >> room.view_width >> room.view_height >> room.width >> room.pixels_per_unit;
  for (Box box{}; in >> box.left >> box.top >> box.right >> box.bottom;) room.boxes.push_back(box);
  return room;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer) {
  constexpr int kSide = 64;
  std::vector<Uint32> pixels(kSide * kSide, 0xffffffff);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kSide * sizeof(Uint32));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const Room room = ReadRoom(argv[1]);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("Bare sprites", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(room.view_width), static_cast<int>(room.view_height),
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return 1;
  SDL_Texture* texture = MakeTexture(renderer);

  std::vector<SDL_Vertex> vertices(room.boxes.size() * 4);
  std::vector<int> indices;
  for (int quad = 0; quad < static_cast<int>(room.boxes.size()); ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
  }
  const float range = std::max(0.f, room.width - room.view_width);
  const float wheel_step = kWheelStep * room.pixels_per_unit;
  float offset = range / 2, goal = offset;
  const Uint64 ticks_per_frame = SDL_GetPerformanceFrequency() / kFramesPerSecond;
  for (bool running = true; running;) {
    const Uint64 start = SDL_GetPerformanceCounter();
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) running = false;
      if (event.type == SDL_MOUSEWHEEL) {
        goal = std::clamp(goal - static_cast<float>(event.wheel.y) * wheel_step, 0.f, range);
      }
    }
    offset += (goal - offset) * (1 - std::exp(-kGlideRate / kFramesPerSecond));

    SDL_Vertex* next = vertices.data();
    for (const Box& box : room.boxes) {
      const float left = box.left - offset;
      const float right = box.right - offset;
      if (right <= 0 || left >= room.view_width || box.bottom <= 0 || box.top >= room.view_height) {
        continue;
      }
      const SDL_Color white{255, 255, 255, 255};
      *next++ = {{left, box.top}, white, {0, 0}};
      *next++ = {{right, box.top}, white, {1, 0}};
      *next++ = {{right, box.bottom}, white, {1, 1}};
      *next++ = {{left, box.bottom}, white, {0, 1}};
    }
    const int shown = static_cast<int>(next - vertices.data());
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, texture, vertices.data(), shown, indices.data(), shown / 4 * 6);
    SDL_RenderPresent(renderer);

    const Uint64 spent = SDL_GetPerformanceCounter() - start;
    if (spent < ticks_per_frame) {
      SDL_Delay(
          static_cast<Uint32>((ticks_per_frame - spent) * 1000 / SDL_GetPerformanceFrequency()));
    }
  }
  SDL_Quit();
}
