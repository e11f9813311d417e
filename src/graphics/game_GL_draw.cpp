// The drawing primitives: tiles, the tile font, the screen and box multipliers and the clip.
// Positions are logical screen units, doubled into GL units.
//
// A tile is drawn in one pass. Its sheet's texture holds the colour picture in the colour
// channels and the mask in alpha, and each drawing mode blends so that one pass puts on the
// screen what a mask pass (the picture below multiplied by one minus alpha x mask) followed by
// a colour pass (alpha x colour x tint x texel added) puts there:
//
//   mode         blending (source, destination)   vertex colour
//   normal       one, one minus source alpha       (r a tr, g a tg, b a tb, a)
//   glow         one, one                          (r a tr, g a tg, b a tb, 1)
//   darken       zero, one minus source colour     (r a tr, g a tg, b a tb, 1)
//   silhouette   zero, one minus source alpha      (0, 0, 0, a)
//   ghost        one, one minus source alpha       (r a tr, g a tg, b a tb, a / 4)
//
// The texture modulates the vertex colour, so the source is (colour x texel, alpha x mask).
//
// Tiles are not drawn one by one: consecutive tiles of the same texture and blending are
// collected into one run, their corners placed here (the turn, mirror, flip, camera offset and
// view angle that a model-view matrix would apply, see Placement), and the run is drawn by one
// glDrawArrays. Runs are drawn in the order of the calls, so the picture is the one the tiles
// give drawn each at once; only where a tile is turned by other than a quarter turn may the
// software renderer, which splits the quads of one draw into triangles otherwise than a lone
// quad, sample its texture one last bit apart. Every other drawing of the frame, the end of the
// frame and anything that reads the frame or changes a texture draws the pending run first
// (FlushTiles).
#include <GL/gl.h>

#include <array>
#include <cmath>
#include <numbers>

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

// The placement of one tile as the GL computes it when the tile is drawn by itself under a
// model-view matrix: the matrix built by translations and turns, multiplied with the projection,
// and each corner transformed by the product, every step in single precision and in the GL's
// own order of operations. The corners come out in clip coordinates, bit for bit what the GL
// would have made of them, and drawn with identity matrices they put each tile on exactly the
// pixels, with exactly the texture coordinates, it had when drawn under its own matrix.
class Placement {
 public:
  // The projection of the drawing space: glOrtho(0, 640, 480, 0, -1, 1).
  static Placement Projection() {
    Placement p;
    p.m_[0] = 2.0F / 640.0F;
    p.m_[12] = -(640.0F + 0.0F) / (640.0F - 0.0F);
    p.m_[5] = 2.0F / (0.0F - 480.0F);
    p.m_[13] = -(0.0F + 480.0F) / (0.0F - 480.0F);
    p.m_[10] = -2.0F / (1.0F - -1.0F);
    p.m_[14] = -(1.0F + -1.0F) / (1.0F - -1.0F);
    return p;
  }

  void Translate(double x, double y, double z) {
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    const auto fz = static_cast<float>(z);
    for (int row = 0; row < 4; ++row) {
      m_[12 + row] = m_[row] * fx + m_[4 + row] * fy + m_[8 + row] * fz + m_[12 + row];
    }
  }

  // A turn by degrees about one of the axes (x, y or z: the axis index).
  void Rotate(double degrees, int axis) {
    const auto angle = static_cast<float>(degrees);
    if (angle == 0.0F) return;
    const auto radians = static_cast<float>(angle * std::numbers::pi / 180.0);
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    Placement turn;
    const int a = axis == 0 ? 1 : 0;  // the two rows and columns the turn mixes
    const int b = axis == 2 ? 1 : 2;
    turn.At(a, a) = c;
    turn.At(b, b) = c;
    if (axis == 1) {
      turn.At(a, b) = s;
      turn.At(b, a) = -s;
    } else {
      turn.At(a, b) = -s;
      turn.At(b, a) = s;
    }
    *this = Times(turn);
  }

  // this x other, summed in the GL's order.
  Placement Times(const Placement& other) const {
    Placement product;
    for (int i = 0; i < 4; ++i) {
      const float ai0 = At(i, 0), ai1 = At(i, 1), ai2 = At(i, 2), ai3 = At(i, 3);
      for (int j = 0; j < 4; ++j) {
        product.At(i, j) = ai0 * other.At(0, j) + ai1 * other.At(1, j) + ai2 * other.At(2, j) + ai3 * other.At(3, j);
      }
    }
    return product;
  }

  // The clip coordinate of row i of a corner (x, y) at depth 0, as the GL's vertex stage
  // computes it: a multiply by the first column, then a multiply and an add for each further
  // one, each rounded on its own (the build keeps this file free of fused multiply-adds).
  float Transform(int i, float x, float y) const {
    float t = x * At(i, 0);
    t = y * At(i, 1) + t;
    t = 0.0F * At(i, 2) + t;
    t = 1.0F * At(i, 3) + t;
    return t;
  }

