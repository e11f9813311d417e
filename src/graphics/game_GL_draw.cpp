// The drawing primitives: tiles (two passes, mask then colour), the tile font, the screen and
// box multipliers and the clip. Positions are logical screen units, doubled into GL units.
#include <GL/gl.h>

#include <cmath>

#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"

double TileCrop = 1.0;

namespace {

struct ViewSettings {
  double OffsetX = 0, OffsetY = 0, OffsetZ = 0, Angle = 0;
  double TintR = 1, TintG = 1, TintB = 1;
};

// The level's view offsets (screen shake) and colour tint; without a level, none.
ViewSettings CurrentView() {
  ViewSettings view;
  if (GameLevel != nullptr) {
    view.OffsetX = GameLevel->ViewOffsetX;
    view.OffsetY = GameLevel->ViewOffsetY;
    view.OffsetZ = GameLevel->ViewOffsetZ;
    view.Angle = GameLevel->ViewAngle;
    view.TintR = GameLevel->TintR;
    view.TintG = GameLevel->TintG;
    view.TintB = GameLevel->TintB;
  }
  return view;
}

struct Quad {
  double Left, Right, Top, Bottom;      // GL units around the hot spot
  double TexLeft, TexRight, TexTop, TexBottom;
};

void DrawQuad(const Quad& q) {
  glBegin(GL_QUADS);
  glTexCoord2d(q.TexRight, q.TexBottom);
  glVertex2d(q.Right, q.Bottom);
  glTexCoord2d(q.TexLeft, q.TexBottom);
  glVertex2d(q.Left, q.Bottom);
  glTexCoord2d(q.TexLeft, q.TexTop);
  glVertex2d(q.Left, q.Top);
  glTexCoord2d(q.TexRight, q.TexTop);
  glVertex2d(q.Right, q.Top);
  glEnd();
}

// A flat quad that multiplies what lies below by (1 - r, 1 - g, 1 - b).
void FlatMultiplyQuad(double x1, double y1, double x2, double y2) {
  glVertex2d(x1, y1);
  glVertex2d(x2, y1);
  glVertex2d(x2, y2);
  glVertex2d(x1, y2);
}

}  // namespace

void DrawTile(int16_t tile, bool mirror, bool flip, double x, double y, double scale, double angle, double red,
              double green, double blue, double alpha, uint8_t mode, bool useCamera, double stretchX,
              double stretchY) {
  const double crop = TileCrop;
  TileCrop = 1.0;
  // A tile number outside the table (0 included: no picture) draws nothing.
  const TTileRect* rect = TileTable.Find(tile);
  if (rect == nullptr || !HasRenderContext()) return;
  const TTextureSlot* slot = TextureSlots.Find(rect->Slot);
  if (slot == nullptr || slot->Width <= 0 || slot->Height <= 0) return;
  const ViewSettings view = CurrentView();

  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  if (useCamera) {
    glTranslated(view.OffsetX, view.OffsetY, view.OffsetZ);
    glRotated(view.Angle, 0, 0, 1);
  }
  glTranslated((x + 160) * 2, (y + 120) * 2, 0);
  if (mirror) {
    glRotated(360 - angle, 0, 0, 1);
    glRotated(180, 0, 1, 0);
  } else {
    glRotated(angle, 0, 0, 1);
  }
  if (flip) glRotated(180, 1, 0, 0);

  const double width = slot->Width;
  const double height = slot->Height;
  const double half = slot->Inset != 0 ? 0.5 : 0.0;
  Quad q{};
  q.TexLeft = (rect->X + half) / width;
  q.TexRight = (rect->X + rect->W - half) / width;
  q.TexTop = 1 - (rect->Y + half) / height;
  q.TexBottom = 1 - (rect->Y + rect->H - half) / height;
  const double s = 2 * scale;
  q.Left = -rect->HotX * s * stretchX;
  q.Right = (rect->W - rect->HotX) * s * stretchX;
  q.Top = -rect->HotY * s * stretchY;
  q.Bottom = (rect->H - rect->HotY) * s * stretchY;
  if (crop < 1) {
    q.Bottom = (rect->H * crop - rect->HotY) * s * stretchY;
    q.TexBottom = 1 - (rect->Y + (rect->H - half) * crop) / height;
  }

  if (mode != tdmGlow && mode != tdmDarken) {
    const double strength = mode == tdmGhost ? alpha / 4 : alpha;
    glBindTexture(GL_TEXTURE_2D, slot->MaskTexture);
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
    glColor3d(strength, strength, strength);
    DrawQuad(q);
  }
  if (mode != tdmSilhouette) {
    glBindTexture(GL_TEXTURE_2D, slot->ColorTexture);
    if (mode == tdmDarken) {
      glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
    } else {
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    }
    glColor3d(red * alpha * view.TintR, green * alpha * view.TintG, blue * alpha * view.TintB);
    DrawQuad(q);
  }
}

