// The OpenGL layer of the game: the rendering context on the main window with the display
// mode and the frame begin and end (game_GL.cpp), the texture slots with the tile table and
// the loading of sprite sheets and level tilesets (game_GL_sheets.cpp), and the drawing
// primitives: tiles, text, screen and box multipliers, the clip (game_GL_draw.cpp).
//
// Drawing space: a viewport of ScreenWidth x ScreenHeight pixels and an orthographic space of
// 640 x 480 GL units, (0, 0) top-left, y down. The game's logical screen is 320 x 240 units,
// doubled by the primitives. There is no depth test: later drawing covers earlier drawing.
// Every GL call is made only while the game's own context exists, so without one (a failed
// set-up, or a test without a display) the drawing calls simply draw nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/zex_string.h"
#include "engine/zex_table.h"

// ---- Rendering core ------------------------------------------------------------------------

// Called once by the start-up: memo line, context from game.ini's screen settings, TileCrop 1.
void StartRendering();
bool CreateContextFromSettings();
bool CreateRenderContext(int16_t width, int16_t height, int16_t colourBits);
void ResizeViewport(int width, int height);
bool SetupGLState();
void ClearFrame();
void BeginFrame();
void EndFrame();
void StopRendering();
void ReleaseRenderContext();

// True while the game's GL context exists and is current.
bool HasRenderContext();

// ---- Texture slots, tiles and sheets --------------------------------------------------------

// One loaded texture sheet. Width and Height are the texture size the sheet's .rsc states;
// texture coordinates are computed from them, not from the image. A sheet is one RGBA texture:
// the colour picture in the colour channels and the mask in alpha, so ColorTexture and
// MaskTexture name the same texture.
struct TTextureSlot {
  int16_t Width = 0;
  int16_t Height = 0;
  uint32_t ColorTexture = 0;
  uint32_t MaskTexture = 0;
  uint8_t Inset = 0;  // 1: coordinates half a texel inside the rectangle (sprite sheets)
};

// One drawable picture: a rectangle of a sheet (Y from the top of the image) with its hot spot.
struct TTileRect {
  int16_t X = 0;
  int16_t Y = 0;
  int16_t W = 0;
  int16_t H = 0;
  int16_t HotX = 0;
  int16_t HotY = 0;
  int16_t Slot = 0;
};

// Slot 0 is the current level tileset, slot i sprite sheet i.
inline constexpr int kMaxSheets = 200;
// Tiles 1 to 100 are the tileset's, sprite sheets start at 101.
inline constexpr int kTilesetTiles = 100;
inline constexpr int kMaxTiles = 3000;

extern FixedTable<TTextureSlot, kMaxSheets + 1, 0> TextureSlots;
extern FixedTable<TTileRect, kMaxTiles> TileTable;
extern FixedTable<int16_t, kMaxSheets> SheetFirstTile;
extern FixedTable<ShortString<32>, kMaxSheets> SheetNames;
extern int16_t SheetCount;
extern int16_t NextFreeTile;

// Reads a .rsc file (texture width, height, then X, Y, W, H, HotX, HotY per tile, 16-bit
// little-endian) into TileTable from firstTile on, each tile taking the slot. Returns the tile
// after the last one read. A file that cannot be read, states a width or height of 0 or below,
// holds no record, ends inside a record, or would run past lastTile is refused: nothing is
// written, firstTile is returned and error (when given) says why.
int16_t ReadTileRects(const std::string& fileName, int16_t slot, int16_t firstTile, int16_t& texWidth,
                      int16_t& texHeight, std::string* error = nullptr, int lastTile = kMaxTiles);

// The sheet names of loadfile.ini, as read: up to and including the first empty line, or up to
// the end of the file, at most 200 lines, each cut to 32 characters.
std::vector<std::string> ReadSheetList(const std::string& fileName);

void LoadTileset(int16_t firstTile, int16_t number);
void LoadSpriteSheets(int16_t firstTile);
int16_t LoadExtraSheet(const std::string& name);

// Forgets every sheet, tile and run-time sheet name (textures are freed when a context exists).
void ResetSheets();

// ---- Drawing primitives ---------------------------------------------------------------------

// The blending of DrawTile; any value not listed draws as tdmNormal.
enum TileDrawModes : uint8_t {
  tdmNormal = 0,      // mask pass, then the colour added
  tdmGlow = 1,        // colour added only
  tdmDarken = 2,      // the picture below multiplied by one minus the colour
  tdmSilhouette = 3,  // mask pass only: a black shape (shadows)
  tdmGhost = 4,       // mask pass at a quarter strength, then the colour added
};

// The colours of TArtSystem::DrawLabel.
enum LabelStyles : uint8_t {
  lsGold = 0,
  lsPulse = 1,
  lsGrey = 2,
  lsLightGrey = 3,
  lsDarkGrey = 4,
  lsRed = 5,
  lsWhite = 6,
};

// The fraction of the next tile's height that DrawTile draws, from the top; every DrawTile
// resets it to 1.
extern double TileCrop;

// Draws a tile with its hot spot at (x, y), centred units (0, 0 the screen centre). Tiles are
// collected into runs of one texture and blending and drawn together; FlushTiles draws the
// pending run. Every primitive here, the end of the frame and the screenshot flush first;
// other code that draws into the game's context or reads its frame calls FlushTiles before.
void DrawTile(int16_t tile, bool mirror, bool flip, double x, double y, double scale, double angle, double red,
              double green, double blue, double alpha, uint8_t mode, bool useCamera, double stretchX,
              double stretchY);

void FlushTiles();
// With batching off, each tile is drawn at once by itself (the same picture; for tests).
void SetTileBatching(bool on);

// Draws a string with the tile font of sheet 1; align 0 left, 1 right, 2 centred; centred units.
void DrawText(uint8_t align, int16_t x, int16_t y, double red, double green, double blue, double alpha,
              double scale, double fixedAdvance, const std::string& text, bool big);

// The glyph tile of a character code for the font starting at first.
int16_t GlyphTile(int16_t first, unsigned char code, bool big);

// The colour of a label style at an animation clock value (red, green, blue, alpha).
struct LabelColour {
  double Red, Green, Blue, Alpha;
};
LabelColour LabelStyleColour(uint8_t style, int32_t tickCycle);

void MultiplyScreen(double red, double green, double blue);
void ShadeBox(bool border, double x1, double y1, double x2, double y2, double red, double green, double blue);
void SetClip(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void ClearClip();

// The scissor rectangle SetClip uses, in window pixels from the bottom-left.
struct ClipRect {
  int X, Y, Width, Height;
};
ClipRect ClipRectFor(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int screenWidth, int screenHeight);
