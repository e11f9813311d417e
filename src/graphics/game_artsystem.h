// The art system: the one drawing object. It holds the sheet bases through which sprite, hero
// and enemy code finds its pictures, the run-time enemy sheets, the draw list, and the state
// of the screens (go prompt, boss bar, message box, menu, rain, story text).
//
// The world of a play tick is drawn here (game_artsystem_world.cpp): the backdrop pictures
// behind the sprites, the sprites in depth order with the shadow, glow or water ripple of the
// level's environment, the backdrop pictures in front and the weather over them. The weather,
// the screen shake and the camera live in game_artsystem_camera.cpp.
//
// Its constructor makes no GL call: it is created with the system object, before any context.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/zex_string.h"
#include "engine/zex_table.h"
#include "graphics/game_artsystem_canvas.h"

// A sheet loaded at run time for an enemy type.
struct TEnemySheet {
  int16_t Kind = 0;       // the enemy type, equal to the entry's index
  int16_t FirstTile = 0;
};

// How DrawSprites draws a sprite by its TSprite::BlendMode.
enum BlendModes : uint8_t {
  bmNormal = 0,
  bmHidden = 1,           // not drawn at all, and no shadow, glow or ripple
  bmHalf = 2,             // alpha 0.5
  bmTwoThirds = 3,        // alpha 0.67
  bmAdditive = 4,         // added, alpha 1
  bmAdditiveTwoThirds = 5,
  bmAdditiveThird = 6,
  bmAdditiveTenth = 7,
  bmDarkRed = 8,          // colour (0.5, 0.25, 0.25)
  bmDark = 9,             // colour (0.25, 0.25, 0.25)
  bmAlpha = 10,           // alpha from TSprite::Alpha; a fading copy may be added
  bmFlash75 = 11,         // 11 to 14: colour (f, f, f) and alpha 5 f
  bmFlash50 = 12,
  bmFlash25 = 13,
  bmFlash10 = 14,
};

// What TLevelAttributes::Environment adds to the world.
enum EnvironmentKinds : int16_t {
  ekShadows = 0,  // a flattened black shadow at alpha 0.5
  ekWater = 1,    // wading, ripples, the sprite cut at the water line; fog over the front layer
  ekGlow = 2,     // a lighter shadow and a glow under the heroes
  ekRain = 3,     // shadows, and rain over the front layer
};

// Animation kinds: the tile offset GetAnimPhase gives on the animation clock t (1 to 8).
enum AnimPhaseKinds : int16_t {
  apStill = 0,
  apSlowBlink = 1,    // 1 when t > 4
  apBlink = 2,        // 1 when t mod 4 is 2 or 3
  apFlicker = 3,      // 1 when t is even
  apRunOnce = 4,      // 0, 0, 1, 1, 2, 2, then 1
  apSwing = 5,        // t mod 4, with 3 shown as 1: 1, 2, 1, 0
  apFourFrames = 6,   // (t - 1) div 2
  apFourFast = 7,     // t mod 4
  apEightFrames = 8,  // t - 1
  apSparkle = 9,      // 1 with a chance of 1 in 8 at every call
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

// What the go prompt of ShowGoMessage shows; other kinds show nothing but still count down.
enum GoMessageKinds : int16_t {
  gmNone = -1,
  gmGoRight = 0,  // blinking "go >" at the right edge
  gmGoLeft = 1,   // blinking "go >" at the left edge
  gmReady = 2,    // "ready?" from the left, then "kick ass!" from the right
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
  // Enemy sheets found missing and reported.
  std::vector<std::string> MissingEnemySheets;

  // Lays the main window out for the screen mode of game.ini.
  void SetupForm();

  // The first tile of the sheet "e<enemyType>", loaded on first use; 0 when it cannot be had.
  // A sheet that does not exist opens a warning box, once per sheet.
  int16_t LoadEnemySheet(int16_t enemyType);
  // Loads level tileset <number> into texture slot 0 from firstTile on.
  void LoadTileset(int16_t firstTile, int16_t number);

  // The draw list of the tick: 125 entries at most; a slot beyond them is not drawn.
  void ClearDrawList();
  void AddToDrawList(int16_t slot);
  // Orders the draw list by the sprites' Y, far ones first (a selection sort: sprites of equal
  // Y may change places, as the swaps give).
  void SortDrawList();

