#include "bench_scene.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "platform/files.h"
#include "platform/msgbox.h"

// The window, the objects and the context, made once. When another benchmark of the program
// left a context, its objects are used; otherwise fresh ones are made on a 640 x 480 window.
bool OpenRenderScene() {
  static const bool opened = [] {
    platform::SetMessageBoxHook([](const std::string&, const std::string& text, platform::MsgIcon,
                                   platform::MsgButtons, platform::MsgResult answer) {
      std::fprintf(stderr, "%s\n", text.c_str());
      return answer;
    });
    if (!HasRenderContext()) {
      if (Form1 == nullptr) {
        Form1 = new TForm1();
        std::string error;
        if (!Form1->Window.Create("Vantrel", 640, 480, &error)) {
          std::fprintf(stderr, "no window: %s\n", error.c_str());
          return false;
        }
      }
      Form1->Window.SetClientSize(640, 480);
      Form1->Window.Show();
      GameSystem = new TSystem();
      // The sample data lies in the build folder, one above the benchmark program.
      GameSystem->BuildPaths(platform::ProgramFolder() + "../");
      GameLevel = new TLevel();
      if (!CreateRenderContext(640, 480, 32)) return false;
    }
    ArtSystem->LoadTileset(1, 1);
    return SheetCount >= 5 && GameLevel != nullptr;
  }();
  return opened;
}

namespace {

double Percentile(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(at, sorted.size() - 1)];
}

}  // namespace

void ReportFrameTimes(benchmark::State& state, std::vector<double> milliseconds) {
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters["p50_ms"] = Percentile(milliseconds, 0.50);
  state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
  state.counters["over_49ms"] =
      static_cast<double>(std::count_if(milliseconds.begin(), milliseconds.end(), [](double t) { return t > 49; }));
}
