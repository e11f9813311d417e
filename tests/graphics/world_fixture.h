// A small scene for the world and camera tests, without a GL context: the system, level and art
// system objects, tiles of chosen sizes written straight into the tile table, sprites placed in
// slots, and a recording audio device that notes the samples played.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/game_sprites.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "graphics/game_GL.h"
#include "graphics/game_artsystem.h"
#include "platform/audio.h"
#include "support/recording_audio.h"
#include "support/test_support.h"

namespace world_testing {

using testing_support::RecordingAudio;

class WorldFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSheets();
    GameSystem = new TSystem();
    GameSystem->BuildPaths(dir.Path());
    GameLevel = new TLevel();
    platform::SetAudioDevice(&audio);
    for (int i = 1; i <= 100; ++i) Game().SampleHandles[i] = static_cast<uint32_t>(i);
    GameSystem->SoundOn = 1;
    Level().Loaded = 1;
    Level().CameraX = 0;
    Level().CameraY = 0;
    Level().TickCycle = 1;
  }
  void TearDown() override {
    GameSystem->SoundOn = 0;
    GameSystem->MusicOn = 0;
    delete GameSystem;  // frees the art system and the level
    GameSystem = nullptr;
    platform::SetAudioDevice(nullptr);
    ResetSheets();
  }

  TLevel& Level() { return *GameLevel; }
  TGame& Game() { return *GameLevel->Game; }
  TArtSystem& Art() { return *ArtSystem; }

  // A plain sprite of a kind in a slot, with a frame.
  TSprite& Put(int16_t slot, int16_t kind, int16_t x, int16_t y, int16_t z = 0, int16_t frame = 1) {
    Level().SpawnObject(slot, std::make_unique<TSprite>(), kind, x, y, z, 0, 0);
    TSprite& sprite = *Level().SpriteAt(slot);
    sprite.Frame = frame;
    return sprite;
  }

  // The draw list as a vector of slots.
  std::vector<int16_t> DrawOrder() {
    std::vector<int16_t> order;
    for (int i = 1; i <= Art().DrawCount; ++i) order.push_back(Art().DrawList[i]);
    return order;
  }

  testing_support::TempDir dir;
  testing_support::MessageBoxRecorder boxes;
  RecordingAudio audio;
};

}  // namespace world_testing
