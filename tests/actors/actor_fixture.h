// A scene for the tests of the heroes, enemies and their shots: the level in play with the
// camera at the origin, sheet bases far apart (sheet n starts at tile n * 1000, so a picture
// tells its sheet and offset), players steered through their keys as the window passes them
// on, whole game ticks as the timer runs them, and helpers to run until something happens and
// to trace a value over ticks. Random draws come from the generator seeded here, or from the
// scripted source (QueueRandom), which the fixture checks at its end.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "actors/game_enemy.h"
#include "actors/game_sprites_all.h"
#include "engine/math_random.h"
#include "game/game_class_level.h"
#include "game/level_fixture.h"
#include "graphics/game_artsystem.h"

namespace actor_testing {

// Sheet n starts at tile n * 1000.
constexpr int16_t S(int16_t sheet, int16_t offset) { return static_cast<int16_t>(sheet * 1000 + offset); }
// A picture on a hero's own sheet (hero types 1-3 use sheets 2-4).
constexpr int16_t HS(int16_t heroType, int16_t offset) { return S(static_cast<int16_t>(heroType + 1), offset); }

// The keys of the players, as game.ini gives them: buttons 1-3, then left, right, up, down.
struct TKeys {
  uint16_t Buttons[3];
  uint16_t Left, Right, Up, Down;
};
constexpr TKeys kPlayerKeys[3] = {{{90, 88, 67}, 37, 39, 38, 40},    // Z X C and the arrows
                                  {{81, 87, 69}, 74, 76, 73, 75},    // Q W E and J L I K
                                  {{49, 50, 51}, 100, 102, 104, 98}};

// An enemy without a will of its own, for scenes about what is done to enemies.
class DummyEnemy : public TEnemy {
 public:
  void Update() override {}
};

class ActorScene : public level_testing::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    for (int16_t sheet = 1; sheet <= 5; ++sheet) ArtSystem->SheetBase[sheet] = S(sheet, 0);
    RandSeed(4321);
    GameSystem->SoundOn = 1;
    GameSystem->MusicOn = 1;
    StartGame(1, {1, 2, 3});
  }

  // A new game for `players` players with these hero types, the level loaded and in play.
  void StartGame(int16_t players, std::array<int16_t, 3> heroTypes, int16_t difficulty = 1) {
    Game().NewGame(difficulty, players, heroTypes);
    for (int p = 1; p <= 3; ++p) {
      TPlayer& player = Player(p);
      for (int b = 1; b <= 3; ++b) player.ButtonKeys[b] = static_cast<int16_t>(kPlayerKeys[p - 1].Buttons[b - 1]);
      player.DirectionKeys[1] = static_cast<int16_t>(kPlayerKeys[p - 1].Left);
      player.DirectionKeys[2] = static_cast<int16_t>(kPlayerKeys[p - 1].Right);
      player.DirectionKeys[3] = static_cast<int16_t>(kPlayerKeys[p - 1].Up);
      player.DirectionKeys[4] = static_cast<int16_t>(kPlayerKeys[p - 1].Down);
    }
    Game().State = gsPlay;
    Game().ControlEnabled = 1;
    Level().Loaded = 1;
    Level().CameraX = 0;
    Level().CameraY = 0;
  }

  // The hero of player p (its hero type from the game), placed as the level places it.
  THero& PutHero(int16_t x, int16_t y, int player = 1) {
    const int16_t slot = Level().SpawnHero(player, Player(player).HeroType, x, y);
    THero* hero = Level().HeroAt(slot);
    if (hero == nullptr) throw std::runtime_error("no hero placed");
    return *hero;
  }
  // A hero of a type without a player, as the level script places one.
  THero& PutScriptHero(int16_t heroType, int16_t x, int16_t y) {
    THero* hero = Level().HeroAt(Level().SpawnHero(-1, heroType, x, y));
    if (hero == nullptr) throw std::runtime_error("no hero placed");
    return *hero;
  }

  // A living enemy of the kind in the slot that stands where it is put and only takes what
  // comes (the kinds' own behaviour plays no part): half size 25 x 5, the enemy type of its
  // kind (101, the beetle's, has no death cry and so draws no random numbers when it dies).
  TEnemy& PutEnemy(int16_t slot, int16_t x, int16_t y, int16_t energy = 50, int16_t kind = 101) {
    auto dummy = std::make_unique<DummyEnemy>();
    dummy->EnemyType = EnemyTypeOfKind(kind);
    dummy->HalfWidth = 25;
    dummy->HalfDepth = 5;
    Level().SpawnObject(slot, std::move(dummy), kind, x, y, 0, 0, 0);
    TEnemy* enemy = Level().EnemyAt(slot);
    if (enemy == nullptr) throw std::runtime_error("no enemy placed");
    enemy->Energy = energy;
    enemy->MaxEnergy = energy;
    enemy->Score = 300;
    return *enemy;
  }

  // Keys as the window passes them on: held from KeyDown to KeyUp. A button pressed shows as
  // pressed in the next tick only.
  void KeyDown(uint16_t key) { Game().KeyEvent(key, 1); }
  void KeyUp(uint16_t key) { Game().KeyEvent(key, 0); }
  uint16_t Button(int b, int player = 1) const { return kPlayerKeys[player - 1].Buttons[b - 1]; }
  uint16_t LeftKey(int player = 1) const { return kPlayerKeys[player - 1].Left; }
  uint16_t RightKey(int player = 1) const { return kPlayerKeys[player - 1].Right; }
  uint16_t UpKey(int player = 1) const { return kPlayerKeys[player - 1].Up; }
  uint16_t DownKey(int player = 1) const { return kPlayerKeys[player - 1].Down; }
  // A button pressed and released around one tick.
  void TapButton(int b, int player = 1) {
    KeyDown(Button(b, player));
    Tick();
    KeyUp(Button(b, player));
  }

  // Whole game ticks, as the 49 ms timer runs them.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) Level().Tick();
  }
  // Ticks until the condition holds, at most maxTicks; the number of ticks run, or -1 when it
  // never held.
  int TickUntil(const std::function<bool()>& condition, int maxTicks) {
    for (int tick = 1; tick <= maxTicks; ++tick) {
      Tick();
      if (condition()) return tick;
    }
    return -1;
  }
  // A value after each of n ticks.
  std::vector<int> Trace(const std::function<int()>& value, int n) {
    std::vector<int> trace;
    for (int i = 0; i < n; ++i) {
      Tick();
      trace.push_back(value());
    }
    return trace;
  }

  // The objects of a class and kind in the slots, in slot order.
  template <typename T>
  std::vector<T*> All(int16_t kind = T::kKind) {
    std::vector<T*> found;
    for (int slot = 1; slot <= 128; ++slot) {
      T* object = Level().SpriteAs<T>(slot);
      if (object != nullptr && object->Kind == kind) found.push_back(object);
    }
    return found;
  }
  // The samples played since the last call.
  std::vector<int> TakeSamples() {
    std::vector<int> played;
    played.swap(audio.samples);
    return played;
  }
};

}  // namespace actor_testing
