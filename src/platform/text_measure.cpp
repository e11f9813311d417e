#include "platform/text_measure.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace platform {
namespace {

const char* const kMemoFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One open font per size, kept for the run. A font height of h pixels is a font of 3/4 h points
// on a screen of 96 dots per inch (the memo's 11 pixels are 8 points).
TTF_Font* MemoFont(int fontHeight) {
  // Never destroyed: the fonts stay reachable for the run's end.
  static auto* fonts = new std::map<int, TTF_Font*>;
  const int points = std::max(6, fontHeight * 3 / 4);
  const auto found = fonts->find(points);
  if (found != fonts->end()) return found->second;
  TTF_Font* font = nullptr;
  if (TTF_WasInit() != 0 || TTF_Init() == 0) font = TTF_OpenFontDPI(kMemoFontPath, points, 96, 96);
  (*fonts)[points] = font;
  return font;
}

}  // namespace

int MemoTextWidth(const std::string& text, int fontHeight) {
  TTF_Font* font = MemoFont(fontHeight);
  if (font == nullptr) return -1;
  if (text.empty()) return 0;
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return -1;
  return width;
}

}  // namespace platform
