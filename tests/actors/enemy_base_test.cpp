// The enemy base: energy by difficulty and players, hits, the killing hit, entries, weapons.
#include <gtest/gtest.h>

#include "actors/enemy_fixture.h"

namespace {

using enemy_testing::EnemyFixture;
using enemy_testing::EnemySheet;

// Puts enemies into a level with telling start values, calls SetEnergy, TakeHit or Enter on them
// directly and compares the fields straight afterwards. No level tick runs in between, so the
// values seen are the ones the call itself leaves. The rows of a table share one level, so a row
// removes its enemy before the next is placed. Random draws are queued ahead of the call that
// takes them, and reading the played samples empties their list, so an empty list means silence
// since the last look.
class EnemyBaseTest : public EnemyFixture {};

// Difficulty 0 multiplies by 0.75 and a second player by 1.5. The two factors cannot be merged
// into one: 30 x 1.125 is 33.75, which rounds to 34 and not to 33. An energy of -1 asks for the
// kind's default.
TEST_F(EnemyBaseTest, EnergyIsScaledByDifficultyThenByPlayersEachRoundedHalvesToEven) {
  const struct {
    int16_t kind;
    int32_t energy;
    int16_t difficulty, players;
    int16_t expected;
  } cases[] = {
      {105, -1, 0, 2, 102},   // claw alien 90: 67.5 -> 68, then 102
      {105, -1, 1, 1, 90},
      {102, -1, 2, 3, 120},   // small alien 60
      {102, 30, 0, 2, 33},    // 22.5 -> 22, then 33 (one rounding would give 34)
      {103, -1, 1, 1, 250},   // a boss kind has its boss type's energy
      {102, 30000, 1, 2, 32767},  // 45000 is more than the field holds: held at its most
      {102, 32767, 2, 3, 32767},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " energy " << c.energy);
    Game().Difficulty = c.difficulty;
    Game().PlayerCount = c.players;
    // PutEnemy leaves 50 in both energy fields, a value no row expects, so a SetEnergy that left
    // either one alone would fail here.
    TEnemy& enemy = PutEnemy(-1, c.kind, 100, 150);
    enemy.SetEnergy(c.energy);
    EXPECT_EQ(enemy.Energy, c.expected);
    EXPECT_EQ(enemy.MaxEnergy, c.expected);
    enemy.Remove();
  }
  // A type without a default energy is dead from the start.
  TEnemy& ghost = PutEnemy(-1, 102, 100, 150);
  // Changed after the spawn, so that the enemy is built from a known kind and the look-up for -1
  // then meets type 3.
  ghost.EnemyType = 3;
  ghost.SetEnergy(-1);
  EXPECT_LT(ghost.Energy, 0);
  EXPECT_FALSE(ghost.IsEnemy());
}

