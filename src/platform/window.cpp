/*
 * Runs one SDL window: it creates and places it, paints a picture and text memos onto its surface,
 * and turns SDL events into callbacks. HandleEvent is the way in for events; an expose event marks
 * the window as unpainted and calls Repaint, which clears the surface, lets OnPaint call
 * DrawBitmap, draws the visible memos on top and records what was shown. That record lets later
 * Repaint calls return early, and PaintCache spares converting pictures and rendering text again.
 * Key events pass through heldKeys_, so that a loss of focus can release what is still down.
 */
#include "platform/window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/msgbox.h"

namespace platform {
namespace {

const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Windows virtual-key codes by SDL scan code: the physical keys of a US layout.
uint16_t VirtualKeyTable(SDL_Scancode code) {
  // Both sides run in alphabetical order, so the offset carries over: C is two past A and gives
  // 'C'. The digit 0 has its own case below because SDL places it after 9.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<uint16_t>('A' + (code - SDL_SCANCODE_A));
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return static_cast<uint16_t>('1' + (code - SDL_SCANCODE_1));
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return static_cast<uint16_t>(0x70 + (code - SDL_SCANCODE_F1));
  // Keypad 7 is six past keypad 1 and gives 0x67.
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return static_cast<uint16_t>(0x61 + (code - SDL_SCANCODE_KP_1));
  switch (code) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_KP_0: return 0x60;
    case SDL_SCANCODE_BACKSPACE: return 0x08;
    case SDL_SCANCODE_TAB: return 0x09;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return 0x0D;
    // Left and right keys share one code here, so OnKey cannot tell the sides apart.
    case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT: return 0x10;
    case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return 0x11;
    case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: return 0x12;
    case SDL_SCANCODE_PAUSE: return 0x13;
    case SDL_SCANCODE_CAPSLOCK: return 0x14;
    case SDL_SCANCODE_ESCAPE: return 0x1B;
    case SDL_SCANCODE_SPACE: return 0x20;
    case SDL_SCANCODE_PAGEUP: return 0x21;
    case SDL_SCANCODE_PAGEDOWN: return 0x22;
    case SDL_SCANCODE_END: return 0x23;
    case SDL_SCANCODE_HOME: return 0x24;
    case SDL_SCANCODE_LEFT: return 0x25;
    case SDL_SCANCODE_UP: return 0x26;
    case SDL_SCANCODE_RIGHT: return 0x27;
    case SDL_SCANCODE_DOWN: return 0x28;
    case SDL_SCANCODE_PRINTSCREEN: return 0x2C;
    case SDL_SCANCODE_INSERT: return 0x2D;
    case SDL_SCANCODE_DELETE: return 0x2E;
    case SDL_SCANCODE_KP_MULTIPLY: return 0x6A;
    case SDL_SCANCODE_KP_PLUS: return 0x6B;
    case SDL_SCANCODE_KP_MINUS: return 0x6D;
    case SDL_SCANCODE_KP_PERIOD: return 0x6E;
    case SDL_SCANCODE_KP_DIVIDE: return 0x6F;
    case SDL_SCANCODE_NUMLOCKCLEAR: return 0x90;
    case SDL_SCANCODE_SCROLLLOCK: return 0x91;
    case SDL_SCANCODE_SEMICOLON: return 0xBA;
    case SDL_SCANCODE_EQUALS: return 0xBB;
    case SDL_SCANCODE_COMMA: return 0xBC;
    case SDL_SCANCODE_MINUS: return 0xBD;
    case SDL_SCANCODE_PERIOD: return 0xBE;
    case SDL_SCANCODE_SLASH: return 0xBF;
    case SDL_SCANCODE_GRAVE: return 0xC0;
    case SDL_SCANCODE_LEFTBRACKET: return 0xDB;
    case SDL_SCANCODE_BACKSLASH: return 0xDC;
    case SDL_SCANCODE_RIGHTBRACKET: return 0xDD;
    case SDL_SCANCODE_APOSTROPHE: return 0xDE;
    // Zero means the key has no code; HandleEvent drops such keys.
    default: return 0;
  }
}

// A picture kept as an SDL surface in the window surface's own pixel format (or, for text, with
// its coverage as alpha), ready to be copied onto the window.
struct PaintSurface {
  SDL_Surface* Surface = nullptr;
};

// The rendered text of one memo line.
struct MemoLine {
  std::string Text;
  PaintSurface Picture;
};

// Clearing the pointer makes a second release harmless and tells the paint code to build the
// surface again.
void Release(PaintSurface* picture) {
  if (picture->Surface != nullptr) SDL_FreeSurface(picture->Surface);
  picture->Surface = nullptr;
}

// A picture (rows from the bottom or the top) as a surface of the window's pixel format.
SDL_Surface* SurfaceOf(const RgbImage& image, const SDL_PixelFormat* windowFormat) {
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, image.Width, image.Height, 24, SDL_PIXELFORMAT_RGB24);
  if (rgb == nullptr) return nullptr;
  // Rows in the image are packed without gaps, while SDL may pad its own: a row 5 pixels wide is
  // 15 bytes here but may have a pitch of 16. Hence the copy goes row by row.
  const std::size_t rowBytes = static_cast<std::size_t>(image.Width) * 3;
  for (int row = 0; row < image.Height; ++row) {
    // Surface rows run from the top, so a bottom-up picture 4 rows high takes its row 3 first.
    const int from = image.Order == RowOrder::BottomUp ? image.Height - 1 - row : row;
    std::memcpy(static_cast<uint8_t*>(rgb->pixels) + static_cast<std::size_t>(row) * rgb->pitch,
                &image.Pixels[static_cast<std::size_t>(from) * rowBytes], rowBytes);
  }
  // Converting once leaves later paints a copy between equal formats. The caller owns the result,
  // which is null when the conversion fails.
  SDL_Surface* converted = SDL_ConvertSurface(rgb, windowFormat, 0);
  SDL_FreeSurface(rgb);
  return converted;
}

