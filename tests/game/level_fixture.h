// A small scene for the level, state and player tests: the system, level and game objects over
// a scratch program folder, recording screens with tiles of chosen sizes, a recording audio
// device that notes the samples played, and helpers to write level files.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actors/game_sprites_all.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "game/game_screens.h"
#include "platform/audio.h"
#include "support/recording_audio.h"
#include "support/test_support.h"

namespace level_testing {

// Writes down every screen call by name; tiles have the sizes set in `tiles`.
class RecordingScreens : public TGameScreens {
 public:
  std::vector<std::string> calls;
  std::map<int32_t, TScreenTile> tiles;
  std::vector<int16_t> drawList;
  int16_t shakeCount = 0;
  int16_t menuItem = 0;
  bool videoRuns = false;

  void BeginFrame() override { calls.push_back("BeginFrame"); }
  void EndFrame() override { calls.push_back("EndFrame"); }
  void ClearDrawList() override { drawList.clear(); }
  void AddToDrawList(int16_t slot) override { drawList.push_back(slot); }
  void SortDrawList() override {}
  void DrawLevelLayer(int layer) override { calls.push_back("DrawLevelLayer " + std::to_string(layer)); }
  void DrawSprites() override { calls.push_back("DrawSprites"); }
  void UpdateCamera() override { calls.push_back("UpdateCamera"); }
  int16_t ShakeCount() const override { return shakeCount; }
  void ApplyShake() override { calls.push_back("ApplyShake"); }
  void DrawHud() override { calls.push_back("DrawHud"); }
  void DarkenScreen() override { calls.push_back("DarkenScreen"); }
  void DrawPause() override { calls.push_back("DrawPause"); }
  void DrawLevelCompleted() override { calls.push_back("DrawLevelCompleted"); }
  void DrawMessageBox() override { calls.push_back("DrawMessageBox"); }
  void DrawQuitDialog() override { calls.push_back("DrawQuitDialog"); }
  void DrawGameOver() override { calls.push_back("DrawGameOver"); }
  void DrawLevelTitle() override { calls.push_back("DrawLevelTitle"); }
  int16_t MenuItem() const override { return menuItem; }
  void SetMenuItem(int16_t item) override { menuItem = item; }
  void DrawMenu() override { calls.push_back("DrawMenu"); }
  void DrawStory() override { calls.push_back("DrawStory"); }
  void EndStory() override { calls.push_back("EndStory"); }
  bool CheckVideo() override {
    calls.push_back("CheckVideo");
    return videoRuns;
  }
  void EndVideo() override { calls.push_back("EndVideo"); }
  void SaveScreenshot() override { calls.push_back("SaveScreenshot"); }
  void NoteSceneChange() override { calls.push_back("NoteSceneChange"); }
  void NotePlayerChange() override { calls.push_back("NotePlayerChange"); }
  void InitRain() override { calls.push_back("InitRain"); }
  void LoadTileset(int16_t firstTile, int16_t number) override {
    calls.push_back("LoadTileset " + std::to_string(firstTile) + " " + std::to_string(number));
  }
  void ShowGoMessage(int16_t kind) override { calls.push_back("ShowGoMessage " + std::to_string(kind)); }
  void SetBossBar(int16_t slot, int16_t maxEnergy, const std::string& name) override {
    calls.push_back("SetBossBar " + std::to_string(slot) + " " + std::to_string(maxEnergy) + " '" + name + "'");
  }
  // Enemy sheets: the first tile set for a type in `enemySheets`, else 0; every request noted.
  std::map<int16_t, int16_t> enemySheets;
  std::vector<int16_t> enemySheetRequests;
  int16_t LoadEnemySheet(int16_t enemyType) override {
    enemySheetRequests.push_back(enemyType);
    const auto found = enemySheets.find(enemyType);
    return found != enemySheets.end() ? found->second : 0;
  }
  TScreenTile Tile(int32_t tile) const override {
    const auto found = tiles.find(tile);
    return found != tiles.end() ? found->second : TScreenTile{};
  }
};

// Notes the samples played (a handle is its sample number) and the music streams opened.
using testing_support::RecordingAudio;

// A sprite whose update the test writes.
class ScriptedSprite : public TSprite {
 public:
  std::function<void(ScriptedSprite&)> OnUpdate;
  int Updates = 0;
  void Update() override {
    ++Updates;
    if (OnUpdate) OnUpdate(*this);
  }
};

class LevelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSystem = new TSystem();
    GameSystem->BuildPaths(dir.Path());
    GameLevel = new TLevel();
    SetGameScreens(&screens);
    platform::SetAudioDevice(&audio);
    // Every sample number plays as itself once sound is switched on.
    for (int i = 1; i <= 100; ++i) Game().SampleHandles[i] = static_cast<uint32_t>(i);
    ClearQueuedRandom();
  }
  void TearDown() override {
    // A scripted draw taken with another n than the test expected, or one left unused, means
    // the code drew in another order than the test describes.
    EXPECT_STREQ(ScriptedRandomError(), "");
    EXPECT_EQ(QueuedRandomCount(), 0) << "scripted random draws left unused";
    ClearQueuedRandom();
    GameSystem->SoundOn = 0;
    GameSystem->MusicOn = 0;
    delete GameSystem;  // frees the level too
    GameSystem = nullptr;
    SetGameScreens(nullptr);
    platform::SetAudioDevice(nullptr);
  }

  TLevel& Level() { return *GameLevel; }
  TGame& Game() { return *GameLevel->Game; }
  TPlayer& Player(int i) { return *Game().Players[i]; }
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> calls;
    calls.swap(screens.calls);
    return calls;
  }

  // Puts a scripted sprite of the kind into a slot (request as for SpawnSprite).
  ScriptedSprite* PutScripted(int32_t request, int16_t kind, int16_t x = 0, int16_t y = 0, int16_t z = 0) {
    auto sprite = std::make_unique<ScriptedSprite>();
    ScriptedSprite* raw = sprite.get();
    return Level().SpawnObject(request, std::move(sprite), kind, x, y, z, 0, 0) != 0 ? raw : nullptr;
  }

  testing_support::TempDir dir;
  testing_support::MessageBoxRecorder boxes;
  RecordingScreens screens;
  RecordingAudio audio;
};