int16_t GlyphTile(int16_t first, unsigned char code, bool big) {
  int glyph = first;
  if (code >= 32 && code <= 122) {
    glyph = first + code - 12;
  } else if (code == 126) {
    glyph = first + 148;
  }
  if (!big) glyph += 26;
  return static_cast<int16_t>(glyph);
}

void DrawText(uint8_t align, int16_t x, int16_t y, double red, double green, double blue, double alpha, double scale,
              double fixedAdvance, const std::string& text, bool big) {
  const double rowHeight = (big ? 15 : 10) * scale;
  const double line = y - rowHeight / 2;
  const int16_t first = SheetFirstTile[1];
  // The pen walks the text once to measure it and once to draw it.
  auto walk = [&](double pen, bool draw) {
    for (const char ch : text) {
      const auto code = static_cast<unsigned char>(ch);
      if (code == 32) {
        pen += 8 * scale;
        continue;
      }
      const int16_t glyph = GlyphTile(first, code, big);
      const TTileRect* rect = TileTable.Find(glyph);
      const double glyphWidth = rect != nullptr ? rect->W * scale : 0.0;
      if (fixedAdvance == 0) {
        if (draw) DrawTile(glyph, false, false, pen, line, scale, 0, red, green, blue, alpha, tdmNormal, false, 1, 1);
        pen += glyphWidth + (big ? 1 : 3);
      } else {
        if (draw) {
          DrawTile(glyph, false, false, pen + fixedAdvance * scale - glyphWidth, line, scale, 0, red, green, blue, alpha,
                   tdmNormal, false, 1, 1);
        }
        pen += fixedAdvance * scale;
      }
    }
    return pen;
  };
  const double end = walk(x, false);
  const double width = end - x;
  double pen = end;
  switch (align) {
    case 0: pen = x - 2 * scale; break;
    case 1: pen = x - width + 2 * scale; break;
    case 2: pen = x - width / 2; break;
    default: break;
  }
  walk(pen, true);
}

LabelColour LabelStyleColour(uint8_t style, int32_t tickCycle) {
  switch (style) {
    case lsGold: return {1, 0.8, 0.2, 1};
    case lsPulse: {
      // Before the first tick the clock is 0: the label is at full brightness.
      const int k = tickCycle >= 1 && tickCycle <= 4 ? tickCycle : tickCycle >= 5 && tickCycle <= 8 ? 9 - tickCycle : 0;
      const double f = 1 - 0.05 * k;
      return {f, 0.9 * f, 0.3 * f, 1};
    }
    case lsGrey: return {0.5, 0.5, 0.5, 0.7};
    case lsLightGrey: return {0.6, 0.6, 0.6, 0.7};
    case lsDarkGrey: return {0.3, 0.3, 0.3, 1};
    case lsRed: return {1, 0.2, 0, 1};
    default: return {1, 1, 1, 1};
  }
}

void MultiplyScreen(double red, double green, double blue) { ShadeBox(false, 0, 0, 320, 240, red, green, blue); }

void ShadeBox(bool border, double x1, double y1, double x2, double y2, double red, double green, double blue) {
  if (!HasRenderContext()) return;
  glDisable(GL_TEXTURE_2D);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
  glBegin(GL_QUADS);
  glColor3d(1 - red, 1 - green, 1 - blue);
  FlatMultiplyQuad(2 * x1, 2 * y1, 2 * x2, 2 * y2);
  if (border) {
    glColor3d(1 - 1.3 * red, 1 - 1.3 * green, 1 - 1.3 * blue);
    FlatMultiplyQuad(2 * x1, 2 * y1, 2 * x2, 2 * (y1 + 1));
    FlatMultiplyQuad(2 * x1, 2 * (y2 - 1), 2 * x2, 2 * y2);
  }
  glEnd();
  glEnable(GL_TEXTURE_2D);
}

ClipRect ClipRectFor(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int screenWidth, int screenHeight) {
  const double sx = screenWidth / 320.0;
  const double sy = screenHeight / 240.0;
  const int left = static_cast<int>(std::nearbyint(x1 * sx));
  const int right = static_cast<int>(std::nearbyint(x2 * sx));
  const int top = static_cast<int>(std::nearbyint(y1 * sy));
  const int bottom = static_cast<int>(std::nearbyint(y2 * sy));
  return {left, screenHeight - bottom, right - left, bottom - top};
}

void SetClip(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (!HasRenderContext() || GameLevel == nullptr) return;
  const ClipRect clip = ClipRectFor(x1, y1, x2, y2, GameLevel->ScreenWidth, GameLevel->ScreenHeight);
  glEnable(GL_SCISSOR_TEST);
  glScissor(clip.X, clip.Y, clip.Width, clip.Height);
}

void ClearClip() {
  if (!HasRenderContext()) return;
  glDisable(GL_SCISSOR_TEST);
}
