#pragma once

#include <cstdint>
#include <vector>

#include "tools/pack/source.h"

struct SDL_Surface;

namespace zv::pack {

// Straight alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

class Bitmap {
 public:
  // Transparent all over.
  Bitmap(int width, int height);
  // Copies `surface` and frees it. Null stands for the failure that SDL has just reported.
  static Bitmap Adopt(SDL_Surface* surface, const Place& place);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }

  // What lies outside this bitmap comes out transparent.
  Bitmap Cropped(int left, int top, int width, int height) const;
  Bitmap Resized(int width, int height) const;
  // Gives transparent pixels the colour of their visible neighbours. Filtering mixes them in, and
  // black ones would show as a dark fringe.
  void Bleed();
  // A PNG for a file that ends in .png, which is what the web server hands out; otherwise packed
  // as the game loads its own pictures, and read back to make sure that nothing was lost.
  void Save(const Path& file) const;

 private:
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  Pixel ColorAround(int x, int y) const;
  void SavePng(const Path& file) const;
  void SavePacked(const Path& file) const;

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace zv::pack