// StateTick tells the outcomes apart: 0 starts a flinch, 101 a knock-down, and 100 the hit picture
// of an enemy that stays held. The damage total forces a knock-down once it is above 24, so 20 +
// 10 does and 14 + 10 does not. Without the accumulate flag the damage costs energy but leaves the
// total alone.
TEST_F(EnemyBaseTest, AHitFlinchesKnocksDownOrKeepsAHeldEnemyHeld) {
  const struct {
    const char* name;
    int32_t total;
    uint8_t state;
    int16_t z;
    int32_t damage;
    uint8_t knockdown, accumulate;
    uint8_t state2;
    int16_t tick, z2;
    int32_t total2;
  } cases[] = {
      {"plain", 0, esWalk, 10, 5, 0, 0, esHurt, 0, 0, 0},
      {"knock-down", 0, esIdle, 0, 5, 1, 0, esHurt, 101, 0, 0},
      {"accumulated past 24", 20, esIdle, 0, 10, 0, 1, esHurt, 101, 0, 30},
      {"accumulated to 24", 14, esIdle, 0, 10, 0, 1, esHurt, 0, 0, 24},
      {"not accumulated", 20, esIdle, 0, 10, 0, 0, esHurt, 0, 0, 20},
      {"held", 0, esHeld, 30, 5, 0, 0, esHeld, 100, 30, 0},
      {"held, knocked down", 0, esHeld, 30, 5, 1, 0, esHurt, 101, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TEnemy& enemy = PutEnemy(-1, 104, 100, 150, 50);
    // Tick 7 is none of the expected ticks, and the flag and blend mode below start non-zero, so a
    // hit that failed to reset one of them would show.
    enemy.SetState(c.state, 7);
    enemy.Untouchable = 1;
    enemy.BlendMode = 3;
    enemy.Z = c.z;
    enemy.DamageTotal = c.total;
    enemy.TakeHit(c.damage, c.knockdown, c.accumulate, hkFire);
    EXPECT_EQ(enemy.Energy, 50 - c.damage);
    EXPECT_EQ(enemy.State, c.state2);
    EXPECT_EQ(enemy.StateTick, c.tick);
    EXPECT_EQ(enemy.Z, c.z2);
    EXPECT_EQ(enemy.DamageTotal, c.total2);
    EXPECT_EQ(enemy.Untouchable, 0);
    EXPECT_EQ(enemy.BlendMode, 0);
    EXPECT_EQ(enemy.LastHitKind, hkFire);  // set after the transition
    enemy.Remove();
  }
  // The rows end with 40 or 45 energy; a hit that does not kill plays nothing.
  EXPECT_TRUE(TakeSamples().empty());
}

TEST_F(EnemyBaseTest, TheKillingHitPlaysTheDeathSampleTellsTheScriptOnceAndDropsTheWeapon) {
  // The death event counts its runs in player 1's score.
  Level().Events[1] = {1, 0, 0, 0, "DIES"};
  Level().Events[2] = {23, 1, 0, 0, ""};
  Level().Events[3] = {71, 0, 0, 0, ""};
  TEnemy& enemy = PutEnemy(-1, 102, 100, 150, 5);
  enemy.DeathEvent = 1;
  enemy.BaseReach = 30;
  enemy.SetWeapon(102, -1);
  // Reach is the enemy's own reach plus the weapon's, and must fall back to the bare 30 once the
  // weapon is dropped.
  EXPECT_EQ(enemy.Reach, 30 + TGame::WeaponReach(102));
  enemy.MirrorX = 1;
  // A marker for the script's place: running the death event must not move it.
  Level().Script.PC = 42;

  QueueRandom(5, 3);  // one of the small alien's five cries
  enemy.TakeHit(8, 0, 0, hkOrdinary);
  // 8 damage on 5 energy stops at 0 and does not go on to -3.
  EXPECT_EQ(enemy.Energy, 0);
  EXPECT_EQ(TakeSamples(), std::vector<int>({65}));
  EXPECT_EQ(Player(1).Score, 1);  // the death event ran once
  EXPECT_EQ(Level().Script.PC, 42);
  // The hit asked for no knock-down and added nothing to the total, yet a killing hit starts one
  // at tick 101.
  EXPECT_EQ(std::pair(int{enemy.State}, int{enemy.StateTick}), std::pair(int{esHurt}, 101));
  EXPECT_EQ(enemy.Weapon, 0);
  EXPECT_EQ(enemy.Reach, 30);
  auto items = All<TBonusItem>(skBonusItem);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->ItemType, 1000 + 102);
  EXPECT_EQ(items[0]->Amount, TGame::WeaponMaxAmmo(102));  // given by the script: full ammunition
  EXPECT_EQ(items[0]->Direction, -1);                       // flies the way the enemy faces
  // The weapon starts where the enemy stands, 25 above the floor.
  EXPECT_EQ(std::vector<int>({items[0]->X, items[0]->Y, items[0]->Z}), std::vector<int>({100, 150, 25}));

  // A hit on the dead enemy is no killing hit.
  enemy.TakeHit(8, 0, 0, hkOrdinary);
  EXPECT_TRUE(TakeSamples().empty());
  EXPECT_EQ(Player(1).Score, 1);
}

