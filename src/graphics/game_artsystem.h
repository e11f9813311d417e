// The art system: the one drawing object. It holds the sheet bases through which sprite, hero
// and enemy code finds its pictures, the run-time enemy sheets, the draw list, and the state
// of the screens (go prompt, boss bar, message box, menu, rain, story text).
//
// Its constructor makes no GL call: it is created with the system object, before any context.
#pragma once

#include <cstdint>
#include <string>

#include "engine/zex_string.h"
#include "engine/zex_table.h"

// A sheet loaded at run time for an enemy type.
struct TEnemySheet {
  int16_t Kind = 0;       // the enemy type, equal to the entry's index
  int16_t FirstTile = 0;
};

struct TRainDrop {
  int16_t X = 0;
  int16_t Y = 0;
  int16_t Frame = 0;  // 0 to 2 falling, 3 to 7 splashing
  double Red = 0, Green = 0, Blue = 0, Scale = 0, Angle = 0;
  int16_t DX = 0;
  int16_t DY = 0;
  int16_t GroundOffset = 0;
  uint8_t Falling = 0;
};

struct TStoryLine {
  ShortString<3> Code;
  ShortString<40> Text;
};

class TArtSystem {
 public:
  TArtSystem();
  ~TArtSystem();
  TArtSystem(const TArtSystem&) = delete;
  TArtSystem& operator=(const TArtSystem&) = delete;

  FixedTable<int16_t, 100> SheetBase;
  FixedTable<int16_t, 125> DrawList;
  FixedTable<TEnemySheet, 52, 0> EnemySheets;
  int16_t DrawCount = 0;
  int16_t ShakeCount = 0;
  uint8_t FrameActive = 1;
  int16_t GoTimer = 0;
  int16_t GoKind = 0;
  int16_t BossSprite = 0;
  int16_t BossMaxEnergy = 0;
  ShortString<24> BossName;
  ShortString<20> MessageTitle;
  FixedTable<ShortString<60>, 3> MessageLines;
  int16_t MessageLineCount = 0;
  uint8_t AfterVideo = 0;
  int16_t MenuIdle = 0;
  int16_t MenuCounter = 0;
  int16_t MenuItem = 0;
  int16_t NextMenuItem = 0;
  int16_t MenuItemCount = 0;
  uint8_t MenuScreen = 0;
  uint8_t NextMenuScreen = 0;
  int16_t CloudScroll = 0;
  FixedTable<TRainDrop, 149, 2> RainDrops;
  FixedTable<TStoryLine, 100> StoryLines;
  uint8_t StoryMode = 0;
  int16_t StoryLineCount = 0;

  // Lays the main window out for the screen mode of game.ini.
  void SetupForm();

  // The first tile of the sheet "e<enemyType>", loaded on first use; 0 when it cannot be had.
  int16_t LoadEnemySheet(int16_t enemyType);
  // Loads level tileset <number> into texture slot 0 from firstTile on.
  void LoadTileset(int16_t firstTile, int16_t number);

  // The draw list of the tick: 125 entries at most; a slot beyond them is not drawn.
  void ClearDrawList();
  void AddToDrawList(int16_t slot);

  // Text and pictures at top-left logical units.
  void DrawLabel(uint8_t align, const std::string& text, int16_t x, int16_t y, uint8_t style);
  void DrawSmallText(const std::string& text, int16_t x, int16_t y);
  void DarkenScreen();
  void DrawShadeBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
  void DrawTileAt(int16_t x, int16_t y, int16_t tile);

  void PlayVideo(const std::string& path, int16_t afterVideo);
  void EndVideo();
  void StartStory(const std::string& name, int16_t mode);
};

extern TArtSystem* ArtSystem;