// Renders a line of white text, its coverage as alpha.
void RenderLine(TTF_Font* font, MemoLine* line) {
  // The surface stays null on failure; DrawMemo then skips the line and tries again at the next
  // paint.
  line->Picture.Surface = TTF_RenderUTF8_Blended(font, line->Text.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace

// What the window keeps between paints: the texture of the picture OnPaint draws (while that
// picture lives and each paint draws it) and the rendered text of each memo line (while the
// line is shown with the same text in the same font).
struct Window::PaintCache {
  // Held weakly, so the cache does not keep the picture alive. An expired source locks to null and
  // cannot match a new picture that happens to reuse the old address.
  std::weak_ptr<const RgbImage> PictureSource;
  PaintSurface Picture;
  bool PictureDrawn = false;
  // Keyed by the memo's address and searched in order.
  std::vector<std::pair<const Memo*, std::vector<MemoLine>>> Memos;
  PaintCounts Counts;

  // Adding an entry for another memo may move the entries, so the returned reference must not be
  // kept past the next call for a new memo.
  std::vector<MemoLine>& LinesOf(const Memo* memo) {
    for (auto& entry : Memos) {
      if (entry.first == memo) return entry.second;
    }
    Memos.emplace_back(memo, std::vector<MemoLine>{});
    return Memos.back().second;
  }
  // The surfaces are plain pointers without a destructor, so they must be freed before the vector
  // is cleared.
  void ReleaseLines(std::vector<MemoLine>& lines) {
    for (MemoLine& line : lines) Release(&line.Picture);
    lines.clear();
  }
  // Counts is left alone: the totals run on after a release.
  void ReleaseAll() {
    Release(&Picture);
    PictureSource.reset();
    for (auto& entry : Memos) ReleaseLines(entry.second);
    Memos.clear();
  }
};

Window::Window() : cache_(std::make_unique<PaintCache>()) {}

Window::~Window() { Destroy(); }

uint16_t Window::VirtualKeyOf(int sdlScancode) { return VirtualKeyTable(static_cast<SDL_Scancode>(sdlScancode)); }

// On failure returns false and, when error is not null, puts SDL's reason into it.
bool Window::Create(const std::string& caption, int clientWidth, int clientHeight, std::string* error) {
  // The window's own paints go straight to the display (shared memory with the X server), not
  // through a GL renderer of their own.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("Cannot start the video system: ") + SDL_GetError();
    return false;
  }
  // GL attributes must be set before the window is created, since SDL chooses the window's pixel
  // format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Created hidden, so it can be sized and placed before Show makes it visible.
  window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, clientWidth,
                             clientHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    if (error) *error = std::string("Cannot create the main window: ") + SDL_GetError();
    return false;
  }
  SetMessageBoxParent(window_);
  return true;
}

