// The screen calls the game core makes into the drawing side: the frame, the world picture and
// draw list, the camera and shake, the status display, the overlays of the game states, the
// menu, story and video screens, the screenshot, the level-start hooks and the tileset, and the
// sizes of the tiles. The game reaches them only through TGameScreens, so the state machine and
// the level run in tests against a recording fake and in a benchmark without a GL context.
//
// TArtScreens is the one the game runs with: it forwards each call to the art system (and does
// without it where there is none, as in the logic-only tests and benchmarks).
#pragma once

#include <cstdint>
#include <string>

// The part of a tile the game core needs: its size and hot spot, in level units.
struct TScreenTile {
  int16_t W = 0;
  int16_t H = 0;
  int16_t HotX = 0;
  int16_t HotY = 0;
};

class TGameScreens {
 public:
  virtual ~TGameScreens() = default;

  // Frame.
  virtual void BeginFrame() = 0;
  virtual void EndFrame() = 0;

  // World picture.
  virtual void ClearDrawList() = 0;
  virtual void AddToDrawList(int16_t slot) = 0;
  virtual void SortDrawList() = 0;
  virtual void DrawLevelLayer(int layer) = 0;
  virtual void DrawSprites() = 0;
  virtual void UpdateCamera() = 0;
  virtual int16_t ShakeCount() const = 0;
  virtual void ApplyShake() = 0;
  virtual void DrawHud() = 0;
  virtual void DarkenScreen() = 0;

  // Overlays of the game states; each counts TGame::StateTicks itself and switches the state
  // when its animation ends.
  virtual void DrawPause() = 0;
  virtual void DrawLevelCompleted() = 0;
  virtual void DrawMessageBox() = 0;
  virtual void DrawQuitDialog() = 0;
  virtual void DrawGameOver() = 0;
  virtual void DrawLevelTitle() = 0;
  // The selected item of a menu screen or of the quit question (1 yes, 2 no).
  virtual int16_t MenuItem() const = 0;
  virtual void SetMenuItem(int16_t item) = 0;

  // Menu, story text and video.
  virtual void DrawMenu() = 0;
  virtual void DrawStory() = 0;
  virtual void EndStory() = 0;
  virtual bool CheckVideo() = 0;  // true while a video goes on
  virtual void EndVideo() = 0;

  virtual void SaveScreenshot() = 0;

  // Level start.
  virtual void NoteSceneChange() = 0;
  virtual void NotePlayerChange() = 0;
  virtual void InitRain() = 0;
  virtual void LoadTileset(int16_t firstTile, int16_t number) = 0;
  virtual void ShowGoMessage(int16_t kind) = 0;
  virtual void SetBossBar(int16_t slot, int16_t maxEnergy, const std::string& name) = 0;
  // The first tile of an enemy type's picture set, its sheet loaded on first use; 0 when it
  // cannot be had.
  virtual int16_t LoadEnemySheet(int16_t enemyType) = 0;

  // Size and hot spot of a tile of the tile table; an empty tile for a number outside it.
  virtual TScreenTile Tile(int32_t tile) const = 0;
};

// See the note at the top of this file.
class TArtScreens : public TGameScreens {
 public:
  void BeginFrame() override;
  void EndFrame() override;
  void ClearDrawList() override;
  void AddToDrawList(int16_t slot) override;
  void SortDrawList() override;
  void DrawLevelLayer(int layer) override;
  void DrawSprites() override;
  void UpdateCamera() override;
  int16_t ShakeCount() const override;
  void ApplyShake() override;
  void DrawHud() override;
  void DarkenScreen() override;
  void DrawPause() override;
  void DrawLevelCompleted() override;
  void DrawMessageBox() override;
  void DrawQuitDialog() override;
  void DrawGameOver() override;
  void DrawLevelTitle() override;
  int16_t MenuItem() const override;
  void SetMenuItem(int16_t item) override;
  void DrawMenu() override;
  void DrawStory() override;
  void EndStory() override;
  bool CheckVideo() override;
  void EndVideo() override;
  void SaveScreenshot() override;
  void NoteSceneChange() override;
  void NotePlayerChange() override;
  void InitRain() override;
  void LoadTileset(int16_t firstTile, int16_t number) override;
  void ShowGoMessage(int16_t kind) override;
  void SetBossBar(int16_t slot, int16_t maxEnergy, const std::string& name) override;
  int16_t LoadEnemySheet(int16_t enemyType) override;
  TScreenTile Tile(int32_t tile) const override;
};

// The screens the game draws on now.
TGameScreens& GameScreens();
// Installs the screens (tests install a recording fake); nullptr restores the art system's.
void SetGameScreens(TGameScreens* screens);