  // The tile offset of an animation kind at the level's animation clock.
  int GetAnimPhase(int kind) const;

  // The world of a play tick: DrawLevelLayer(0), DrawSprites, DrawLevelLayer(1).
  // A layer's backdrop pictures; after layer 1 the weather of the environment.
  void DrawLevelLayer(int layer);
  // The draw list in order, each sprite with its shadow, glow or ripple.
  void DrawSprites();
  // The living particles of the particle burst in a slot.
  void DrawParticles(int16_t slot);

  // Weather: the rain drops scattered for the level's start camera (every level load), and one
  // tick of fog or of rain.
  void InitRain();
  void DrawFog();
  void DrawRain();

  // Screen shake: a new shake replaces the running one and lasts `strength` ticks; each tick
  // moves the picture by a random view offset, and the last one puts it back.
  void ShakeScreen(int16_t strength);
  void ApplyShake();

  // One tick of the camera by TLevel::CameraMode: placed, following the heroes, or panning.
  void UpdateCamera();

  // Asks for a picture of the window as the next shot<N>.bmp of the program folder. The
  // picture is read from the frame being drawn when that frame ends (the window's front buffer
  // cannot be read back reliably), so it is the frame right after the request.
  void SaveScreenshot();
  // Ends the frame: the screenshots asked for, one file each, then the buffer swap.
  void EndFrame();
  int16_t ScreenshotPending = 0;

  // Text and pictures at top-left logical units.
  void DrawLabel(uint8_t align, const std::string& text, int16_t x, int16_t y, uint8_t style);
  void DrawSmallText(const std::string& text, int16_t x, int16_t y);
  void DarkenScreen();
  void DrawShadeBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
  void DrawTileAt(int16_t x, int16_t y, int16_t tile);

  // The in-game overlays (game_artsystem_overlays.cpp). Each is drawn once a tick in its game
  // state over the world, counts TGame::StateTicks itself and switches TGame::State when its
  // animation ends: title card, level completed with its bonus, pause, game over, the quit
  // question and the text message box; and the go prompt of the status display.
  void DrawLevelTitle();
  void DrawLevelCompleted();
  void DrawPause();
  void DrawGameOver();
  void DrawQuitDialog();
  void DrawMessageBox();
  void DimForPause();
  void ShowGoMessage(int16_t kind);
  void DrawGoMessage();

  // Where the screens below draw: the GL screen, or a test's recording canvas.
  TScreenCanvas* Canvas = nullptr;
  TScreenCanvas& Screen();

  // The status display over play (game_artsystem_status.cpp): the players' panels, whose
  // popup, combo and target timers count down only while it is drawn, and the boss bar.
  void DrawHud();
  void SetBossBar(int16_t slot, int16_t maxEnergy, const std::string& name);
  void DrawBossBar();

  // The menu (game_artsystem_menu.cpp): one tick of the current menu screen; the slide out of
  // it to the next screen, also started by the game-over and quit overlays.
  void DrawMenu();
  void StartTransition(uint8_t nextScreen, int16_t nextItem, int16_t itemCount);
  uint8_t GetItemStyle(int16_t item) const;
  void DrawStatBars(int16_t x, int16_t y, const std::array<int16_t, 4>& stats);

  // The story screens (game_artsystem_story.cpp): data/<name>.txt scrolling over a backdrop.
  void StartStory(const std::string& name, int16_t mode);
  // Reads a story file into StoryLines; false with a log line when it cannot be read.
  bool ReadStory(const std::string& path);
  void DrawStory();
  void EndStory();

  // The videos (game_artsystem_video.cpp), played by the platform's media player over the
  // whole screen while the GL frame is neither cleared nor swapped. PlayVideo opens the file
  // (a missing one is a fatal error, and then nothing plays) and enters the video state;
  // CheckVideo, once a tick, is true while the video goes on, the first 10 ticks always (the
  // player's time to start), and otherwise ends it; EndVideo goes on by AfterVideo: 1 the menu's
  // title screen, 2 the outro story.
  void PlayVideo(const std::string& path, int16_t afterVideo);
  bool CheckVideo();
  void EndVideo();

  // Hooks called when a level is loaded, a video starts or a player leaves; they do nothing.
  void NoteSceneChange() {}
  void NotePlayerChange() {}
};

extern TArtSystem* ArtSystem;
