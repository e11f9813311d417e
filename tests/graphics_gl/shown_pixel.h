// What this program's window shows on the X display, read back from the server: the picture a
// person sees, whichever GL context drew it.
#pragma once

namespace gl_test {

// The colour (0-255) of a pixel of the window, row 0 at the top; false when there is no display
// or no window of this process.
bool ShownPixel(int x, int y, int rgb[3]);

}  // namespace gl_test
