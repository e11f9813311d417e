// The main window: an OpenGL-capable desktop window with caption, border style, client size,
// position, cursor and focus, delivering key events as 16-bit Windows virtual-key codes with a
// down flag (auto-repeat passed through). On focus loss every held key is released, so no key
// stays stuck. A close request from the desktop is handed to OnCloseRequest.
//
// Before the game's OpenGL picture takes the window over (the start-up's loading screen), the
// window paints without GL, straight onto the display: OnPaint draws with DrawBitmap, then the
// visible memos are drawn over it, then the picture is shown. A paint that draws nothing shows
// nothing, so the game's picture is left alone. Between paints the window keeps the picture,
// ready in the display's pixel format, and each shown memo line's rendered text, so a paint
// after a new line renders that line only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/bitmap.h"

struct SDL_Window;

namespace platform {

// A read-only text box drawn over the window (the loading memo): lines of text in a rectangle
// of the client area, white on black or transparent, in the given font height in pixels.
struct Memo {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  bool Border = false;
  bool OpaqueBlack = true;
  int FontHeight = 12;
  std::vector<std::string> Lines;
};

class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Creates the window hidden; false with a reason when no window can be made.
  bool Create(const std::string& caption, int clientWidth, int clientHeight, std::string* error = nullptr);
  bool IsOpen() const { return window_ != nullptr; }
  void Destroy();

  void SetCaption(const std::string& caption);
  void SetBorderless(bool borderless);
  void SetClientSize(int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetPosition(int x, int y);
  void CentreOnDesktop();
  void DesktopSize(int& width, int& height) const;
  void ShowCursor(bool visible);
  void Show();
  void Focus();
  bool HasFocus() const;
  void* NativeHandle() const { return window_; }

  std::function<void(uint16_t virtualKey, bool down)> OnKey;
  std::function<void()> OnCloseRequest;
  std::function<void()> OnPaint;
  std::function<void()> OnFocusLost;

  // Memos drawn over the window's own paint, in the order added.
  void AddMemo(Memo* memo) { memos_.push_back(memo); }

  // Runs OnPaint and shows the result when anything was drawn. A window whose size and memos
  // are as at its last paint is not painted again until it is uncovered.
  void Repaint();
  // Inside OnPaint: draws a picture with its top-left corner at (x, y) of the client area. The
  // picture is kept, ready to draw, for the next paints while it lives and each paint draws it.
  void DrawBitmap(const std::shared_ptr<const RgbImage>& image, int x, int y);

  // How often the window was painted, made a picture ready to draw and rendered a memo line.
  struct PaintCounts {
    int Paints = 0;
    int PictureUploads = 0;
    int LineRenders = 0;
  };
  PaintCounts PaintWork() const;

  // Releases every held key (key-up events through OnKey).
  void ReleaseHeldKeys();
  // Handles one SDL event that belongs to this window.
  void HandleEvent(const void* sdlEvent);

  // The Windows virtual-key code of an SDL scan code (0 when the key has none).
  static uint16_t VirtualKeyOf(int sdlScancode);

 private:
  struct PaintCache;
  bool EnsureFont();
  bool ShowsWhatWasPainted() const;
  void DrawMemo(const Memo& memo);

  ::SDL_Window* window_ = nullptr;
  void* surface_ = nullptr;  // the window's surface while a paint draws on it
  void* font_ = nullptr;
  int fontHeight_ = 0;
  bool drew_ = false;
  std::set<uint16_t> heldKeys_;
  std::vector<Memo*> memos_;
  std::unique_ptr<PaintCache> cache_;
  // What the last paint showed.
  bool painted_ = false;
  int paintedWidth_ = 0;
  int paintedHeight_ = 0;
  std::vector<Memo> paintedMemos_;
};

}  // namespace platform