// The lines of a level file with every entry present. Tests change the parts they need before
// writing it out.
struct LevelText {
  std::vector<std::string> header = {"Test Level", "A short description.", "3", "0", "11", "12"};
  // One entry per slot: the kind, name, x, y, z, mirror lines and the class lines.
  std::vector<std::vector<std::string>> sprites;
  std::vector<std::vector<std::string>> backgrounds;
  std::vector<std::vector<std::string>> walls;
  std::vector<std::vector<std::string>> events;

  LevelText() {
    for (int i = 0; i < 128; ++i) sprites.push_back({"0", "", "0", "0", "0", "FALSE", "FALSE"});
    for (int i = 0; i < 48; ++i) backgrounds.push_back({"", "0", "0", "0", "0", "1", "1", "0"});
    for (int i = 0; i < 32; ++i) walls.push_back({"", "0", "FALSE", "0", "0", "0", "0"});
    for (int i = 0; i < 300; ++i) events.push_back({"0", "", "0", "0", "0"});
    events[0] = {"1", "_STARTUP", "0", "0", "0"};
  }

  std::string Text() const {
    std::string text;
    auto add = [&](const std::vector<std::string>& lines) {
      for (const std::string& line : lines) text += line + "\r\n";
    };
    add(header);
    for (const auto& entry : sprites) add(entry);
    for (const auto& entry : backgrounds) add(entry);
    for (const auto& entry : walls) add(entry);
    for (const auto& entry : events) add(entry);
    return text;
  }
};

}  // namespace level_testing
