/* Watches a rectangle of a window for pixels of one exact colour, many times a second, for the
   end-to-end tests that must see something that lasts only a few ticks (a shaking crate): a
   grab of the whole screen by a program started anew each time takes a fifth of a second.
   Usage: x_watch_colour WINDOW_ID X Y W H R G B GRABS INTERVAL_MS
   prints one line per grab: "<pixels> <leftmost x> <rightmost x>" of the colour in the
   rectangle (x from the rectangle's left edge; "0 -1 -1" when none). */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

/* The 8-bit value of a channel of a pixel under its mask. */
static unsigned Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  unsigned long value = (pixel & mask) >> shift, top = mask >> shift;
  return (unsigned)(value * 255 / top);
}

int main(int argc, char** argv) {
  if (argc != 11) {
    fprintf(stderr, "usage: %s WINDOW_ID X Y W H R G B GRABS INTERVAL_MS\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  Window window = (Window)strtoul(argv[1], NULL, 0);
  int x = atoi(argv[2]), y = atoi(argv[3]), w = atoi(argv[4]), h = atoi(argv[5]);
  unsigned r = (unsigned)atoi(argv[6]), g = (unsigned)atoi(argv[7]), b = (unsigned)atoi(argv[8]);
  int grabs = atoi(argv[9]);
  long interval = atol(argv[10]);
  if (w <= 0 || h <= 0 || grabs <= 0 || interval < 0) {
    fprintf(stderr, "%s: bad rectangle, count or interval\n", argv[0]);
    return 2;
  }
  /* The window's pictures are read from the screen where it lies, as a person sees them. */
  Window root = DefaultRootWindow(display), child;
  int ox = 0, oy = 0;
  if (!XTranslateCoordinates(display, window, root, x, y, &ox, &oy, &child)) {
    fprintf(stderr, "%s: no such window\n", argv[0]);
    return 1;
  }
  for (int i = 0; i < grabs; ++i) {
    XImage* image = XGetImage(display, root, ox, oy, (unsigned)w, (unsigned)h, AllPlanes, ZPixmap);
    if (image == NULL) {
      fprintf(stderr, "%s: could not read the screen\n", argv[0]);
      return 1;
    }
    long pixels = 0;
    int left = -1, right = -1;
    for (int py = 0; py < h; ++py) {
      for (int px = 0; px < w; ++px) {
        unsigned long p = XGetPixel(image, px, py);
        if (Channel(p, image->red_mask) == r && Channel(p, image->green_mask) == g &&
            Channel(p, image->blue_mask) == b) {
          ++pixels;
          if (left < 0 || px < left) left = px;
          if (px > right) right = px;
        }
      }
    }
    XDestroyImage(image);
    printf("%ld %d %d\n", pixels, left, right);
    fflush(stdout);
    struct timespec pause = {interval / 1000, (interval % 1000) * 1000000L};
    nanosleep(&pause, NULL);
  }
  XCloseDisplay(display);
  return 0;
}
