// The three stages of MadDog: the general's escape, flinch and walk-off scene; the brawler's
// tackle; the final stage's vulnerability state by state, the thrown weapon 6 that sets off its
// super flame, its grab and its body that stays where it fell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "actors/game_hero.h"
#include "actors/game_sprites_particles.h"
#include "actors/game_sprites_weaponshots.h"
#include "boss_fixture.h"
#include "engine/math_round.h"

namespace boss_testing {
namespace {

using General = BossFixture;
using MadDog2 = BossFixture;
using MadDog3 = BossFixture;

// ---------------------------------------------------------------------------------------------
// The general

TEST_F(General, BeatenHeGetsUpAndLeapsAwayUntouchableAndIsGoneAtEscapeTick142) {
  struct Case {
    std::string name;
    uint8_t hitKind;
  };
  const Case cases[] = {{"a killing blow", hkOrdinary}, {"a killing fire hit", hkFire}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSlots();
    PutHero(500, 60);
    auto& general = PutBoss<TBGeneral>(20, 300, 180, 10);
    // His death event adds 7 to the players' score: it counts the script's notices.
    Level().Events[200] = {23, 7, 0, 0, ""};
    Level().Events[201] = {71, 0, 0, 0, ""};
    general.DeathEvent = 200;
    Player(1).Score = 0;

    general.TakeHit(50, 0, 0, c.hitKind);  // a killing hit always knocks down
    EXPECT_EQ(general.State, esHurt);
    EXPECT_EQ(Player(1).Score, 7);
    ASSERT_GT(TickUntil([&] { return general.State != esHurt; }, 200), 0);
    EXPECT_EQ(general.State, esDying) << "he never dies in place";
    EXPECT_EQ(general.Z, 0);
    EXPECT_EQ(general.TargetX, RoundTo16(static_cast<float>(1340 - general.X) / 16.0f));
    EXPECT_EQ(general.TargetY, RoundTo16(static_cast<float>(468 - general.Y) / 16.0f));
    EXPECT_EQ(general.LastHitKind, hkOrdinary);

    // The leap: untouchable all the way, landing near (1340, 468) at tick 16.
    THero& hero = *Level().HeroAt(Player(1).HeroSlot);
    for (int t = 1; t <= 16; ++t) {
      Tick();
      EXPECT_EQ(general.Untouchable, 1) << "escape tick " << t;
      hero.X = static_cast<int16_t>(general.X - 40);
      hero.Y = general.Y;
      hero.MirrorX = 0;
      EXPECT_FALSE(hero.MeleeHit(60, 40, 40, 0, 0, true, false));
    }
    EXPECT_EQ(general.Z, 0);
    EXPECT_LE(std::abs(general.X - 1340), 8);
    EXPECT_LE(std::abs(general.Y - 468), 8);
    EXPECT_EQ(general.MirrorX, 0);
    Tick();
    EXPECT_EQ(general.MirrorX, 1);

    Tick(124);  // escape tick 141
    EXPECT_EQ(general.Kind, TBGeneral::kKind);
    EXPECT_EQ(Picture(general), 28);
    Tick();
    EXPECT_EQ(general.Kind, 0);
    EXPECT_EQ(Player(1).Score, 7) << "one notice, at the killing hit";
  }
}

TEST_F(General, FlinchesSixTicksBentOverAndOneMoreUprightThenIdlesAtTick10) {
  PutHero(500, 60);
  auto& general = PutBoss<TBGeneral>(20, 200, 150);
  general.TakeHit(5, 0, 0, 0);
  const std::vector<int> pictures = Trace([&] { return Picture(general); }, 8);
  EXPECT_EQ(pictures, (std::vector<int>{18, 19, 19, 19, 19, 19, 19, 18}));
  EXPECT_EQ(general.State, esIdle);
  EXPECT_EQ(general.StateTick, 10);
}

// The walk-off scene: he stands, turns and walks off to the right until he has left the view,
// wherever it started and however the camera moves meanwhile.
TEST_F(General, WalkOffGoesOnUntilHeHasLeftTheView) {
  struct Case {
    std::string name;
    int16_t x;
    int cameraTicks;  // the camera follows him at his pace for this many of his stride ticks
  };
  const Case cases[] = {
      {"from the middle of the view", 160, 0},
      {"from the view's left edge", 10, 0},
      {"with the camera following him a while", 200, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSlots();
    // No hero in play: the camera stays where the test puts it.
    Level().CameraX = 0;
    auto& general = EnterBoss<TBGeneral>(20, c.x, 160, smBossEntrance);
    ASSERT_EQ(general.State, esBossEntrance);
    const TSprite* object = &general;
    int ticks = 0, striding = 0;
    bool alwaysUntouchable = true;
    int16_t lastX = general.X;
    int16_t lastCamera = 0;
    while (Level().Sprites[20].get() == object && general.Kind != 0 && ticks < 400) {
      lastX = general.X;
      lastCamera = Level().CameraX;
      Tick();
      ++ticks;
      if (general.Kind == 0) break;
      alwaysUntouchable = alwaysUntouchable && general.Untouchable == 1;
      if (general.StateTick >= 48 || ticks > 100) {
        EXPECT_GE(Picture(general), 3);
        EXPECT_LE(Picture(general), 8);
        ++striding;
        if (striding <= c.cameraTicks) Level().CameraX = static_cast<int16_t>(Level().CameraX + 6);
      }
    }
    EXPECT_LT(ticks, 400) << "he is still there at x " << general.X;
    EXPECT_TRUE(alwaysUntouchable);
    // Removed in the tick his step took him past the view's right edge widened by 30.
    EXPECT_LE(lastX - lastCamera, 320 + 30 + 6);
    EXPECT_GT(lastX + 6 - lastCamera, 320 + 30 - 20);
  }
}

// ---------------------------------------------------------------------------------------------
// The brawler

TEST_F(MadDog2, TackleIsUntouchableFromTick8EvenWhenHisTimerRunsOutMidCharge) {
  PutHero(600, 60);  // out of his way
  auto& boss = PutBoss<TBMadDog2>(20, 100, 150);
  boss.SetState(esCharge, 0);
  boss.InvulnerableTicks = 10;  // just up again: the timer runs out at tackle tick 10
  THero& striker = *Level().HeroAt(Player(1).HeroSlot);
  std::vector<int> untouchable;
  for (int t = 1; t <= 39; ++t) {
    Tick();
    untouchable.push_back(boss.Untouchable);
    if (t >= 8) {
      striker.X = static_cast<int16_t>(boss.X - 40);
      striker.Y = boss.Y;
      striker.MirrorX = 0;
      EXPECT_FALSE(striker.MeleeHit(60, 40, 40, 0, 0, true, false)) << "tackle tick " << t;
      striker.X = 600;
      striker.Y = 60;
    }
  }
  EXPECT_EQ(untouchable, std::vector<int>(39, 1));
  EXPECT_EQ(boss.Energy, 300);
  Tick();
  EXPECT_EQ(boss.State, esIdle) << "the charge met nobody";
  EXPECT_EQ(boss.Untouchable, 0);
}

TEST_F(MadDog2, TackleThatTouchesSlidesOnAndEndsInAFinishingBlowAtTick105) {
  THero& hero = PutHero(200, 150);
  auto& boss = PutBoss<TBMadDog2>(20, 100, 150);
  boss.SetState(esCharge, 0);
  boss.TargetHero = hero.Slot;
  const int16_t energy = hero.Energy;
  ASSERT_GT(TickUntil([&] { return boss.StateTick >= 100; }, 40), 0);
  EXPECT_EQ(boss.TargetX, 10);
  EXPECT_EQ(boss.TargetY, 0);
  EXPECT_LT(hero.Energy, energy);
  const int16_t touched = hero.Energy;
  const int16_t x = boss.X;
  Tick(3);  // ticks 101..103: the slide
  EXPECT_EQ(boss.X, x + 3 * 5);
  // The finishing blow lands on a hero still in front, knocked down or not.
  hero.SetState(hsStand, 0);
  hero.Untouchable = 0;
  hero.X = static_cast<int16_t>(boss.X + 50);
  Tick(2);  // tick 105
  EXPECT_LT(hero.Energy, touched);
  Tick(4);
  EXPECT_EQ(boss.State, esIdle);
}

// ---------------------------------------------------------------------------------------------
// The final stage

// A blow from a hero 100 in front of it, after one tick of the state.
TEST_F(MadDog3, IsHurtOnlyInItsFlinchAndInTheMiddleOfItsSuperFlame) {
  struct Case {
    std::string name;
    uint8_t state;
    int16_t tick;
    int16_t timer;
    bool hurt;
  };
  const Case cases[] = {
      {"idle", esIdle, 3, 0, false},
      {"walking", esWalk, 3, 0, false},
      {"grabbing", esAttack, 20, 0, false},
      {"firing missiles", esRangedAttack, 20, 0, false},
      {"breathing fire", esBossShoot, 33, 0, false},
      {"dropping in", esBossEntrance, 60, 0, false},
      {"charging its super flame", esBarrage, 10, 0, false},
      {"in its burst, the timer run out", esBarrage, 59, 0, true},
      {"in its burst, the timer still running", esBarrage, 59, 5, false},
      {"after its burst", esBarrage, 80, 0, false},
      {"flinching", esHurt, 3, 10, true},
      {"knocked down", esHurt, 110, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSlots();
    THero& hero = PutHero(100, 150);
    auto& boss = PutBoss<TBMadDog3>(20, 200, 150);
    boss.SetState(c.state, c.tick);
    boss.InvulnerableTicks = c.timer;
    boss.TargetX = 1000;  // a walk that goes on
    boss.TargetY = 150;
    Tick();
    hero.X = 100;
    hero.Y = 150;
    hero.MirrorX = 0;
    hero.MeleeHit(60, 40, 40, 0, 0, false, false);
    EXPECT_EQ(boss.Energy, c.hurt ? 260 : 300);
    ClearQueuedRandom();
  }
}

TEST_F(MadDog3, TouchingItHurtsWithin60By15WhileItHasEnergy) {
  struct Case {
    std::string name;
    int16_t dx, dy;
    int16_t energy;
    bool hurt;
  };
  const Case cases[] = {
      {"at the box's corner", 60, 15, 300, true},
      {"one further across", 61, 0, 300, false},
      {"one further in depth", 0, 16, 300, false},
      {"its body without energy", 10, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSlots();
    THero& hero = PutHero(static_cast<int16_t>(150 + c.dx), static_cast<int16_t>(150 + c.dy));
    auto& boss = PutBoss<TBMadDog3>(20, 150, 150, c.energy);
    boss.SetState(c.energy > 0 ? esIdle : esDying, c.energy > 0 ? 3 : 30);
    const int16_t energy = hero.Energy;
    Tick();
    EXPECT_EQ(hero.Energy < energy, c.hurt);
    EXPECT_EQ(hero.State == hsHurt, c.hurt) << "a touch knocks down";
  }
}

TEST_F(MadDog3, SuperFlameFromIdleOpensOnceTheTimerRunsOutAndClosesAfterTick80) {
  PutHero(300, 150);  // beyond its reach and its flames
  auto& boss = PutBoss<TBMadDog3>(20, 100, 150);
  boss.AttackCounter = 2;
  boss.SetState(esIdle, 14);
  QueuePickTarget();
  QueueRandom(2, 1);  // no walk
  QueueRandom(2, 0);  // an attack: the fourth in turn
  Tick();
  ASSERT_EQ(boss.State, esBarrage);
  ASSERT_EQ(boss.StateTick, 45);
  std::vector<int> open;
  for (int t = 46; t <= 83; ++t) {
    Tick();
    if (boss.Untouchable == 0) open.push_back(t);
    if (t < 83) {
      EXPECT_EQ(boss.HalfWidth, 140);
    }
  }
  std::vector<int> expected;
  for (int t = 54; t <= 80; ++t) expected.push_back(t);
  EXPECT_EQ(open, expected);
  EXPECT_EQ(boss.State, esIdle);
}

TEST_F(MadDog3, Weapon6InItsFaceWhileItBreathesFireStartsTheSuperFlameAtMinus8) {
  struct Case {
    std::string name;
    int16_t tick;  // the flamethrower's tick before the throw's
    bool facing;
    bool switches;
  };
  const Case cases[] = {
      {"early in the flames", 5, true, true},
      {"the last tick it may", 28, true, true},
      {"too late", 29, true, false},
      {"behind its back", 5, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSlots();
    THero& hero = PutHero(40, 60);
    auto& boss = PutBoss<TBMadDog3>(20, 300, 150);
    boss.SetState(esBossShoot, c.tick);
    boss.MirrorX = c.facing ? 1 : 0;  // the shot comes from the left
    if (auto* shot = Level().Spawn<TWeaponShot>(30, 240, 150, 100, 0, 0)) shot->Setup(wstThrownWeapon6, 0, hero.Slot, 0, 0, 0);
    TakeSamples();
    Tick();
    if (!c.switches) {
      EXPECT_EQ(boss.State, esBossShoot);
      continue;
    }
    EXPECT_EQ(boss.State, esBarrage);
    EXPECT_EQ(boss.StateTick, -8);
    const std::vector<int> samples = TakeSamples();
    EXPECT_NE(std::find(samples.begin(), samples.end(), 54), samples.end());
    EXPECT_EQ(All<TWeaponShot>().size(), 0u);

    // The charge moves on every other tick, with two smoke bursts, up to 45.
    int ticks = 0, smoke = 0;
    while (boss.StateTick < 46 && ticks < 200) {
      Tick();
      ++ticks;
      smoke += static_cast<int>(All<TParticle>().size());
      for (TParticle* p : All<TParticle>()) p->Remove();
      EXPECT_EQ(boss.Untouchable, 1);
    }
    // 53 steps from -8 to 45, each over two game ticks, and the step out of the charge.
    EXPECT_GE(ticks, 2 * 53);
    EXPECT_LE(ticks, 2 * 53 + 1);
    EXPECT_EQ(smoke, 2);
    const std::vector<int> charge = TakeSamples();
    EXPECT_EQ(std::count(charge.begin(), charge.end(), 55), 2);
    // Its timer was kept at 3 through the charge: open from tick 47 to 80.
    std::vector<int> open;
    while (boss.State == esBarrage) {
      if (boss.Untouchable == 0) open.push_back(boss.StateTick);
      Tick();
    }
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(open.front(), 47);
    EXPECT_EQ(open.back(), 80);
  }
}

TEST_F(MadDog3, GrabsAHeroPummelsItTwiceAndThrowsIt) {
  struct Case {
    std::string name;
    int breakFreeAt;  // grab tick at which the hero gets free, 0 never
    bool killed;      // the boss dies mid-hold
  };
  const Case cases[] = {
      {"held to the throw", 0, false},
      {"broken free", 60, false},
      {"killed while holding", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSlots();
    THero& hero = PutHero(280, 150);
    auto& boss = PutBoss<TBMadDog3>(20, 200, 150);
    boss.SetState(esAttack, 0);
    boss.TargetHero = hero.Slot;
    boss.MirrorX = 0;
    const int16_t energy = hero.Energy;
    Tick(5);
    ASSERT_EQ(boss.StateTick, 50);
    EXPECT_EQ(boss.HeldHero, hero.Slot);
    EXPECT_EQ(hero.State, hsHeld);
    EXPECT_EQ(hero.Energy, energy - 5);
    TakeSamples();
    std::vector<int> losses;
    int16_t last = hero.Energy;
    while (boss.State == esAttack && boss.StateTick >= 50) {
      if (c.breakFreeAt > 0 && boss.StateTick == c.breakFreeAt) {
        hero.SetState(hsStand, 0);
        hero.Z = 0;
      }
      if (c.killed && boss.StateTick == 60) {
        boss.TakeHit(9999, 1, 0, 0);
        Tick();
        break;
      }
      Tick();
      if (hero.Energy != last) losses.push_back(last - hero.Energy);
      last = hero.Energy;
    }
    if (c.killed) {
      EXPECT_EQ(hero.State, hsStand);
      EXPECT_EQ(hero.Z, 0);
      EXPECT_EQ(boss.HeldHero, 0);
      continue;
    }
    EXPECT_EQ(boss.StateTick, 6);
    EXPECT_EQ(TakeSamples(), (std::vector<int>{3, 3})) << "the blows sound, hit or not";
    EXPECT_EQ(losses, c.breakFreeAt > 0 ? std::vector<int>{} : (std::vector<int>{10, 10}));
    EXPECT_EQ(boss.HeldHero, 0);
    EXPECT_NE(hero.State, hsHeld);
    Tick(2);
    EXPECT_EQ(boss.State, esIdle);
  }
}

TEST_F(MadDog3, AHeroItsGrabBlowKillsIsNotTakenUp) {
  THero& hero = PutHero(280, 150);
  hero.Energy = 3;
  auto& boss = PutBoss<TBMadDog3>(20, 200, 150);
  boss.SetState(esAttack, 0);
  boss.TargetHero = hero.Slot;
  boss.MirrorX = 0;
  Tick(5);
  EXPECT_LE(hero.Energy, 0);
  EXPECT_NE(hero.State, hsHeld);
  EXPECT_EQ(boss.HeldHero, 0);
  Tick(3);
  EXPECT_EQ(boss.State, esIdle);
}

TEST_F(MadDog3, AttacksInTurnMissilesFlamesSuperFlameFlames) {
  PutHero(300, 150);  // beyond its reach
  auto& boss = PutBoss<TBMadDog3>(20, 100, 150);
  std::vector<std::pair<int, int>> attacks;
  for (int i = 0; i < 5; ++i) {
    boss.SetState(esIdle, 14);
    QueuePickTarget();
    QueueRandom(2, 1);  // no walk
    QueueRandom(2, 0);  // an attack
    Tick();
    attacks.emplace_back(boss.State, boss.StateTick);
  }
  EXPECT_EQ(attacks, (std::vector<std::pair<int, int>>{{esRangedAttack, 0},
                                                        {esBossShoot, 0},
                                                        {esBarrage, 45},
                                                        {esBossShoot, 0},
                                                        {esRangedAttack, 0}}));
}

TEST_F(MadDog3, ItsBodyStaysWithItsLastPictureAndTheFallNeverReplays) {
  PutHero(600, 60);
  auto& boss = PutBoss<TBMadDog3>(20, 200, 150, 10);
  boss.SetState(esRangedAttack, 3);
  boss.InvulnerableTicks = 0;
  boss.Untouchable = 0;
  boss.TakeHit(50, 1, 0, 0);
  TakeSamples();
  ArtSystem->ShakeCount = 0;
  int shakes = 0;
  for (int i = 0; i < 400; ++i) {
    Tick();
    shakes += ArtSystem->ShakeCount != 0 ? 1 : 0;
    ArtSystem->ShakeCount = 0;
  }
  EXPECT_EQ(boss.State, esDying);
  EXPECT_EQ(boss.StateTick, 25);
  EXPECT_EQ(boss.Kind, TBMadDog3::kKind) << "the body stays";
  EXPECT_EQ(Picture(boss), 32);
  EXPECT_EQ(boss.HalfDepth, 21);
  EXPECT_EQ(boss.Y, 150 - 6);
  EXPECT_EQ(TakeSamples(), std::vector<int>{57});
  EXPECT_EQ(shakes, 1);
  // Even a tick counter set far on, as a long level would have taken it, stays put.
  boss.SetState(esDying, 32767);
  Tick(3);
  EXPECT_EQ(boss.StateTick, 32767);
  EXPECT_TRUE(TakeSamples().empty());
}

}  // namespace
}  // namespace boss_testing
