// The hero core: damage, being held and struggling, dying, the respawn drop, the continue
// countdown and leaving the game, energy at level start, healing and the scripted walk.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/actor_fixture.h"

namespace {

using actor_testing::ActorScene;
using actor_testing::HS;

class HeroCoreTest : public ActorScene {};

TEST_F(HeroCoreTest, DamageIsScaledByDifficultyAndRoundedHalvesToEven) {
  const struct {
    int16_t difficulty;
    int32_t amount;
    bool knockdown;
    int16_t energyBefore, energyAfter;
    int32_t phase;
    bool cry;
  } cases[] = {
      {0, 2, false, 100, 98, 0, false},   // 1.5 costs 2
      {0, 6, false, 100, 96, 0, false},   // 4.5 costs 4
      {1, 7, true, 100, 93, 101, false},
      {2, 2, false, 100, 98, 0, false},   // 2.5 costs 2
      {2, 10, false, 100, 88, 0, false},  // 12.5 costs 12
      // Below 1: energy 0, the death cry, and knocked down although the hit did not ask for it.
      {1, 5, false, 3, 0, 101, true},
      {2, 1, false, 1, 0, 101, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "difficulty " << c.difficulty << ", amount " << c.amount);
    Level().Sprites[1]->Remove();
    StartGame(1, {2, 0, 0}, c.difficulty);
    THero& hero = PutHero(100, 180);
    hero.Energy = c.energyBefore;
    hero.Z = 20;
    hero.ShowHitEffect = 1;
    TakeSamples();
    hero.TakeDamage(c.amount, c.knockdown);
    EXPECT_EQ(hero.Energy, c.energyAfter);
    EXPECT_EQ(hero.State, hsHurt);
    EXPECT_EQ(hero.Phase, c.phase);
    EXPECT_EQ(hero.Z, 0);
    EXPECT_EQ(hero.ShowHitEffect, 0);
    EXPECT_EQ(TakeSamples(), c.cry ? std::vector<int>{88} : std::vector<int>{});
  }
}

TEST_F(HeroCoreTest, AHitLetsTheHeldEnemyGoAndAKnockdownDropsTheWeapon) {
  THero& hero = PutHero(100, 180);
  TEnemy& enemy = PutEnemy(20, 120, 180);
  hero.TryGrab(5);
  ASSERT_EQ(hero.State, hsHolding);
  ASSERT_EQ(enemy.State, esHeld);
  enemy.Z = 40;
  enemy.MirrorY = 1;
  hero.TakeDamage(4, false);
  EXPECT_EQ(hero.HeldEnemy, 0);
  EXPECT_EQ(enemy.State, esIdle);
  EXPECT_EQ(enemy.Z, 0);
  EXPECT_EQ(enemy.MirrorY, 0);

  // A flinch keeps the weapon; a knockdown throws it out behind the hero, ammunition and all.
  hero.SetWeapon(101, 7);
  hero.TakeDamage(4, false);
  EXPECT_EQ(hero.Weapon, 101);
  EXPECT_TRUE(All<TBonusItem>().empty());
  hero.TakeDamage(4, true);
  EXPECT_EQ(hero.Weapon, 0);
  const auto items = All<TBonusItem>();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->ItemType, 1101);
  EXPECT_EQ(items[0]->Amount, 7);
  EXPECT_EQ(items[0]->Direction, -1);  // the hero faces right: it flies off to the left
  EXPECT_EQ(items[0]->Flying, 1);
}

TEST_F(HeroCoreTest, HeldAndHitTheHeroStaysHeldAtItsHeightUnlessKnockedDown) {
  THero& hero = PutHero(100, 180);
  hero.GrabbedByEnemy(99);
  EXPECT_EQ(hero.State, hsHeld);
  EXPECT_EQ(hero.Frame, HS(1, 105));
  hero.Z = 30;
  hero.TakeDamageWhileGrabbed(5, false);
  EXPECT_EQ(hero.State, hsHeld);
  EXPECT_EQ(hero.Phase, 100);
  EXPECT_EQ(hero.Z, 30);
  // The hit picture for phases 101 to 104, then the hold starts over.
  EXPECT_EQ(Trace([&] { return hero.Frame - HS(1, 105); }, 5), (std::vector<int>{1, 1, 1, 1, 0}));
  EXPECT_EQ(hero.Phase, 1);

  hero.TakeDamageWhileGrabbed(5, true);
  EXPECT_EQ(hero.State, hsHurt);
  EXPECT_EQ(hero.Phase, 101);
  EXPECT_EQ(hero.Z, 0);
  EXPECT_EQ(hero.Frame, HS(1, 0));
}

