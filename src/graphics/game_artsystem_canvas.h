// The few drawing calls the status display, the menu and the story screens make. The art system
// draws them on the GL screen; tests put a recording canvas in its place and read back what a
// tick would have drawn, without a GL context.
#pragma once

#include <cstdint>
#include <string>

class TScreenCanvas {
 public:
  virtual ~TScreenCanvas() = default;
  // A tile of the loaded sheets with its hot spot at (x, y) in centred units: no camera, white,
  // blend mode 0, angle 0, scale 1.
  virtual void Tile(int16_t tile, double x, double y, double alpha, double stretchX, double stretchY) = 0;
  // The rest take top-left logical units.
  virtual void TileAt(int16_t x, int16_t y, int16_t tile) = 0;
  virtual void Label(uint8_t align, const std::string& text, int16_t x, int16_t y, uint8_t style) = 0;
  virtual void SmallText(const std::string& text, int16_t x, int16_t y) = 0;
  virtual void Darken() = 0;
  virtual void Clip(int16_t x1, int16_t y1, int16_t x2, int16_t y2) = 0;
  virtual void Unclip() = 0;
};
