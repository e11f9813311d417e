// The rendering core: the GL context on the main window, the display mode for full-screen
// play, the fixed drawing space, and the frame begin and end.
#include "graphics/game_GL.h"

#include <GL/gl.h>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "graphics/game_artsystem.h"
#include "platform/app.h"
#include "platform/gl_context.h"
#include "platform/msgbox.h"

namespace {

// The GL context, none until created.
void* RenderContext = nullptr;
// The window the context draws into and whose buffers are swapped (the main form's window).
void* RenderDC = nullptr;

void PumpMessages() { platform::Application::Get().ProcessMessages(); }

void SetupFailure(const std::string& text) {
  ReleaseRenderContext();
  platform::ShowMessageBox("Error", text, platform::MsgIcon::Warning);
}

void ShutdownFailure(const std::string& text) {
  platform::ShowMessageBox(" Shutdown Error", text, platform::MsgIcon::Error);
}

void* MainWindowHandle() { return Form1 != nullptr ? Form1->Window.NativeHandle() : nullptr; }

}  // namespace

bool HasRenderContext() { return RenderContext != nullptr; }

void StartRendering() {
  LoadingLine("Creating rendering context...");
  CreateContextFromSettings();
  PumpMessages();
  TileCrop = 1.0;
}

bool CreateContextFromSettings() {
  return CreateRenderContext(GameLevel->ScreenWidth, GameLevel->ScreenHeight, GameLevel->ColorDepth);
}

bool CreateRenderContext(int16_t width, int16_t height, int16_t colourBits) {
  if (GameLevel->FullScreen != 0) {
    LoadingLine("Set device mode to " + std::to_string(width) + "x" + std::to_string(height) + "x" +
                std::to_string(colourBits) + "...");
    if (!platform::ChangeDisplayMode(MainWindowHandle(), width, height, colourBits)) {
      // Where no box can be shown the game goes on in a window.
      const auto answer = platform::ShowMessageBox(
          "Orbel GL", "This FullScreen Mode Is Not Supported. Use Windowed Mode Instead?", platform::MsgIcon::Warning,
          platform::MsgButtons::YesNo, platform::MsgResult::Yes);
      if (answer == platform::MsgResult::Yes) {
        GameLevel->FullScreen = 0;
      } else {
        platform::ShowMessageBox("Error", "Program Will Now Close.", platform::MsgIcon::Error);
        // The program ends without having played: a failure to start as set up.
        NoteFailedStart();
        GameSystem->QuitRequested = 1;
        return false;
      }
    }
    PumpMessages();
    ArtSystem->SetupForm();
    // In a window the form set-up may have refused a size larger than the display.
    width = GameLevel->ScreenWidth;
    height = GameLevel->ScreenHeight;
  }

  RenderDC = MainWindowHandle();
  if (!platform::WindowCanDraw(RenderDC)) {
    RenderDC = nullptr;
    SetupFailure("Cant't create a GL device context.");
    return false;
  }
  platform::PixelFormat format;
  if (!platform::ChoosePixelFormat(colourBits, &format)) {
    SetupFailure("Cant't Find A Suitable PixelFormat.");
    return false;
  }
  if (!platform::SetPixelFormat(format)) {
    SetupFailure("Cant't set PixelFormat.");
    return false;
  }
  RenderContext = platform::CreateContext(RenderDC);
  if (RenderContext == nullptr) {
    SetupFailure("Cant't create a GL rendering context.");
    return false;
  }
  if (!platform::MakeCurrent(RenderDC, RenderContext)) {
    SetupFailure("Cant't activate the GL rendering context.");
    return false;
  }
  ResizeViewport(width, height);
  if (!SetupGLState()) {
    SetupFailure("initialization failed.");
    return false;
  }
  return true;
}

void ResizeViewport(int width, int height) {
  if (height == 0) height = 1;
  if (!HasRenderContext()) return;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

bool SetupGLState() {
  LoadSpriteSheets(101);
  if (!HasRenderContext()) return true;
  glEnable(GL_TEXTURE_2D);
  glShadeModel(GL_SMOOTH);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClearDepth(1.0);
  glLineWidth(2.0f);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 640, 480, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  return true;
}

void ClearFrame() {
  if (!HasRenderContext()) return;
  FlushTiles();
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
}

void BeginFrame() {
  if (ArtSystem != nullptr && ArtSystem->FrameActive != 0) ClearFrame();
}

void EndFrame() {
  if (!HasRenderContext()) return;
  FlushTiles();
  glFlush();
  if (ArtSystem != nullptr && ArtSystem->FrameActive != 0) platform::SwapBuffers(RenderDC);
  glFlush();
}

void StopRendering() { ReleaseRenderContext(); }

void ReleaseRenderContext() {
  if (GameLevel != nullptr && GameLevel->FullScreen != 0) {
    platform::RestoreDisplayMode(MainWindowHandle());
    if (Form1 != nullptr) Form1->Window.ShowCursor(true);
  }
  if (RenderContext != nullptr) {
    FlushTiles();
    if (!platform::MakeCurrent(RenderDC, nullptr)) ShutdownFailure("Release of DC and RC failed.");
    if (!platform::DeleteContext(RenderContext)) ShutdownFailure("Release of Rendering Context failed.");
    RenderContext = nullptr;
  }
  // The window's drawing surface belongs to the window; there is nothing to give back.
  RenderDC = nullptr;
}
