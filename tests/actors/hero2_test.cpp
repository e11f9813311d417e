// The second character, Tesmar: its punch-and-kick chain, jumping kick, automatic gun on the
// gauge, hold, knee and overhead throw, and its flying dive and punch flurry, against dummy
// enemies.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "actors/characters_fixture.h"

namespace {

using characters_testing::CharacterScene;
using characters_testing::ExpectBlows;
using characters_testing::TBlow;
using characters_testing::TDummyEnemy;

class Hero2Test : public CharacterScene {
 protected:
  void SetUp() override {
    CharacterScene::SetUp();
    StartHero(2);
  }
  // The bullets fired in the last tick: a bullet flies 30 a tick from 12 or 13 ahead.
  int NewBullets() {
    int n = 0;
    for (TPlayerShot* shot : All<TPlayerShot>()) {
      if (shot->ShotType == pstGun && shot->Counter == 101 && shot->X >= hero->X + 42 && shot->X <= hero->X + 43) ++n;
    }
    return n;
  }
};

// Blows of the chain by tick (it starts at tick 1): the jab, the cross, two kicks, the knee.
const TBlow kJab{4, 3, 62, false, true, 40}, kCross{9, 4, 56, false, true, 45}, kKick1{18, 5, 45, false, true, 56},
    kKick2{24, 5, 45, false, true, 56}, kKnee{32, 5, 61, true, true, 43};

TEST_F(Hero2Test, TheFirstJabGoesOnByItselfWhenItHitsTheLaterStagesNeedAPress) {
  const struct {
    const char* what;
    bool enemy;
    std::map<int, std::string> presses;
    std::vector<TBlow> blows;
    int stoodAt;
  } cases[] = {
      {"a jab that misses", false, {{1, "1"}}, {}, 6},
      {"a jab that hits goes on to the cross", true, {{1, "1"}}, {kJab, kCross}, 13},
      {"one kick", true, {{1, "1"}, {8, "1"}}, {kJab, kCross, kKick1}, 22},
      {"the whole chain", true, {{1, "1"}, {8, "1"}, {16, "1"}, {22, "1"}}, {kJab, kCross, kKick1, kKick2, kKnee}, 34},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartHero(2);
    if (c.enemy) PutDummy(20, 140, 180);
    const auto run = Run(34, c.presses);
    ExpectBlows(c.enemy ? run.Blows.at(20) : std::vector<TBlow>{}, c.blows);
    EXPECT_EQ(run.StoodAt, c.stoodAt);
    if (c.stoodAt == 34) {
      EXPECT_EQ(run.Poses, (std::vector<int>{0,  12, 13, 14, 14, 14, 15, 15, 16, 17, 17, 18, 18, 19, 19, 20, 21,
                                             21, 20, 18, 19, 20, 21, 21, 22, 23, 23, 24, 24, 25, 26, 26, 27, 27}));
      // Two hops, the second kick straight after the first.
      EXPECT_EQ(run.Zs, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 6,
                                          6, 4, 4, 4, 4, 6, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
      EXPECT_EQ(run.Busy[12], 0);  // phase 18
      EXPECT_EQ(run.Busy[13], 1);  // phase 21
    }
  }
}

TEST_F(Hero2Test, TheJumpKickStrikesTwiceWithAKnockdown) {
  TDummyEnemy& enemy = PutDummy(20, 160, 180);
  const auto run = Run(17, {{1, "3"}});
  // The hero moves on after each kick within its tick: the reach is not told.
  ExpectBlows(run.Blows.at(enemy.Slot), {{6, 12, 53, true, false, -1}, {11, 12, 55, true, false, -1}});
  EXPECT_EQ(TakeSamples(), (std::vector<int>{5, 5}));
  EXPECT_EQ(run.Zs, (std::vector<int>{0, 0, 4, 24, 24, 24, 25, 26, 27, 27, 26, 25, 24, 13, 7, 0, 0}));
  EXPECT_EQ(run.Poses, (std::vector<int>{0, 42, 43, 44, 45, 46, 46, 45, 44, 45, 46, 46, 45, 47, 48, 49, 49}));
  EXPECT_EQ(hero->X, 196);
  EXPECT_EQ(run.StoodAt, 17);
  EXPECT_EQ(std::count(run.Busy.begin(), run.Busy.end(), 1), 0);
}

TEST_F(Hero2Test, HoldingButton2FiresAShotEverySecondTickUntilTheMagazineClicksEmpty) {
  PutDummy(20, 20, 180);  // an enemy behind, so that the gun fires instead of reloading
  Game().EnemiesPresent = 1;
  KeyDown(Button(2));
  std::vector<int> shotTicks;
  for (int t = 1; t <= 75; ++t) {
    Tick();
    if (NewBullets() == 1) shotTicks.push_back(t);
  }
  KeyUp(Button(2));
  std::vector<int> expected;
  for (int t = 4; t <= 70; t += 2) expected.push_back(t);
  EXPECT_EQ(shotTicks, expected);  // 34 shots
  const auto samples = TakeSamples();
  ASSERT_EQ(samples.size(), 34u);
  EXPECT_EQ(std::count(samples.begin(), samples.end() - 1, 61), 33);
  EXPECT_EQ(samples.back(), 16);  // the click of the empty magazine
  EXPECT_EQ(hero->Gauge, 0);
  EXPECT_EQ(hero->State, hsStand);
}

TEST_F(Hero2Test, TheGunReloadsInsteadWithNoEnemyLeftOrAnEmptyMagazine) {
  const struct {
    const char* what;
    bool enemy;
    int16_t gauge;
    bool holdButton;
    int reloadFrom, fullAt, stoodAt, firstShot;
  } cases[] = {
      {"no enemy left, half a magazine", false, 50, false, 3, 14, 17, -1},
      {"an empty magazine, enemies about", true, 0, false, 2, 13, 16, -1},
      {"held through the reload, it fires again", true, 0, true, 2, 13, -1, 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartHero(2);
    if (c.enemy) PutDummy(20, 20, 180);
    Game().EnemiesPresent = c.enemy ? 1 : 0;
    hero->Gauge = c.gauge;
    KeyDown(Button(2));
    int reloadFrom = -1, fullAt = -1, stoodAt = -1, firstShot = -1;
    for (int t = 1; t <= 20; ++t) {
      Tick();
      if (t == 1 && !c.holdButton) KeyUp(Button(2));
      if (reloadFrom < 0 && hero->State == hsOwnWeapon && hero->Phase >= 101) reloadFrom = t;
      if (fullAt < 0 && hero->Gauge == 100) fullAt = t;
      if (stoodAt < 0 && hero->State == hsStand && t > 1) stoodAt = t;
      if (firstShot < 0 && NewBullets() > 0) firstShot = t;
    }
    KeyUp(Button(2));
    EXPECT_EQ(reloadFrom, c.reloadFrom);
    EXPECT_EQ(fullAt, c.fullAt);
    EXPECT_EQ(stoodAt, c.stoodAt);
    EXPECT_EQ(firstShot, c.firstShot);
    const auto samples = TakeSamples();
    EXPECT_EQ(std::vector<int>(samples.begin(), samples.begin() + 2), (std::vector<int>{16, 15}));  // out and in
  }
}

TEST_F(Hero2Test, KneesStrikeTwiceAndTheThrowEndsThroughTheChainsLastPhases) {
  TDummyEnemy& enemy = PutDummy(20, 125, 180);
  int16_t liftedZ = -1;
  const auto run = Run(37, {{1, "R"}, {2, "R"}, {14, "1"}, {21, "3"}}, [&](int t) {
    if (t == 28) liftedZ = enemy.Z;  // after phase 206
  });
  EXPECT_EQ(run.States[1], hsHolding);  // grabbed at a touch
  ExpectBlows(run.Blows.at(enemy.Slot),
              {{16, 4, 58, false, true, -1}, {18, 4, 58, false, true, -1}, {34, 18, 61, true, true, -1}});
  EXPECT_EQ(std::vector<int>(run.Poses.begin() + 14, run.Poses.begin() + 19), (std::vector<int>{87, 88, 87, 88, 87}));
  EXPECT_EQ(std::vector<int>(run.Poses.begin() + 21, run.Poses.begin() + 36),
            (std::vector<int>{89, 89, 89, 89, 89, 22, 23, 23, 24, 24, 25, 26, 26, 27, 27}));
  EXPECT_EQ(std::vector<int>(run.Zs.begin() + 29, run.Zs.begin() + 35), (std::vector<int>{6, 10, 12, 12, 10, 0}));
  EXPECT_EQ(liftedZ, 145);  // 80 plus 21, 17, 13, 9, 5 and 1, at the hero's height
  EXPECT_EQ(run.States[34], hsPunchChain);
  EXPECT_EQ(run.StoodAt, 36);
  EXPECT_EQ(hero->HeldEnemy, 0);
}

TEST_F(Hero2Test, TheFlyingDiveLandsInThePickUpsEnd) {
  const struct {
    const char* what;
    int16_t weapon;
    int stoodAt;
  } cases[] = {
      {"empty-handed, it stands at phase 9", 0, 19},
      {"with a weapon, at phase 8", 1, 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartHero(2);
    hero->SetWeapon(c.weapon, 5);
    hero->SetState(hsSpecialMove, 200);
    const auto run = Run(20);
    EXPECT_EQ(run.Zs[7], 88);  // the rise
    EXPECT_EQ(run.States[16], hsPickUp);
    EXPECT_EQ(run.StoodAt, c.stoodAt);
    EXPECT_EQ(hero->Weapon, c.weapon);
  }

  // A dive that strikes on the way down hovers in a flurry of accumulating blows, then backs
  // off and lands.
  StartHero(2);
  TDummyEnemy& enemy = PutDummy(20, 160, 180);
  hero->SetState(hsSpecialMove, 200);
  const auto run = Run(52);
  std::vector<TBlow> expected{{11, 7, 58, false, false, 38}};
  for (int p = 252; p <= 280; p += 2) {
    expected.push_back(p % 4 == 0 ? TBlow{p - 239, 4, 58, false, true, 40} : TBlow{p - 239, 4, 62, false, true, 44});
  }
  ExpectBlows(run.Blows.at(enemy.Slot), expected);
  EXPECT_EQ(run.Zs[40], 58);  // still hovering at phase 280
  EXPECT_EQ(run.States[48], hsPickUp);
  EXPECT_EQ(run.StoodAt, 51);
}

TEST_F(Hero2Test, ThePunchFlurryStrikesAnEnemyAtTheHerosDepthTwiceAPunch) {
  TDummyEnemy& atDepth = PutDummy(20, 150, 180);
  TDummyEnemy& deeper = PutDummy(21, 150, 186);  // within reach of the lane y + 4 only
  hero->SetState(hsSpecialMove, 300);
  std::vector<int> untouchable;
  const auto run = Run(46, {}, [&](int t) {
    if (t == 4 || t == 5) untouchable.push_back(hero->Untouchable);
  });
  EXPECT_EQ(untouchable, (std::vector<int>{0, 1}));  // from phase 304
  struct TPunch {
    int range, damage, impactZ;
  };
  const TPunch punches[4] = {{85, 3, 46}, {78, 4, 53}, {70, 3, 54}, {70, 4, 59}};  // by phase mod 8 / 2
  std::vector<TBlow> twice, once;
  for (int p = 310; p <= 340; p += 2) {
    const TPunch& punch = punches[(p % 8) / 2];
    twice.push_back({p - 300, 2 * punch.damage, punch.impactZ, p >= 336, false, punch.range});
    once.push_back({p - 300, punch.damage, punch.impactZ, p >= 336, false, punch.range});
  }
  ExpectBlows(run.Blows.at(atDepth.Slot), twice);
  ExpectBlows(run.Blows.at(deeper.Slot), once);
  EXPECT_EQ(run.Poses[9], 104 + 3 + 3);  // phase 310, a punch of phase mod 8 = 6
  EXPECT_EQ(run.Poses[10], 105);
  EXPECT_EQ(run.StoodAt, 45);
}

}  // namespace
