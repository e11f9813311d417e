#include "graphics/game_screenshot.h"

#include <GL/gl.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "platform/files.h"
#include "platform/media_player.h"

void tScreenGrab::Grab() {
  TheBMP = platform::RgbImage{};
  try {
    CaptureRect(StartX_, StartY_, width_, height_, TheBMP);
  } catch (const std::exception&) {
    // A failed capture leaves no picture and no message.
    TheBMP = platform::RgbImage{};
  }
}

void tScreenGrab::CaptureRect(int x, int y, int width, int height, platform::RgbImage& bitmap) {
  if (width <= 0 || height <= 0) return;
  if (!HasRenderContext()) return;
  FlushTiles();
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  bitmap.Width = width;
  bitmap.Height = height;
  bitmap.Order = platform::RowOrder::BottomUp;
  bitmap.Pixels.assign(static_cast<std::size_t>(width) * height * 3, 0);
  // The frame just drawn, before its swap. GL counts rows from the bottom of the window: the
  // rectangle's lowest row first.
  const int windowHeight = viewport[3];
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, windowHeight - y - height, width, height, GL_RGB, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
}

void tScreenGrab::SaveToFile() {
  if (FileName_.empty() || TheBMP.Width <= 0) return;
  // The picture is written under a name of its own and takes its shot name only when complete,
  // so a failed save leaves no broken shot behind to take the number.
  const std::string partial = FileName_ + ".part";
  bool saved = false;
  try {
    saved = platform::SaveBitmapFile(partial, TheBMP);
  } catch (const std::exception&) {
    saved = false;
  }
  std::error_code error;
  if (saved) std::filesystem::rename(partial, FileName_, error);
  if (!saved || error) {
    std::filesystem::remove(partial, error);
    std::fprintf(stderr, "The screenshot %s could not be saved.\n", FileName_.c_str());
  }
}

std::string NextScreenshotName(const std::string& root) {
  for (int n = 0;; ++n) {
    const std::string name = root + "shot" + std::to_string(n) + ".bmp";
    if (!platform::FileExists(name)) return name;
  }
}

void TakeScreenshot() {
  if (GameSystem == nullptr || Form1 == nullptr) return;
  tScreenGrab grab;
  grab.SetStartX(0);
  grab.SetStartY(0);
  grab.Setwidth(static_cast<int16_t>(Form1->Window.ClientWidth()));
  grab.Setheight(static_cast<int16_t>(Form1->Window.ClientHeight()));
  grab.SetFileName(NextScreenshotName(GameSystem->Paths.Root));
  grab.Grab();
  grab.SaveToFile();
}

void TArtSystem::SaveScreenshot() {
  if (ScreenshotPending < INT16_MAX) ScreenshotPending = static_cast<int16_t>(ScreenshotPending + 1);
}

void TArtSystem::EndFrame() {
  if (ScreenshotPending > 0) {
    // While a video plays, the picture on screen is the player's: it draws its frame into the
    // frame the grab reads.
    if (FrameActive == 0) {
      FlushTiles();
      platform::Media().RedrawFrame();
    }
    // One file for every request of the tick.
    for (int16_t n = ScreenshotPending; n > 0; --n) TakeScreenshot();
    ScreenshotPending = 0;
  }
  ::EndFrame();
}
