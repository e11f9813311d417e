// The picture side of the real media player (inside the platform layer only): one texture of
// its own in the GL context that is current on the main thread, drawn stretched over a
// rectangle of the display window on a black ground. Every draw leaves the context's state as
// it found it: matrices and matrix mode, viewport, enables, blending, colours, texture binding
// and environment, pixel storage.
#pragma once

#include "platform/bitmap.h"

namespace platform {

class VideoScreen {
 public:
  VideoScreen() = default;
  VideoScreen(const VideoScreen&) = delete;
  VideoScreen& operator=(const VideoScreen&) = delete;

  void SetDisplay(void* window, int left, int top, int width, int height);

  // Draws the picture (rows from the top) into the back buffer, uploading it first when its
  // number differs from the one the texture holds, and swaps the window's buffers when asked.
  // False when no GL context is current on the display window.
  bool Show(const RgbImage& picture, int number, bool swap);

  // Deletes the texture, in the context that made it when that one is current.
  void Release();
  // Forgets the texture without a GL call (at the end of the program, when the context is gone).
  void Forget();

 private:
  bool EnsureTexture(int width, int height);

  void* window_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  unsigned texture_ = 0;
  void* textureContext_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  int uploadedNumber_ = -1;
  bool uploadedTopDown_ = true;
};

}  // namespace platform
