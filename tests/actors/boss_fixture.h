// A scene for the boss tests: the actor scene (the level in play, players steered through
// their keys, whole game ticks, scripted random draws), each boss type's sheet starting at its
// own tile, and a boss whose tick the test writes.
#pragma once

#include <functional>
#include <vector>

#include "actors/game_boss.h"
#include "actor_fixture.h"

namespace boss_testing {

// The first tile of a boss type's sheet in these tests: 1001 starts at 11000, 1008 at 18000.
constexpr int16_t BossSheet(int16_t enemyType) { return static_cast<int16_t>((enemyType - 1000 + 10) * 1000); }

// A boss whose tick the test writes; by default it only walks in state 1.
class TestBoss : public TBoss {
 public:
  explicit TestBoss(int16_t enemyType) : TBoss(enemyType) {}
  std::function<void(TestBoss&)> OnTick;
  using TBoss::DyingBlink;
  using TBoss::NextTick;
  using TBoss::ReleaseHeldHero;
  using TBoss::RunInvulnerabilityTimer;
  using TBoss::WalkTick;

 protected:
  void BossTick() override {
    if (OnTick) {
      OnTick(*this);
    } else if (State == esWalk) {
      WalkTick();
    }
  }
};

class BossFixture : public actor_testing::ActorScene {
 protected:
  void SetUp() override {
    ActorScene::SetUp();
    for (const TBossValues& boss : BossValues) screens.enemySheets[boss.EnemyType] = BossSheet(boss.EnemyType);
    // Sheets the bosses use besides their own: the marine's (the mech's grenade picture).
    screens.enemySheets[etMarine] = 9000;
  }

  // A test boss of the type in a slot, living, placed without an entry.
  TestBoss& PutTestBoss(int16_t slot, int16_t enemyType, int16_t x, int16_t y, int16_t energy = 300) {
    const TBossValues* values = FindBossValues(enemyType);
    const int16_t kind = values != nullptr ? values->Kind : 103;
    const int16_t placed = Level().SpawnObject(slot, std::make_unique<TestBoss>(enemyType), kind, x, y, 0, 0, 0);
    auto* boss = Level().SpriteAs<TestBoss>(placed);
    if (boss == nullptr) throw std::runtime_error("test boss not placed");
    boss->Energy = energy;
    boss->MaxEnergy = energy;
    boss->BaseFrame = static_cast<uint16_t>(BossSheet(enemyType));
    return *boss;
  }

  // A boss of the kind in a slot (request as for SpawnSprite), living, idle at tick 0 as its
  // constructor leaves it, with its sheet's first tile as Enter gives it.
  template <typename T>
  T& PutBoss(int32_t request, int16_t x, int16_t y, int16_t energy = 300) {
    T* boss = Level().Spawn<T>(request, x, y, 0, 0, 0);
    if (boss == nullptr) throw std::runtime_error("boss not placed");
    boss->Energy = energy;
    boss->MaxEnergy = energy;
    boss->BaseFrame = static_cast<uint16_t>(BossSheet(boss->EnemyType));
    return *boss;
  }
  // The same, entered with a spawn mode as the level script enters it.
  template <typename T>
  T& EnterBoss(int32_t request, int16_t x, int16_t y, int16_t mode, int16_t energy = 300) {
    T& boss = PutBoss<T>(request, x, y, energy);
    boss.Enter(x, y, mode);
    return boss;
  }

  // Empties every slot; the next hero takes slot 1 again.
  void ClearSlots() {
    for (int slot = 1; slot <= 128; ++slot) Level().SpriteAt(slot)->Remove();
    Level().ReservedSlots = 0;
  }

  // The picture offset on a boss's sheet.
  static int Picture(const TEnemy& boss) { return boss.Frame - BossSheet(boss.EnemyType); }
  int16_t Shake() const { return ArtSystem->ShakeCount; }
  // The scripted draws of PickTarget with one player: its choice among one.
  static void QueuePickTarget() { QueueRandom(1, 0); }
};

}  // namespace boss_testing
