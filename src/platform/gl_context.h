// The game's OpenGL context on the main window, its buffer swap, and the full-screen display
// mode. The graphics unit takes these steps one by one so that each can fail with its own
// report:
//
//   1. ChangeDisplayMode  - a real video-mode change to width x height for a full-screen window.
//   2. WindowCanDraw      - the window exists and was made for OpenGL (its drawing surface).
//   3. ChoosePixelFormat  - turns a colour depth into a pixel format: RGBA, double-buffered,
//                           16 depth bits, no alpha, stencil, accumulation or auxiliary buffers.
//   4. SetPixelFormat     - asks for that format for the contexts made from now on.
//   5. CreateContext      - a compatibility-profile context on the window.
//   6. MakeCurrent        - makes it (or no context) current.
//
// What counts as a refused display mode: the window's display offers no mode of exactly the
// requested width and height, or switching the window to it fails. The colour depth only
// chooses between modes of that size: an X server runs one depth for all its modes, so a mode
// of another depth is taken rather than refused (16, 24 and 32 bits are all shown as the
// server's depth). The change makes the window full screen on its display; restoring puts the
// desktop's own mode back and the window back into a normal window.
#pragma once

#include <string>

namespace platform {

struct PixelFormat {
  int RedBits = 0;
  int GreenBits = 0;
  int BlueBits = 0;
  int DepthBits = 16;
  bool DoubleBuffer = true;
};

// The size of the usable area (without panels and docks) of the display the window is on, or of
// the first display without a window; false when no display tells it.
bool UsableDisplayArea(void* window, int* width, int* height);

// Step 1 and its undo. window is the SDL window (platform::Window::NativeHandle()).
bool ChangeDisplayMode(void* window, int width, int height, int colourBits, std::string* reason = nullptr);
void RestoreDisplayMode(void* window);

// Step 2: true when the window exists and can carry an OpenGL context.
bool WindowCanDraw(void* window);

// Step 3: false when no pixel format fits the colour depth (below 1 or above 32 bits).
bool ChoosePixelFormat(int colourBits, PixelFormat* format);

// Step 4: false when the format cannot be set.
bool SetPixelFormat(const PixelFormat& format, std::string* reason = nullptr);

// Step 5: the new context, or nullptr (with the reason).
void* CreateContext(void* window, std::string* reason = nullptr);

// Step 6: makes the context current on the window; a null context makes none current.
bool MakeCurrent(void* window, void* context);

bool DeleteContext(void* context);

// Shows the frame drawn into the back buffer.
void SwapBuffers(void* window);
// The buffer swaps shown so far in this run (tests see whether a frame was shown by it).
int SwapCount();

}  // namespace platform