 private:
  float& At(int row, int column) { return m_[column * 4 + row]; }
  float At(int row, int column) const { return m_[column * 4 + row]; }
  float m_[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// One corner of a collected tile: GL position, texture coordinates, colour.
struct TileCorner {
  GLfloat X, Y, Z;
  GLfloat U, V;
  GLfloat R, G, B, A;
};

// The run of tiles waiting to be drawn, with the texture and blending they share. Its storage
// is made once: a full run is drawn and the collecting goes on.
constexpr int kRunTiles = 1024;
struct TileRun {
  GLuint Texture = 0;
  GLenum Source = GL_ONE;
  GLenum Destination = GL_ZERO;
  int Corners = 0;
  std::array<TileCorner, kRunTiles * 4> Corner{};
};
TileRun Run;
bool Batching = true;

// A flat quad that multiplies what lies below by (1 - r, 1 - g, 1 - b).
void FlatMultiplyQuad(double x1, double y1, double x2, double y2) {
  glVertex2d(x1, y1);
  glVertex2d(x2, y1);
  glVertex2d(x2, y2);
  glVertex2d(x1, y2);
}

}  // namespace

void FlushTiles() {
  if (Run.Corners == 0) return;
  const int corners = Run.Corners;
  Run.Corners = 0;
  if (!HasRenderContext()) return;
  // The corners are clip coordinates already.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glBindTexture(GL_TEXTURE_2D, Run.Texture);
  glBlendFunc(Run.Source, Run.Destination);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(3, GL_FLOAT, sizeof(TileCorner), &Run.Corner[0].X);
  glTexCoordPointer(2, GL_FLOAT, sizeof(TileCorner), &Run.Corner[0].U);
  glColorPointer(4, GL_FLOAT, sizeof(TileCorner), &Run.Corner[0].R);
  glDrawArrays(GL_QUADS, 0, corners);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

void SetTileBatching(bool on) {
  FlushTiles();
  Batching = on;
}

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

  // Texture coordinates (images are stored bottom row first) and the quad's edges around the
  // hot spot, in GL units.
  const double width = slot->Width;
  const double height = slot->Height;
  const double half = slot->Inset != 0 ? 0.5 : 0.0;
  const double texLeft = (rect->X + half) / width;
  const double texRight = (rect->X + rect->W - half) / width;
  const double texTop = 1 - (rect->Y + half) / height;
  double texBottom = 1 - (rect->Y + rect->H - half) / height;
  const double s = 2 * scale;
  const double left = -rect->HotX * s * stretchX;
  const double right = (rect->W - rect->HotX) * s * stretchX;
  const double top = -rect->HotY * s * stretchY;
  double bottom = (rect->H - rect->HotY) * s * stretchY;
  if (crop < 1) {
    bottom = (rect->H * crop - rect->HotY) * s * stretchY;
    texBottom = 1 - (rect->Y + (rect->H - half) * crop) / height;
  }

  // Blending and colour by mode (table above); any value not listed draws as normal.
  GLenum source = GL_ONE;
  GLenum destination = GL_ONE_MINUS_SRC_ALPHA;
  double r = red * alpha * view.TintR;
  double g = green * alpha * view.TintG;
  double b = blue * alpha * view.TintB;
  double a = alpha;
  switch (mode) {
    case tdmGlow:
      destination = GL_ONE;
      a = 1;
      break;
    case tdmDarken:
      source = GL_ZERO;
      destination = GL_ONE_MINUS_SRC_COLOR;
      a = 1;
      break;
    case tdmSilhouette:
      source = GL_ZERO;
      r = g = b = 0;
      break;
    case tdmGhost:
      a = alpha / 4;
      break;
    default:
      break;
  }
  const GLuint texture = slot->ColorTexture;
  if (Run.Corners > 0 && (texture != Run.Texture || source != Run.Source || destination != Run.Destination)) {
    FlushTiles();
  }
  if (Run.Corners + 4 > static_cast<int>(Run.Corner.size())) FlushTiles();
  Run.Texture = texture;
  Run.Source = source;
  Run.Destination = destination;

  // The tile's model-view matrix: with the camera the view offset and the view angle about
  // the GL origin; its position; its own turn (360 - angle when mirrored, then a half turn
  // about the vertical axis); a half turn about the horizontal axis when flipped.
  Placement place;
  if (useCamera) {
    place.Translate(view.OffsetX, view.OffsetY, view.OffsetZ);
    place.Rotate(view.Angle, 2);
  }
  place.Translate((x + 160) * 2, (y + 120) * 2, 0);
  if (mirror) {
    place.Rotate(360 - angle, 2);
    place.Rotate(180, 1);
  } else {
    place.Rotate(angle, 2);
  }
  if (flip) place.Rotate(180, 0);
  static const Placement projection = Placement::Projection();
  const Placement clip = projection.Times(place);
  auto corner = [&](double qx, double qy, double u, double v) {
    const auto fx = static_cast<float>(qx);
    const auto fy = static_cast<float>(qy);
    TileCorner& c = Run.Corner[static_cast<std::size_t>(Run.Corners++)];
    c.X = clip.Transform(0, fx, fy);
    c.Y = clip.Transform(1, fx, fy);
    c.Z = clip.Transform(2, fx, fy);
    c.U = static_cast<GLfloat>(u);
    c.V = static_cast<GLfloat>(v);
    c.R = static_cast<GLfloat>(r);
    c.G = static_cast<GLfloat>(g);
    c.B = static_cast<GLfloat>(b);
    c.A = static_cast<GLfloat>(a);
  };
  corner(right, bottom, texRight, texBottom);
  corner(left, bottom, texLeft, texBottom);
  corner(left, top, texLeft, texTop);
  corner(right, top, texRight, texTop);
  if (!Batching) FlushTiles();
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
  FlushTiles();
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
  FlushTiles();
  const ClipRect clip = ClipRectFor(x1, y1, x2, y2, GameLevel->ScreenWidth, GameLevel->ScreenHeight);
  glEnable(GL_SCISSOR_TEST);
  glScissor(clip.X, clip.Y, clip.Width, clip.Height);
}

void ClearClip() {
  if (!HasRenderContext()) return;
  FlushTiles();
  glDisable(GL_SCISSOR_TEST);
}