// Damage equal to the energy left already kills. Kinds 101 and 103 have no burning cry, so they
// play sample 87 alone; for the others the cry comes first.
TEST_F(EnemyBaseTest, AKillingFireHitPlaysTheBurningCryAndSample87) {
  const struct {
    int16_t kind;
    std::vector<int> samples;
  } cases[] = {{106, {68, 87}}, {102, {84, 87}}, {111, {85, 87}}, {118, {86, 87}}, {101, {87}}, {103, {87}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    TEnemy& enemy = PutEnemy(-1, c.kind, 100, 150, 5);
    enemy.TakeHit(5, 0, 0, hkFire);
    EXPECT_EQ(TakeSamples(), c.samples);
    enemy.Remove();
  }
}

// Armour is a plain field here, so one object can be hit with it and then without it.
class ArmouredEnemy : public TEnemy {
 public:
  bool IsArmoured() const override { return Armoured; }
  bool Armoured = true;
};

TEST_F(EnemyBaseTest, TheArmouredMechKeepsEnergyStateAndTickButComesDownToTheFloor) {
  auto object = std::make_unique<ArmouredEnemy>();
  // The level takes ownership of the object at the spawn, so this pointer is kept to reach it
  // afterwards.
  ArmouredEnemy* mech = object.get();
  mech->EnemyType = etMech;
  mech->Energy = 300;
  ASSERT_NE(Level().SpawnObject(-1, std::move(object), 113, 100, 150, 40, 0, 0), 0);
  mech->SetState(esBossShoot, 12);
  mech->Untouchable = 1;
  mech->FreeMove = 1;
  mech->BlendMode = 4;
  // Far more than its energy, with both knock-down flags set, so armour that failed to cover one
  // of them would show in energy, state or tick.
  mech->TakeHit(9999, 1, 1, hkOrdinary);
  EXPECT_EQ(mech->Energy, 300);
  EXPECT_EQ(std::pair(int{mech->State}, int{mech->StateTick}), std::pair(int{esBossShoot}, 12));
  EXPECT_EQ(std::vector<int>({mech->Z, mech->Untouchable, mech->FreeMove, mech->LastHitKind, mech->BlendMode}),
            std::vector<int>({0, 0, 0, 0, 0}));
  // Without its armour it is hurt as any enemy.
  mech->Armoured = false;
  mech->TakeHit(100, 0, 0, hkOrdinary);
  EXPECT_EQ(mech->Energy, 200);
  EXPECT_EQ(mech->State, esHurt);
}

TEST_F(EnemyBaseTest, AContainersKillingHitKeepsItsBurstDirectionAndTellsTheScriptNothing) {
  Level().Events[1] = {1, 0, 0, 0, "DIES"};
  Level().Events[2] = {23, 1, 0, 0, ""};
  TContainer& crate = Spawn<TContainer>(-1, skContainer, 100, 150);
  crate.Energy = 10;
  crate.DeathEvent = 1;
  crate.MirrorX = 1;
  crate.TakeHit(10, 0, 0, hkOrdinary);
  // MirrorX 1 gives a burst direction of 1, whereas a dropped weapon gets -1 from the same flag.
  EXPECT_EQ(crate.BurstDirection, 1);
  EXPECT_EQ(Player(1).Score, 0);
  EXPECT_TRUE(TakeSamples().empty());
}

TEST_F(EnemyBaseTest, EnterPlacesStartsTheEntryFacesByTheViewsMiddleAndLoadsThePictures) {
  // With the camera at 1000 the view's middle is at 1160: an enemy entering at 1159 faces right,
  // one at 1160 is mirrored.
  Level().CameraX = 1000;
  const struct {
    int16_t x, mode;
    uint8_t state;
    int16_t tick;
    uint8_t mirror;
  } cases[] = {
      {1159, smDrop, esDropIn, 0, 0},    {1160, smDrop, esDropIn, 0, 1},
      {1100, smFadeIn, esFadeIn, 0, 0},  {1100, smMaterialise, esEmerge, 0, 0},
      {1100, smDropHigh, esDropIn, 1000, 0}, {1100, smRise, esHurt, 501, 0},
      {1100, smRideTrain, esRideTrain, 0, 0}, {1100, smLeapIn, esDropIn, 101, 0},
      {1100, smSequence200, esSequence, 201, 0}, {1100, smLookAround, esLookAround, 0, 0},
      {1100, 19, esIdle, 0, 0},          {1100, -1, esIdle, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "x " << c.x << " mode " << c.mode);
    // Spawned without PutEnemy, which sets BaseFrame itself and would hide whether Enter loads the
    // pictures.
    const int16_t slot = Level().SpawnSprite(-1, 102, 0, 0, 0, 0, 0);
    TEnemy& enemy = *Level().EnemyAt(slot);
    enemy.Enter(c.x, 170, c.mode);
    EXPECT_EQ(std::pair(int{enemy.X}, int{enemy.Y}), std::pair(int{c.x}, 170));
    EXPECT_EQ(std::pair(int{enemy.State}, int{enemy.StateTick}), std::pair(int{c.state}, int{c.tick}));
    EXPECT_EQ(enemy.MirrorX, c.mirror);
    EXPECT_EQ(enemy.BaseFrame, EnemySheet(2));
    // The high drop also starts at 0 here; it gets its height later, from DropInTick.
    EXPECT_EQ(enemy.Z, c.mode == smDrop ? 300 : 0);
    enemy.Remove();
  }

  // Standing: a random start tick staggers a group's first thought.
  TEnemy& stander = *Level().EnemyAt(Level().SpawnSprite(-1, 104, 0, 0, 0, 0, 0));
  QueueRandom(7, 6);
  stander.Enter(1100, 170, smStand);
  EXPECT_EQ(std::pair(int{stander.State}, int{stander.StateTick}), std::pair(int{esIdle}, 6));

  // Walking in: the target and both flags set after the transition.
  Level().CameraX = 0;
  TEnemy& walker = *Level().EnemyAt(Level().SpawnSprite(-1, 104, 0, 0, 0, 0, 0));
  walker.Enter(10, 170, smWalkInRight);
  // The target lies 120 from the entry point, 10 + 120 = 130, and to the left 10 - 120 = -110, so
  // it may be outside the level's positive range.
  EXPECT_EQ(std::vector<int>({walker.State, walker.TargetX, walker.TargetY, walker.Untouchable, walker.FreeMove}),
            std::vector<int>({esWalk, 130, 170, 1, 1}));
  walker.Enter(10, 170, smWalkInLeft);
  EXPECT_EQ(walker.TargetX, -110);

  // The container loads no pictures; boss kinds load their boss type's set.
  screens.enemySheetRequests.clear();
  Spawn<TContainer>(-1, skContainer, 0, 0).Enter(50, 170, smStand);
  Level().EnemyAt(Level().SpawnSprite(-1, 121, 0, 0, 0, 0, 0))->Enter(50, 170, smBossEntrance);
  EXPECT_EQ(screens.enemySheetRequests, std::vector<int16_t>({1008}));
}

}  // namespace
