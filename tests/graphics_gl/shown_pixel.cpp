// Kept apart from the GoogleTest sources: the X headers define names (None, Bool) that clash
// with GoogleTest's.
#include "graphics_gl/shown_pixel.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

namespace gl_test {

// Opens its own connection to the X server, walks the direct children of the root window and reads
// one pixel from the first whose process id matches and whose image can be fetched. The connection
// is closed again before returning, and rgb is written only when the result is true.
bool ShownPixel(int x, int y, int rgb[3]) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  bool found = false;
  // The top-level window that SDL marked with this process's id.
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  for (unsigned int i = 0; i < count && !found; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // A window without the property still gives Success, with no data, so both are tested.
    if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) != Success ||
        data == nullptr) {
      continue;
    }
    // Xlib hands 32-bit property items over as longs, whatever the size of long.
    const bool ours = items == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(getpid());
    XFree(data);
    if (!ours) continue;
    if (XImage* image = XGetImage(display, children[i], x, y, 1, 1, AllPlanes, ZPixmap)) {
      const unsigned long value = XGetPixel(image, 0, 0);
      // Red is taken from bits 16 to 23: 0x336699 gives 51, 102, 153.
      rgb[0] = static_cast<int>(value >> 16 & 0xFF);
      rgb[1] = static_cast<int>(value >> 8 & 0xFF);
      rgb[2] = static_cast<int>(value & 0xFF);
      XDestroyImage(image);
      found = true;
    }
  }
  if (children != nullptr) XFree(children);
  XCloseDisplay(display);
  return found;
}

}  // namespace gl_test
