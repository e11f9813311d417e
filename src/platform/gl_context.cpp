/*
 * Wraps SDL's window, display mode and OpenGL calls behind untyped window and context pointers, so
 * callers need no SDL types. A colour depth becomes a PixelFormat, which SetPixelFormat turns into
 * SDL's global attributes, and CreateContext then works under those attributes. Functions that
 * take a reason fill it only on failure and accept null for it. The swap counter is the only state
 * kept here.
 */
#include "platform/gl_context.h"

#include <SDL.h>

namespace platform {
namespace {

SDL_Window* AsWindow(void* window) { return static_cast<SDL_Window*>(window); }

// The colour depth a display mode shows: 24-bit colour is what a 32-bit mode carries too.
int ModeDepth(const SDL_DisplayMode& mode) {
  const int bits = SDL_BITSPERPIXEL(mode.format);
  return bits == 24 ? 32 : bits;
}

int RequestDepth(int colourBits) { return colourBits == 24 ? 32 : colourBits; }

}  // namespace

bool UsableDisplayArea(void* window, int* width, int* height) {
  // SDL can be asked about displays only while its video part runs. The outputs are written only
  // on success.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  SDL_Window* sdlWindow = AsWindow(window);
  const int display = sdlWindow != nullptr ? SDL_GetWindowDisplayIndex(sdlWindow) : 0;
  SDL_Rect area{};
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0 || area.w <= 0 || area.h <= 0) return false;
  *width = area.w;
  *height = area.h;
  return true;
}

bool ChangeDisplayMode(void* window, int width, int height, int colourBits, std::string* reason) {
  SDL_Window* sdlWindow = AsWindow(window);
  if (sdlWindow == nullptr) {
    if (reason) *reason = "no window";
    return false;
  }
  const int display = SDL_GetWindowDisplayIndex(sdlWindow);
  if (display < 0) {
    if (reason) *reason = SDL_GetError();
    return false;
  }
  // Among the modes of exactly this size, the one of the asked depth, else the first.
  const int count = SDL_GetNumDisplayModes(display);
  bool found = false;
  SDL_DisplayMode chosen{};
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, i, &mode) != 0 || mode.w != width || mode.h != height) continue;
    // The first mode of the right size is taken, and gives way only to one of the asked depth
    // while the chosen one lacks it. Asked for 16 bits with modes of 32, 16 and 16, the loop ends
    // with the second; with 32 alone it keeps the 32.
    if (!found || (ModeDepth(mode) == RequestDepth(colourBits) && ModeDepth(chosen) != RequestDepth(colourBits))) {
      chosen = mode;
      found = true;
    }
  }
  if (!found) {
    if (reason) *reason = "the display has no mode of " + std::to_string(width) + "x" + std::to_string(height);
    return false;
  }
  // The mode is set first because SDL switches to the window's stored mode when it enters real
  // full screen.
  if (SDL_SetWindowDisplayMode(sdlWindow, &chosen) != 0 ||
      SDL_SetWindowFullscreen(sdlWindow, SDL_WINDOW_FULLSCREEN) != 0) {
    // The error text is copied before the window is put back, since that call may replace SDL's
    // last error.
    if (reason) *reason = SDL_GetError();
    SDL_SetWindowFullscreen(sdlWindow, 0);
    return false;
  }
  return true;
}

void RestoreDisplayMode(void* window) {
  // Leaving full screen puts the desktop's own mode back; a window that is not full screen
  // is left as it is.
  if (SDL_Window* sdlWindow = AsWindow(window)) {
    if ((SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_FULLSCREEN) != 0) SDL_SetWindowFullscreen(sdlWindow, 0);
  }
}

bool WindowCanDraw(void* window) {
  SDL_Window* sdlWindow = AsWindow(window);
  return sdlWindow != nullptr && (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_OPENGL) != 0;
}

bool ChoosePixelFormat(int colourBits, PixelFormat* format) {
  if (colourBits < 1 || colourBits > 32 || format == nullptr) return false;
  // Only the colour sizes are set below; depth bits and double buffering keep the defaults of
  // PixelFormat.
  PixelFormat chosen;
  // The colour bits are a minimum the visual must reach; the server may offer more.
  if (colourBits >= 24) {
    chosen.RedBits = chosen.GreenBits = chosen.BlueBits = 8;
  } else if (colourBits >= 16) {
    chosen.RedBits = 5;
    // Sixteen bits split as 5+6+5. The other depths of this branch, such as 15+2 = 17, get 5+5+5.
    chosen.GreenBits = colourBits == 16 ? 6 : 5;
    chosen.BlueBits = 5;
  } else if (colourBits >= 8) {
    chosen.RedBits = 3;
    chosen.GreenBits = 3;
    chosen.BlueBits = 2;
  } else {
    chosen.RedBits = chosen.GreenBits = chosen.BlueBits = 1;
  }
  *format = chosen;
  return true;
}

bool SetPixelFormat(const PixelFormat& format, std::string* reason) {
  const struct {
    SDL_GLattr attribute;
    int value;
  } settings[] = {
      {SDL_GL_RED_SIZE, format.RedBits},
      {SDL_GL_GREEN_SIZE, format.GreenBits},
      {SDL_GL_BLUE_SIZE, format.BlueBits},
      {SDL_GL_ALPHA_SIZE, 0},
      {SDL_GL_DEPTH_SIZE, format.DepthBits},
      {SDL_GL_STENCIL_SIZE, 0},
      {SDL_GL_ACCUM_RED_SIZE, 0},
      {SDL_GL_ACCUM_GREEN_SIZE, 0},
      {SDL_GL_ACCUM_BLUE_SIZE, 0},
      {SDL_GL_ACCUM_ALPHA_SIZE, 0},
      {SDL_GL_DOUBLEBUFFER, format.DoubleBuffer ? 1 : 0},
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY},
  };
  // SDL keeps these attributes for the whole program, and a failure midway leaves the earlier ones
  // set.
  for (const auto& setting : settings) {
    if (SDL_GL_SetAttribute(setting.attribute, setting.value) != 0) {
      if (reason) *reason = SDL_GetError();
      return false;
    }
  }
  return true;
}

void* CreateContext(void* window, std::string* reason) {
  SDL_GLContext context = SDL_GL_CreateContext(AsWindow(window));
  // The context belongs to the caller, who ends it with DeleteContext.
  if (context == nullptr && reason) *reason = SDL_GetError();
  return context;
}

bool MakeCurrent(void* window, void* context) {
  return SDL_GL_MakeCurrent(AsWindow(window), static_cast<SDL_GLContext>(context)) == 0;
}

bool DeleteContext(void* context) {
  if (context == nullptr) return false;
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
  return true;
}

namespace {
int swaps = 0;
}  // namespace

void SwapBuffers(void* window) {
  // A call without a window shows nothing and so is not counted.
  if (window == nullptr) return;
  SDL_GL_SwapWindow(AsWindow(window));
  ++swaps;
}

int SwapCount() { return swaps; }

}  // namespace platform
