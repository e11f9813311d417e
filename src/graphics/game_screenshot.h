// Screenshots: the S key saves the window's picture as shot<N>.bmp in the program folder, N the
// smallest number from 0 up whose file does not exist yet, through a small screen-grab object.
//
// The grab reads the frame the game has just drawn (the back buffer of its GL context, before
// the swap: the front buffer of a GL window cannot be read back reliably), so its rectangle is
// counted from the top-left corner of the window's client area. Without a context, or when the
// picture cannot be read, a screenshot quietly leaves no file; one that cannot be saved leaves
// no file either and says so on standard error. While a video plays, the player draws its frame
// into that frame first, so the shot shows the video.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bitmap.h"

class tScreenGrab {
 public:
  // The captured picture, made by each grab (24-bit RGB).
  platform::RgbImage TheBMP;

  int16_t GetStartX() const { return StartX_; }
  void SetStartX(int16_t value) { StartX_ = value; }
  int16_t GetStartY() const { return StartY_; }
  void SetStartY(int16_t value) { StartY_ = value; }
  int16_t Getwidth() const { return width_; }
  void Setwidth(int16_t value) { width_ = value; }
  int16_t Getheight() const { return height_; }
  void Setheight(int16_t value) { height_ = value; }
  const std::string& GetFileName() const { return FileName_; }
  void SetFileName(const std::string& value) { FileName_ = value; }

  // Captures the rectangle (StartX, StartY, width, height) into TheBMP.
  void Grab();
  // The capture itself; a width or height of 0 (or below) captures nothing.
  static void CaptureRect(int x, int y, int width, int height, platform::RgbImage& bitmap);
  // Saves TheBMP to FileName when the name is not empty, whole or not at all.
  void SaveToFile();

 private:
  int16_t StartX_ = 0;
  int16_t StartY_ = 0;
  int16_t width_ = 0;
  int16_t height_ = 0;
  std::string FileName_;
};

// The file the next screenshot goes to: Root + "shot" + N + ".bmp".
std::string NextScreenshotName(const std::string& root);
// Writes the next shot<N>.bmp of the window's client area, from the frame being drawn.
void TakeScreenshot();