TEST_F(HeroCoreTest, StrugglingCountsOnlyTheSideDueNext) {
  THero& hero = PutHero(100, 180);
  hero.GrabbedByEnemy(3);
  // Per tick: left held, right held, the presses still needed after it.
  const struct {
    bool left, right;
    int16_t presses;
  } ticks[] = {
      {true, false, 2},   // left counts; right is due next
      {true, false, 2},   // left again does not
      {true, true, 1},    // both: the due side counts, once
      {false, false, 1},
      {true, true, 0},    // free
  };
  for (const auto& t : ticks) {
    if (t.left) KeyDown(LeftKey());
    if (t.right) KeyDown(RightKey());
    Tick();
    KeyUp(LeftKey());
    KeyUp(RightKey());
    EXPECT_EQ(hero.StrugglePresses, t.presses);
  }
  EXPECT_EQ(hero.State, hsStand);
  EXPECT_EQ(hero.Frame, HS(1, 0));
}

TEST_F(HeroCoreTest, DyingBlinksThenTheRespawnLandingSlamsEveryEnemyButContainers) {
  THero& hero = PutHero(100, 180);
  Player(1).Lives = 2;
  TEnemy& near = PutEnemy(20, 60, 200, 10);       // killed by the slam
  TEnemy& far = PutEnemy(21, 1500, 150, 100);     // wherever it stands
  TEnemy& shy = PutEnemy(22, 140, 180, 100);
  shy.Untouchable = 1;
  Level().SpawnSprite(23, skContainer, 120, 180, 0, 0, 0);
  TEnemy& container = *Level().EnemyAt(23);
  container.Energy = 10;
  hero.Energy = 0;
  hero.SetState(hsDying, 0);

  EXPECT_EQ(Trace([&] { return hero.BlendMode; }, 11), (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
  Tick();  // phase 12: a life lost, the drop from height 300 begins
  EXPECT_EQ(Player(1).Lives, 1);
  EXPECT_EQ(hero.State, hsRespawnDrop);
  EXPECT_EQ(hero.Energy, 120);
  EXPECT_EQ(hero.Z, 300);
  EXPECT_EQ(hero.Untouchable, 1);

  EXPECT_EQ(TickUntil([&] { return hero.Z == 0; }, 30), 15);
  EXPECT_EQ(hero.Frame, HS(1, 43));
  EXPECT_EQ(ArtSystem->ShakeCount, 2);  // the first character shakes the screen
  EXPECT_EQ(near.Energy, 0);
  EXPECT_EQ(far.Energy, 85);
  EXPECT_EQ(shy.Energy, 100);
  EXPECT_EQ(container.Energy, 10);
  EXPECT_EQ(Player(1).Score, 300);
  EXPECT_EQ(Player(1).Kills, 1);

  EXPECT_EQ(Trace([&] { return hero.Frame == HS(1, 44) ? 1 : 0; }, 3), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(hero.State, hsStand);
  // The blink countdown of 10 starts in the tick it stands up; the kill was credited once.
  EXPECT_EQ(TickUntil([&] { return hero.Untouchable == 0; }, 20), 9);
  EXPECT_EQ(Player(1).Score, 300);
  EXPECT_EQ(Player(1).Kills, 1);
}

TEST_F(HeroCoreTest, AContinueIsTakenOnlyFromPhase11) {
  THero& hero = PutHero(100, 180);
  Game().ContinuesLeft = 2;
  Player(1).Lives = 1;
  hero.Energy = 0;
  hero.LoseLife();
  ASSERT_EQ(hero.State, hsContinue);
  Tick(4);
  TapButton(1);  // phase 5: too early
  EXPECT_EQ(Game().ContinuesLeft, 2);
  Tick(5);
  TakeSamples();
  TapButton(1);  // phase 11
  EXPECT_EQ(hero.Phase, 201);
  EXPECT_EQ(Game().ContinuesLeft, 1);
  EXPECT_EQ(Player(1).Lives, Game().Lives);
  EXPECT_EQ(TakeSamples(), std::vector<int>{7});
  EXPECT_EQ(TickUntil([&] { return hero.State == hsRespawnDrop; }, 30), 19);
  EXPECT_EQ(hero.Energy, 120);
  EXPECT_EQ(hero.Z, 300);
  EXPECT_EQ(hero.Shadow, 1);
}

TEST_F(HeroCoreTest, WithoutContinuesThePlayerLeavesOnThe40thTickAndTheLastOneEndsTheGame) {
  StartGame(2, {1, 2, 0});
  Game().ContinuesLeft = 0;
  THero& first = PutHero(100, 180, 1);
  THero& second = PutHero(150, 200, 2);
  first.SetState(hsContinue, 0);
  EXPECT_EQ(TickUntil([&] { return first.Kind == 0; }, 60), 40);
  EXPECT_FALSE(Player(1).IsActive());
  EXPECT_EQ(Game().State, gsPlay);  // the other player plays on

  // Two players who run out in the same tick: the game ends when the last one leaves.
  StartGame(2, {1, 2, 0});
  Game().ContinuesLeft = 0;
  Player(2).HeroSlot = second.Slot;
  THero& again = PutHero(100, 180, 1);
  again.SetState(hsContinue, 0);
  second.SetState(hsContinue, 0);
  EXPECT_EQ(TickUntil([&] { return Game().State == gsGameOver; }, 60), 40);
  EXPECT_FALSE(Player(1).IsActive());
  EXPECT_FALSE(Player(2).IsActive());
  EXPECT_EQ(Game().MusicNumber, 14);  // the game-over theme
}

TEST_F(HeroCoreTest, EnergyAtLevelStartIsWhatThePlayerCarriedAboveZero) {
  for (const auto& [saved, expected] : {std::pair{-1, 120}, std::pair{0, 120}, std::pair{50, 50}}) {
    SCOPED_TRACE(saved);
    Level().ReservedSlots = 0;
    for (int slot = 1; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    Player(1).SavedEnergy = static_cast<int16_t>(saved);
    EXPECT_EQ(PutHero(100, 180).Energy, expected);
  }
}

TEST_F(HeroCoreTest, AHeroOfPlayerNumberZeroOrNoneHasNoControlsAndCreditsNobody) {
  for (const int16_t playerNo : {0, -1, 4}) {
    SCOPED_TRACE(playerNo);
    THero& hero = PutHero(100, 180);
    hero.PlayerNo = playerNo;
    KeyDown(LeftKey());
    KeyDown(Button(1));
    EXPECT_EQ(hero.Player(), nullptr);
    EXPECT_FALSE(hero.KeyState(haLeft));
    EXPECT_FALSE(hero.KeyState(haButton1));
    KeyUp(LeftKey());
    KeyUp(Button(1));
    // Its respawn landing kills, and nobody is credited.
    PutEnemy(20, 300, 200, 10);
    hero.SetState(hsRespawnDrop, 0);
    hero.Z = 3;
    Tick();
    EXPECT_EQ(Level().EnemyAt(20)->Energy, 0);
    EXPECT_EQ(Player(1).Score, 0);
    hero.Remove();
  }
}

TEST_F(HeroCoreTest, HealingNeverPassesFullEnergy) {
  THero& hero = PutHero(100, 180);
  const struct {
    int16_t item, before, after;
  } cases[] = {{1, 50, 65}, {2, 50, 80}, {3, 50, 110}, {3, 100, 120}, {4, 1, 120}, {9, 50, 50}};
  for (const auto& c : cases) {
    hero.Energy = c.before;
    hero.Heal(c.item);
    EXPECT_EQ(hero.Energy, c.after) << "item " << c.item;
  }
  EXPECT_EQ(Player(1).Score, 6 * 250);
}

TEST_F(HeroCoreTest, TheScriptedWalkStepsTowardsTheTargetAndSnapsOntoIt) {
  THero& hero = PutHero(100, 180);
  Game().ControlEnabled = 0;
  hero.MirrorX = 1;
  hero.SetState(hsWalk, 0);
  hero.TargetX = 200;
  hero.TargetY = 200;
  const auto xs = Trace([&] { return hero.X; }, 25);
  EXPECT_EQ(xs.front(), 104);
  EXPECT_EQ(xs[23], 196);
  EXPECT_EQ(hero.X, 200);  // within 4 of the target: onto it
  EXPECT_EQ(hero.Y, 200);
  EXPECT_EQ(hero.State, hsStand);
  EXPECT_EQ(hero.MirrorX, 0);
}

}  // namespace
