// The program's start as a person sees it: from exec of the real program in the build folder
// (sample data, its game.ini: windowed 640 x 480, start screen LEVEL, sound on) to the first
// frame of the start level on the screen. The window is read back through X every half
// millisecond: during the start-up the strip at the bottom of the window is black (the loading
// screen leaves it clear), and the level's first frame draws the quay floor over it. The
// program then plays on for three seconds, and its peak resident memory over the whole run is
// taken from the kernel when it has ended.
//
// Run by hand under a virtual display with Mesa's software renderer, from the build folder:
//
//   LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
//     xvfb-run -a -s "-screen 0 1024x768x24" ./bench/vantrel_bench --benchmark_filter=StartFromExec
// (one command line).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"

namespace {

using Clock = std::chrono::steady_clock;

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The top-level window that the process with this id made (SDL marks its windows with it).
Window FindWindowOf(Display* display, pid_t pid) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return 0;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data != nullptr) {
      if (items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) found = children[i];
      XFree(data);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

// True when the 640 x 480 window shows anything but black in its bottom rows.
bool BottomStripLit(Display* display, Window window) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable ||
      attributes.width != 640 || attributes.height != 480) {
    return false;
  }
  XImage* image = XGetImage(display, window, 0, 470, 640, 4, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool lit = false;
  for (int y = 0; y < image->height && !lit; ++y) {
    for (int x = 0; x < image->width && !lit; ++x) lit = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
  }
  XDestroyImage(image);
  return lit;
}

void BM_StartFromExec(benchmark::State& state) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    state.SkipWithError("no display (run under xvfb-run in the build folder)");
    return;
  }
  XSetErrorHandler(IgnoreXError);
  std::string folder = platform::ProgramFolder();
  if (folder.size() > 6 && folder.compare(folder.size() - 6, 6, "bench/") == 0) folder.resize(folder.size() - 6);
  // The program's environment: this one, with no sound device and the software renderer.
  std::vector<std::string> settings;
  for (char** entry = environ; *entry != nullptr; ++entry) settings.emplace_back(*entry);
  auto setDefault = [&](const std::string& name, const std::string& value) {
    for (const std::string& s : settings) {
      if (s.compare(0, name.size() + 1, name + "=") == 0) return;
    }
    settings.push_back(name + "=" + value);
  };
  setDefault("SDL_AUDIODRIVER", "dummy");
  setDefault("LIBGL_ALWAYS_SOFTWARE", "1");
  std::vector<char*> environment;
  for (std::string& s : settings) environment.push_back(s.data());
  environment.push_back(nullptr);
  double peakMegabytes = 0;
  int runs = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      // Only async-signal-safe calls between fork and exec: the benchmark may run threads.
      if (chdir(folder.c_str()) == 0) execle("./vantrel", "./vantrel", static_cast<char*>(nullptr), environment.data());
      _exit(127);
    }
    if (pid < 0) {
      state.SkipWithError("cannot start the program");
      break;
    }
    Window window = 0;
    bool shown = false;
    const Clock::time_point limit = start + std::chrono::seconds(20);
    while (!shown && Clock::now() < limit) {
      if (waitpid(pid, nullptr, WNOHANG) == pid) break;
      if (window == 0) window = FindWindowOf(display, pid);
      if (window != 0) shown = BottomStripLit(display, window);
      if (!shown) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (shown) std::this_thread::sleep_for(std::chrono::seconds(3));
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!shown) {
      state.SkipWithError("the program showed no level frame within 20 s");
      break;
    }
    state.SetIterationTime(seconds);
    peakMegabytes += static_cast<double>(usage.ru_maxrss) / 1024.0;
    ++runs;
  }
  XCloseDisplay(display);
  if (runs > 0) state.counters["peak_rss_MB"] = peakMegabytes / runs;
}
BENCHMARK(BM_StartFromExec)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