// May be called more than once: each resource is set to null or emptied as it is freed, and the
// destructor calls this again.
void Window::Destroy() {
  if (font_ != nullptr) {
    TTF_CloseFont(static_cast<TTF_Font*>(font_));
    font_ = nullptr;
  }
  cache_->ReleaseAll();
  if (window_ != nullptr) {
    // Cleared before the window goes, or a later message box would be given a destroyed window as
    // its parent.
    SetMessageBoxParent(nullptr);
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
}

void Window::SetCaption(const std::string& caption) {
  if (window_) SDL_SetWindowTitle(window_, caption.c_str());
}

void Window::SetBorderless(bool borderless) {
  if (window_) SDL_SetWindowBordered(window_, borderless ? SDL_FALSE : SDL_TRUE);
}

void Window::SetClientSize(int width, int height) {
  if (window_) SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
}

int Window::ClientWidth() const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int Window::ClientHeight() const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return h;
}

void Window::SetPosition(int x, int y) {
  if (window_) SDL_SetWindowPosition(window_, x, y);
}

void Window::CentreOnDesktop() {
  if (window_) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::DesktopSize(int& width, int& height) const {
  SDL_DisplayMode mode{};
  // The display index is negative on an error; the first display is used then, as it is before a
  // window exists.
  const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
  if (SDL_GetDesktopDisplayMode(display, &mode) == 0) {
    width = mode.w;
    height = mode.h;
  } else {
    width = 640;
    height = 480;
  }
}

void Window::ShowCursor(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void Window::Show() {
  if (window_) SDL_ShowWindow(window_);
}

void Window::Focus() {
  if (window_) {
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
  }
}

bool Window::HasFocus() const {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

// Opens the font at the first memo paint. A failure is not remembered, so the next call tries
// again; the size given here is replaced by DrawMemo when a memo's height differs from
// fontHeight_.
bool Window::EnsureFont() {
  if (font_ == nullptr && (TTF_WasInit() || TTF_Init() == 0)) font_ = TTF_OpenFont(kFontPath, 14);
  return font_ != nullptr;
}

// Draws only while Repaint is running, since surface_ is null outside it; callers belong in
// OnPaint.
void Window::DrawBitmap(const std::shared_ptr<const RgbImage>& image, int x, int y) {
  if (image == nullptr || image->Width <= 0 || image->Height <= 0 || surface_ == nullptr) return;
  auto* target = static_cast<SDL_Surface*>(surface_);
  PaintCache& cache = *cache_;
  // Converts again for another picture object, a missing surface or a changed window format.
  // Pixels are not compared, so changed content must come as a new RgbImage object.
  if (cache.PictureSource.lock() != image || cache.Picture.Surface == nullptr ||
      cache.Picture.Surface->format->format != target->format->format) {
    Release(&cache.Picture);
    cache.Picture.Surface = SurfaceOf(*image, target->format);
    cache.PictureSource = image;
    ++cache.Counts.PictureUploads;
  }
  if (cache.Picture.Surface == nullptr) return;
  // The blit copies at the picture's own size and clips to the window; the width and height given
  // here do not scale it.
  SDL_Rect at{x, y, image->Width, image->Height};
  SDL_BlitSurface(cache.Picture.Surface, nullptr, target, &at);
  // Tells Repaint to keep the converted picture for the next paint.
  cache.PictureDrawn = true;
  drew_ = true;
}

void Window::DrawMemo(const Memo& memo) {
  auto* target = static_cast<SDL_Surface*>(surface_);
  const SDL_Rect box{memo.Left, memo.Top, memo.Width, memo.Height};
  // Filled before the font check, so the black box appears even when the font cannot be opened.
  if (memo.OpaqueBlack) SDL_FillRect(target, &box, SDL_MapRGB(target->format, 0, 0, 0));
  if (!EnsureFont() || memo.Lines.empty()) return;
  auto* font = static_cast<TTF_Font*>(font_);
  std::vector<MemoLine>& cached = cache_->LinesOf(&memo);
  if (fontHeight_ != memo.FontHeight) {
    // A height of 11 pixels gives 33 / 4 = 8 points, and the size never falls below 6. One font
    // serves all memos, so a new size drops the rendered lines of every one of them.
    TTF_SetFontSize(font, std::max(6, memo.FontHeight * 3 / 4));
    fontHeight_ = memo.FontHeight;
    for (auto& entry : cache_->Memos) cache_->ReleaseLines(entry.second);
  }
  const int lineSkip = std::max(1, TTF_FontLineSkip(font));
  // Like a memo scrolled to its last line: show the newest lines that fit.
  const int fit = std::max(1, memo.Height / lineSkip);
  // With a height of 100 and a line skip of 17, five lines fit; of 12 lines, those at index 7 to
  // 11 are shown.
  const std::size_t first = memo.Lines.size() > static_cast<std::size_t>(fit) ? memo.Lines.size() - fit : 0;
  // Lines scrolled out of view, or no longer there, give their text back.
  for (std::size_t i = 0; i < cached.size(); ++i) {
    // Must come before the resize, which would cut off entries without freeing their surfaces.
    if (i < first || i >= memo.Lines.size()) Release(&cached[i].Picture);
  }
  cached.resize(memo.Lines.size());
  // Keeps long lines, and a line taller than the box, from spilling outside the memo.
  SDL_SetClipRect(target, &box);
  int y = memo.Top;
  for (std::size_t i = first; i < memo.Lines.size(); ++i, y += lineSkip) {
    MemoLine& line = cached[i];
    if (line.Picture.Surface != nullptr && line.Text != memo.Lines[i]) Release(&line.Picture);
    line.Text = memo.Lines[i];
    // An empty line draws nothing but still takes up its row, as the loop moves y on.
    if (line.Text.empty()) continue;
    if (line.Picture.Surface == nullptr) {
      RenderLine(font, &line);
      ++cache_->Counts.LineRenders;
    }
    if (line.Picture.Surface == nullptr) continue;
    SDL_Rect at{memo.Left + 2, y, line.Picture.Surface->w, line.Picture.Surface->h};
    SDL_BlitSurface(line.Picture.Surface, nullptr, target, &at);
  }
  // The clip belongs to the window's surface and would otherwise cut off the memos and pictures
  // drawn after this one.
  SDL_SetClipRect(target, nullptr);
}

// Compares size and memos with the last paint; a memo hidden then and now counts as equal whatever
// its text. What OnPaint would draw is not compared, so a new picture alone does not make this
// false.
bool Window::ShowsWhatWasPainted() const {
  if (!painted_ || paintedWidth_ != ClientWidth() || paintedHeight_ != ClientHeight()) return false;
  if (paintedMemos_.size() != memos_.size()) return false;
  for (std::size_t i = 0; i < memos_.size(); ++i) {
    const Memo& now = *memos_[i];
    const Memo& then = paintedMemos_[i];
    if (now.Visible != then.Visible) return false;
    if (!now.Visible) continue;
    if (now.Left != then.Left || now.Top != then.Top || now.Width != then.Width || now.Height != then.Height ||
        now.OpaqueBlack != then.OpaqueBlack || now.FontHeight != then.FontHeight || now.Lines != then.Lines) {
      return false;
    }
  }
  return true;
}

void Window::Repaint() {
  if (window_ == nullptr) return;
  const bool anyMemo = std::any_of(memos_.begin(), memos_.end(), [](const Memo* m) { return m->Visible; });
  if (!OnPaint && !anyMemo) return;
  // Like a desktop window, one that shows what it last painted is not painted again until it
  // is uncovered or changes.
  if (ShowsWhatWasPainted()) return;
  // The window's surface has the window's size as the display last reported it.
  auto* target = SDL_GetWindowSurface(window_);
  if (target == nullptr) return;
  surface_ = target;
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  drew_ = false;
  ++cache_->Counts.Paints;
  cache_->PictureDrawn = false;
  // Runs before the memos are drawn, so they lie over the picture.
  if (OnPaint) OnPaint();
  // A picture this paint no longer draws is not kept.
  if (!cache_->PictureDrawn) Release(&cache_->Picture);
  for (const Memo* memo : memos_) {
    if (memo->Visible) {
      DrawMemo(*memo);
      drew_ = true;
    } else {
      cache_->ReleaseLines(cache_->LinesOf(memo));
    }
  }
  // If nothing was drawn, the cleared surface is not sent to the display, yet the paint still
  // counts as done.
  if (drew_) SDL_UpdateWindowSurface(window_);
  surface_ = nullptr;
  painted_ = true;
  // Takes the size of the surface painted on, so a window resized since then differs and is
  // painted again.
  paintedWidth_ = target->w;
  paintedHeight_ = target->h;
  paintedMemos_.clear();
  // Copies rather than pointers, so that later edits to the live memos show up as differences.
  for (const Memo* memo : memos_) paintedMemos_.push_back(*memo);
}

Window::PaintCounts Window::PaintWork() const { return cache_->Counts; }

void Window::ReleaseHeldKeys() {
  // The set is moved out first, so a handler that changes heldKeys_ cannot disturb the loop. The
  // clear makes the moved-from set certainly empty.
  const std::set<uint16_t> held = std::move(heldKeys_);
  heldKeys_.clear();
  for (uint16_t key : held) {
    if (OnKey) OnKey(key, false);
  }
}

void Window::HandleEvent(const void* sdlEvent) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
  switch (event.type) {
    case SDL_QUIT:
      if (OnCloseRequest) OnCloseRequest();
      break;
    case SDL_WINDOWEVENT:
      // Events of other windows are ignored.
      if (window_ == nullptr || event.window.windowID != SDL_GetWindowID(window_)) break;
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        // SDL can also send SDL_QUIT when the last window closes, so OnCloseRequest may run twice
        // for one close.
        if (OnCloseRequest) OnCloseRequest();
      } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        // Without this Repaint would find nothing changed and leave the uncovered area unpainted.
        painted_ = false;
        Repaint();
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The releases go out before OnFocusLost, because the real key-up events may go to another
        // window.
        ReleaseHeldKeys();
        if (OnFocusLost) OnFocusLost();
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const uint16_t key = VirtualKeyOf(event.key.keysym.scancode);
      if (key == 0) break;
      const bool down = event.type == SDL_KEYDOWN;
      if (down) {
        // A repeated key-down leaves the set unchanged but is still passed on to OnKey.
        heldKeys_.insert(key);
      } else if (heldKeys_.erase(key) == 0) {
        break;  // a release of a key we never saw go down (or already released on focus loss)
      }
      if (OnKey) OnKey(key, down);
      break;
    }
    default:
      break;
  }
}

}  // namespace platform
