// The enemies' targeting, thinking and strikes.
#include <gtest/gtest.h>

#include "actors/enemy_fixture.h"

namespace {

using enemy_testing::EnemyFixture;

class EnemyAttacksTest : public EnemyFixture {};

TEST_F(EnemyAttacksTest, TargetsSpreadOverThePlayersFewerThanFiveEnemiesGoFor) {
  TwoPlayers();
  THero& one = PutHero(1, 100, 150);
  THero& two = PutHero(2, 200, 150);
  auto targeting = [&](int onOne, int onTwo) {
    for (TEnemy* e : All<TEnemy>(104)) e->Remove();
    for (int i = 0; i < onOne + onTwo; ++i) PutEnemy(0, 104, 150, 150).TargetHero = i < onOne ? one.Slot : two.Slot;
  };
  TEnemy& chooser = PutEnemy(-1, 102, 150, 150);

  targeting(4, 1);  // both qualify
  QueueRandom(2, 0);
  chooser.PickTarget(0);
  EXPECT_EQ(chooser.TargetHero, one.Slot);
  QueueRandom(2, 1);
  chooser.PickTarget(0);
  EXPECT_EQ(chooser.TargetHero, two.Slot);

  targeting(5, 0);  // only player 2 qualifies
  QueueRandom(1, 0);
  chooser.PickTarget(0);
  EXPECT_EQ(chooser.TargetHero, two.Slot);

  // A dead enemy's target does not count; a busy hero counts only when asked for.
  targeting(5, 0);
  All<TEnemy>(104)[0]->Energy = 0;
  two.Busy = 1;
  QueueRandom(1, 0);
  chooser.PickTarget(0);
  EXPECT_EQ(chooser.TargetHero, one.Slot);
  targeting(5, 5);
  chooser.PickTarget(1);  // nobody qualifies: no draw
  EXPECT_EQ(chooser.TargetHero, 0);

  // A player without a hero in its slot qualifies for nothing.
  targeting(0, 0);
  Player(1).HeroSlot = 99;
  QueueRandom(1, 0);
  chooser.PickTarget(1);
  EXPECT_EQ(chooser.TargetHero, two.Slot);
}

TEST_F(EnemyAttacksTest, AStrikeHitsHeroesInFrontWithinReachAndBelowTheBlow) {
  TEnemy& enemy = PutEnemy(-1, 104, 100, 150);
  THero& hero = PutHero(1, 0, 150);
  const struct {
    int16_t dx, dy, z;
    int32_t range, height;
    bool hit;
  } cases[] = {
      {1, 0, 0, 45, 40, true},    {65, 8, 0, 45, 40, true},   {66, 0, 0, 45, 40, false},
      {10, 9, 0, 45, 40, false},  {0, 0, 0, 45, 40, false},   {-10, 0, 0, 45, 40, false},
      {-10, 0, 0, -45, 40, true}, {0, 0, 0, -45, 40, true},   {10, 0, 34, 45, 40, true},
      {10, 0, 35, 45, 40, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dx " << c.dx << " dy " << c.dy << " z " << c.z << " range " << c.range);
    hero.X = static_cast<int16_t>(100 + c.dx);
    hero.Y = static_cast<int16_t>(150 + c.dy);
    hero.Z = c.z;
    hero.Energy = 100;
    hero.Busy = 1;  // strikes hit busy heroes too
    hero.MirrorX = 0;
    enemy.TargetHero = 0;
    for (TSprite* s : All<TSprite>(skImpact)) s->Remove();
    EXPECT_EQ(enemy.Strike(c.range, 10, c.height, 7, 8, 0), c.hit);
    EXPECT_EQ(hero.Energy, c.hit ? 90 : 100);
    EXPECT_EQ(enemy.TargetHero, c.hit ? hero.Slot : 0);
    EXPECT_EQ(All<TImpact>(skImpact).size(), c.hit ? 1u : 0u);
    EXPECT_EQ(TakeSamples(), std::vector<int>({c.hit ? 7 : 8}));
    if (c.hit) {
      EXPECT_EQ(hero.MirrorX, c.dx > 0 ? 1 : 0);  // turned towards the enemy
    }
  }
  // The spark between the two, raised with the blow.
  hero.X = 130;
  hero.Z = 0;
  for (TSprite* s : All<TSprite>(skImpact)) s->Remove();
  enemy.Strike(45, 10, 40, 0, 0, 0);
  const TImpact* spark = All<TImpact>(skImpact).at(0);
  EXPECT_EQ(std::vector<int>({spark->X, spark->Y, spark->Z}), std::vector<int>({(100 + 45 + 130) / 2, 170, 60}));
  // An untouchable or dead hero is not struck, and neither is a busy one found in reach.
  hero.Untouchable = 1;
  EXPECT_FALSE(enemy.Strike(45, 10, 40, 0, 0, 0));
  hero.Untouchable = 0;
  hero.Busy = 1;
  EXPECT_FALSE(enemy.FindHeroInReach(45, 0));
  hero.Busy = 0;
  EXPECT_TRUE(enemy.FindHeroInReach(45, 0));
  hero.Energy = 0;
  EXPECT_FALSE(enemy.Strike(45, 10, 40, 0, 0, 0));
  EXPECT_TRUE(TakeSamples().empty());
}

TEST_F(EnemyAttacksTest, FindingAHeroInReachFacesItAndTheBlowAroundPlaysItsSampleAlways) {
  TwoPlayers();
  THero& one = PutHero(1, 80, 150);
  THero& two = PutHero(2, 130, 152);
  TEnemy& enemy = PutEnemy(-1, 104, 100, 150);
  EXPECT_TRUE(enemy.FindHeroInReach(20, 0));  // both in reach: the higher player wins
  EXPECT_EQ(enemy.TargetHero, two.Slot);
  EXPECT_EQ(enemy.MirrorX, 0);
  two.X = 100;  // at the same x it faces left
  EXPECT_TRUE(enemy.FindHeroInReach(20, 0));
  EXPECT_EQ(enemy.MirrorX, 1);

  EXPECT_TRUE(enemy.HitHeroesAround(20, 2, 5, 9, 0, 0));
  EXPECT_EQ(std::pair(int{one.Energy}, int{two.Energy}), std::pair(one.MaxEnergy - 5, two.MaxEnergy - 5));
  EXPECT_FALSE(enemy.HitHeroesAround(5, 1, 5, 9, 0, 0));
  EXPECT_EQ(TakeSamples(), std::vector<int>({9, 9}));
}

TEST_F(EnemyAttacksTest, WellInViewMeansEightUnitsInsideItsSides) {
  Level().CameraX = 500;
  Level().CameraY = 20;
  TEnemy& enemy = PutEnemy(-1, 104, 0, 0);
  const struct {
    int16_t x, y;
    bool inView;
  } cases[] = {{507, 100, false}, {508, 100, true}, {812, 100, true}, {813, 100, false},
               {600, 20, true},   {600, 260, true}, {600, 19, false}, {600, 261, false}};
  for (const auto& c : cases) {
    enemy.X = c.x;
    enemy.Y = c.y;
    EXPECT_EQ(enemy.IsWellInView(), c.inView) << c.x << ", " << c.y;
  }
}

TEST_F(EnemyAttacksTest, ApproachGoesToTheSideWithFewerEnemiesOrToAShootingSpot) {
  THero& hero = PutHero(1, 160, 150);
  TEnemy& enemy = PutEnemy(-1, 104, 100, 150);
  enemy.TargetHero = hero.Slot;
  for (int i = 0; i < 2; ++i) {
    TEnemy& other = PutEnemy(0, 104, 60, 150);
    other.TargetHero = hero.Slot;
    other.TargetX = 120;  // left of the hero
  }
  TEnemy& idle = PutEnemy(0, 104, 260, 150);  // no walk target yet: not counted
  idle.TargetHero = hero.Slot;
  QueueRandom(8, 7);  // y: hero y + 2
  QueueRandom(9, 8);  // spread 45 / 5
  enemy.Approach(asFewerEnemies, 45);
  // Right of the hero, passing in front of it since the enemy is on its left.
  EXPECT_EQ(std::vector<int>({enemy.State, enemy.TargetX, enemy.TargetY}), std::vector<int>({esWalk, 160 + 37, 166}));

  enemy.X = 300;  // right of the hero now
  QueueRandom(8, 0);
  QueueRandom(9, 0);
  enemy.Approach(asFewerEnemies, 45);
  EXPECT_EQ(std::pair(enemy.TargetX, enemy.TargetY), std::pair(160 + 45, 145));

  // A shooting spot between hero x + 50 and the view's right edge.
  QueueRandom(8, 3);
  QueueRandom(320 - 210, 109);
  enemy.Approach(asShootingSpot, 0);
  EXPECT_EQ(std::pair(enemy.TargetX, enemy.TargetY), std::pair(319, 148));
}

TEST_F(EnemyAttacksTest, AMeleeFighterOutOfViewWithATargetApproachesOrWandersInstead) {
  THero& hero = PutHero(1, 160, 150);
  TEnemy& enemy = PutEnemy(-1, 102, 400, 150);
  enemy.HalfWidth = 15;
  QueueRandom(1, 0);  // the only qualifying player
  QueueRandom(2, 1);  // not the approach: wander
  QueueRandom(320 - 15 - 240, 10);
  QueueRandom(50, 25);
  enemy.Think(tmMelee, 45, 0, 0);
  EXPECT_EQ(enemy.TargetHero, hero.Slot);
  EXPECT_EQ(std::vector<int>({enemy.State, enemy.TargetX, enemy.TargetY}), std::vector<int>({esWalk, 250, 150}));

  // Without a target (nobody qualifies) an enemy out of view keeps its walk back.
  Player(1).HeroType = -1;
  QueueRandom(3, 2);
  enemy.Think(tmMelee, 45, 0, 0);
  EXPECT_EQ(std::pair(enemy.TargetX, enemy.TargetY), std::pair(305, 150));
  EXPECT_EQ(enemy.State, esWalk);
}

TEST_F(EnemyAttacksTest, WanderingTheUnarmedGoForTheLastWeaponOfTheClassLyingInView) {
  TEnemy& enemy = PutEnemy(-1, 104, 100, 150);
  for (int16_t x : {40, 200}) {
    TBonusItem& club = Spawn<TBonusItem>(0, skBonusItem, x, 160);
    club.Setup(1002, 3, 0, 0);
  }
  TBonusItem& gun = Spawn<TBonusItem>(0, skBonusItem, 250, 170);
  gun.Setup(1101, 3, 0, 0);
  TBonusItem& far = Spawn<TBonusItem>(0, skBonusItem, 400, 170);
  far.Setup(1002, 3, 0, 0);
  RandSeed(7);
  enemy.Wander(bicHandWeapon);
  EXPECT_EQ(std::vector<int>({enemy.State, enemy.TargetX, enemy.TargetY}), std::vector<int>({esWalk, 200, 160}));
  enemy.Weapon = 3;  // armed: a random point nearby
  enemy.Wander(bicHandWeapon);
  EXPECT_GE(enemy.TargetX, 50);
  EXPECT_LE(enemy.TargetX, 260);
}

TEST_F(EnemyAttacksTest, AHeldHeroIsCarriedWhileHeldAndForgottenOnceFree) {
  THero& hero = PutHero(1, 10, 10);
  TEnemy& boss = PutEnemy(-1, 116, 200, 150);
  boss.Z = 30;
  boss.MirrorX = 1;
  boss.HeldHero = hero.Slot;
  hero.State = 13;
  boss.CarryHeldHero(20, 15);
  EXPECT_EQ(std::vector<int>({hero.X, hero.Y, hero.Z, hero.MirrorX}), std::vector<int>({180, 149, 44, 0}));
  boss.HitHeldHero(5, 0);
  EXPECT_EQ(hero.Energy, hero.MaxEnergy - 5);
  EXPECT_EQ(boss.HeldHero, hero.Slot);
  hero.State = 0;
  boss.CarryHeldHero(20, 15);
  EXPECT_EQ(boss.HeldHero, 0);
  EXPECT_EQ(hero.X, 180);
  boss.HeldHero = 77;  // a stale slot: nothing to hit, and let go
  boss.HitHeldHero(5, 1);
  EXPECT_EQ(boss.HeldHero, 0);
}

}  // namespace
