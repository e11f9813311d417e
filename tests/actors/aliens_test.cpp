// The alien fighters in a small scene: their constructor values, the small alien's combo, the
// walk's dead zone and arrival, the jump-off, the weapon swing, the soldier's charge, the claw
// alien's flurry and leap, the spit alien's bite and volley, the mutant's own hurt state, and
// the beetle that only loses energy.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor_fixture.h"
#include "actors/game_enemy_aliens.h"
#include "actors/game_enemy_container.h"
#include "actors/game_sprites_enemyshots.h"
#include "game/game_class_tables.h"

namespace {

using actor_testing::ActorScene;

// The first tile of an enemy type's pictures in these tests.
constexpr int16_t Sheet(int16_t type) { return static_cast<int16_t>(7000 + 100 * type); }

// The kinds with their move decisions opened up, so that a test can ask for one.
struct ProbeSoldier : TEAlienSoldier {
  using TEAlienSoldier::DecideMove;
};
struct ProbeClaw : TEClawAlien {
  using TEClawAlien::DecideMove;
};
struct ProbeSpit : TESpitAlien {
  using TESpitAlien::DecideMove;
};

class AlienFightersTest : public ActorScene {
 protected:
  void SetUp() override {
    ActorScene::SetUp();
    for (int16_t type : {1, 2, 4, 5, 6, 14}) screens.enemySheets[type] = Sheet(type);
  }

  // A fighter of the class placed as the level script places one, standing (tick 0) or in the
  // entry of the spawn mode; energy by default.
  template <typename T>
  T& Put(int16_t slot, int16_t x, int16_t y, int16_t spawnMode = -1) {
    Level().SpawnObject(slot, std::make_unique<T>(), T::kKind, 0, 0, 0, 0, 0);
    T* alien = Level().SpriteAs<T>(slot);
    if (alien == nullptr) throw std::runtime_error("no alien placed");
    alien->Enter(x, y, spawnMode);
    alien->BaseReach = alien->Reach;
    alien->SetEnergy(-1);
    return *alien;
  }

  // Player 1's hero, with energy to spare, its facing set.
  THero& Hero(int16_t x, int16_t y, uint8_t mirrorX = 1) {
    THero& hero = PutHero(x, y);
    hero.Energy = 100;
    hero.MirrorX = mirrorX;
    return hero;
  }

  // Ticks until the enemy is idle again; the ticks run, -1 after maxTicks.
  int UntilIdle(const TEnemy& enemy, int maxTicks) {
    return TickUntil([&] { return enemy.State == esIdle; }, maxTicks);
  }
};

// ---------------------------------------------------------------------------------------------

TEST_F(AlienFightersTest, ConstructorValues) {
  struct Row {
    std::unique_ptr<TEnemy> enemy;
    const char* name;
    int16_t type;
    int32_t score;
    int16_t halfWidth, halfDepth;
    int32_t reach;
    uint8_t grabbable;
    int16_t energy;  // the type's default on "Normal" with one player
  };
  Row rows[] = {
      {std::make_unique<TEBeetle>(), "_BEETLE", 1, 0, 30, 5, 0, 1, 100},
      {std::make_unique<TESmallAlien>(), "SmallAlien", 2, 100, 30, 5, 45, 1, 60},
      {std::make_unique<TEAlienSoldier>(), "AlienSoldier", 4, 250, 30, 5, 75, 1, 100},
      {std::make_unique<TEClawAlien>(), "ClawAlien", 5, 200, 35, 5, 80, 1, 90},
      {std::make_unique<TEMutant>(), "Mutant", 6, 50, 25, 5, 46, 1, 60},
      {std::make_unique<TESpitAlien>(), "SpitAlien", 14, 150, 30, 5, 60, 1, 75},
      {std::make_unique<TContainer>(), "_CONTAINER", 9999, 50, 10, 4, 0, 0, 10},
  };
  for (Row& row : rows) {
    TEnemy& e = *row.enemy;
    SCOPED_TRACE(row.name);
    EXPECT_EQ(e.Name.str(), row.name);
    EXPECT_EQ(e.EnemyType, row.type);
    EXPECT_EQ(e.Score, row.score);
    EXPECT_EQ(e.HalfWidth, row.halfWidth);
    EXPECT_EQ(e.HalfDepth, row.halfDepth);
    EXPECT_EQ(e.Reach, row.reach);
    EXPECT_EQ(e.Shadow, 1);
    EXPECT_EQ(e.Grabbable, row.grabbable);
    EXPECT_EQ(e.State, esIdle);
    EXPECT_EQ(e.StateTick, 0);
    if (row.type != etContainer) {
      EXPECT_EQ(e.Energy, -1);  // the placing code gives the energy
      e.SetEnergy(-1);
    }
    EXPECT_EQ(e.Energy, row.energy);
  }
  // The factory makes them for their sprite kinds.
  const struct {
    int16_t kind;
    int16_t type;
  } kinds[] = {{101, 1}, {102, 2}, {104, 4}, {105, 5}, {106, 6}, {114, 14}, {499, 9999}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    const std::unique_ptr<TSprite> sprite = CreateSprite(k.kind);
    const auto* enemy = dynamic_cast<const TEnemy*>(sprite.get());
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->EnemyType, k.type);
  }
}

// The small alien's combo: a first blow at tick 6 that hits is followed by the knock-down blow
// at 12 and idle at 14; a first blow that misses skips to the recovery and is idle at tick 14
// without the second.
TEST_F(AlienFightersTest, SmallAlienComboWithAndWithoutTheFirstBlow) {
  for (const bool heroInReach : {true, false}) {
    SCOPED_TRACE(heroInReach ? "first blow hits" : "first blow misses");
    for (int slot = 1; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    TESmallAlien& alien = Put<TESmallAlien>(10, 100, 150);
    THero& hero = Hero(heroInReach ? 140 : 250, 150);
    alien.MirrorX = 0;
    alien.SetState(esAttack, 0);

    QueueRandom(5, 3);  // the idle tick after the combo, drawn at its end
    std::vector<int> ticks, frames;
    int32_t phaseAfterTwelve = -1;
    for (int i = 0; i < 14 && alien.State == esAttack; ++i) {
      Tick();
      ticks.push_back(alien.StateTick);
      frames.push_back(alien.Frame - Sheet(2));
      if (alien.StateTick == 12) phaseAfterTwelve = hero.State == hsHurt ? hero.Phase : -1;
    }
    if (heroInReach) {
      EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 3}));
      EXPECT_EQ(frames, (std::vector<int>{6, 6, 7, 8, 8, 8, 9, 9, 10, 11, 11, 11, 9, 9}));
      EXPECT_EQ(hero.Energy, 100 - 7 - 7);
      EXPECT_EQ(phaseAfterTwelve, 101) << "the second blow knocks the hero down";
    } else {
      EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3, 4, 5, 12, 13, 3}));
      EXPECT_EQ(frames, (std::vector<int>{6, 6, 7, 8, 8, 8, 9, 9}));
      EXPECT_EQ(hero.Energy, 100);
    }
    EXPECT_EQ(alien.State, esIdle);
  }
}

// One walk tick from a chosen target: the dead zone, arrival (idle at a random tick, then the
// item underfoot), and steps that go on.
TEST_F(AlienFightersTest, WalkDeadZoneAndArrival) {
  struct Case {
    const char* what;
    int16_t kind;
    int16_t targetDx;
    bool itemUnderfoot;
    int16_t dx;      // the step taken
    uint8_t state;   // after the tick
  };
  const Case cases[] = {
      {"5 left of the target: no step, idle", 102, 5, false, 0, esIdle},
      {"then the item underfoot is picked up", 102, 5, true, 0, esPickUp},
      {"6 left: a step of 4 arrives within 2", 102, 6, false, 4, esIdle},
      {"20 left: walks on", 102, 20, false, 4, esWalk},
      {"the mutant steps 2", 106, 20, false, 2, esWalk},
      {"the mutant stops within 2", 106, 2, false, 0, esIdle},
      {"the mutant arrives within 3", 106, 4, false, 2, esIdle},
      {"the claw alien never picks anything up", 105, 5, true, 0, esIdle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int slot = 1; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    TEnemy* alien = nullptr;
    if (c.kind == 102) alien = &Put<TESmallAlien>(10, 100, 150);
    if (c.kind == 106) alien = &Put<TEMutant>(10, 100, 150);
    if (c.kind == 105) alien = &Put<TEClawAlien>(10, 100, 150);
    if (c.itemUnderfoot) {
      auto* item = Level().Spawn<TBonusItem>(20, 100, 150, 0, 0, 0);
      item->Setup(1001, -1, 1, 0);
    }
    alien->SetState(esWalk, 0);
    alien->TargetX = 100 + c.targetDx;
    alien->TargetY = 150;
    if (c.state != esWalk) QueueRandom(5, 3);
    Tick();
    EXPECT_EQ(alien->X, 100 + c.dx);
    EXPECT_EQ(alien->Y, 150);
    EXPECT_EQ(alien->State, c.state);
    if (c.state == esIdle) {
      EXPECT_EQ(alien->StateTick, 3);
    }
  }
}

// A hero coming into reach stops a walk (idle at tick 7, thinking 8 ticks later), unless the
// alien walks in from the side; an armed one also stops for a busy hero, free move or not.
TEST_F(AlienFightersTest, AHeroInReachStopsTheWalk) {
  struct Case {
    const char* what;
    uint8_t freeMove;
    int16_t weapon;
    uint8_t busy;
    uint8_t state;
  };
  const Case cases[] = {
      {"walking", 0, 0, 0, esIdle},
      {"walking in from the side", 1, 0, 0, esWalk},
      {"walking in, a busy hero", 1, 0, 1, esWalk},
      {"armed, walking in, a busy hero", 1, 1, 1, esIdle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int slot = 1; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    TESmallAlien& alien = Put<TESmallAlien>(10, 100, 150);
    THero& hero = Hero(160, 150);
    alien.SetState(esWalk, 0);
    alien.TargetX = 300;
    alien.TargetY = 150;
    alien.FreeMove = c.freeMove;
    if (c.weapon > 0) alien.SetWeapon(c.weapon, -1);
    hero.Busy = c.busy;
    Tick();
    EXPECT_EQ(alien.State, c.state);
    if (c.state == esIdle) {
      EXPECT_EQ(alien.StateTick, 7);
    }
  }
}

// The rider's jump off a raft: up from 40 and down in an arc, 5 back and 2 nearer a tick,
// landing on the eleventh tick 55 units back, then four ticks crouched and idle.
TEST_F(AlienFightersTest, JumpOffArcAndLanding) {
  TESmallAlien& alien = Put<TESmallAlien>(10, 200, 150);
  alien.MirrorX = 0;
  alien.SetState(esLeap, 0);
  alien.Z = 40;
  const std::vector<int> heights = Trace([&] { return alien.Z; }, 11);
  EXPECT_EQ(heights, (std::vector<int>{50, 57, 61, 62, 60, 55, 47, 36, 22, 5, 0}));
  EXPECT_EQ(alien.X, 200 - 55);
  EXPECT_EQ(alien.Y, 150 + 22);
  EXPECT_EQ(alien.Frame, Sheet(2) + 23);
  EXPECT_EQ(alien.Untouchable, 1);
  const std::vector<int> frames = Trace([&] { return alien.Frame - Sheet(2); }, 4);
  EXPECT_EQ(frames, (std::vector<int>{24, 24, 24, 24}));
  EXPECT_EQ(alien.State, esIdle);
  EXPECT_EQ(alien.StateTick, 0);
  EXPECT_EQ(alien.Untouchable, 0);
}

// Looking around: turns every 16 ticks and never leaves the state by itself.
TEST_F(AlienFightersTest, LookAroundTurnsEverySixteenTicks) {
  TESmallAlien& alien = Put<TESmallAlien>(10, 200, 150, smLookAround);
  const uint8_t facing = alien.MirrorX;
  const std::vector<int> frames = Trace([&] { return alien.Frame - Sheet(2); }, 16);
  EXPECT_EQ(frames, (std::vector<int>{28, 28, 29, 29, 29, 29, 30, 30, 30, 30, 30, 29, 29, 29, 29, 28}));
  EXPECT_NE(alien.MirrorX, facing);
  Tick(40);
  EXPECT_EQ(alien.State, esLookAround);
}

// Armed, the fighters swing the weapon instead of the combo: the blow at tick 108 does the
// weapon's damage plus the kind's bonus, then the fighter is idle at tick 0.
TEST_F(AlienFightersTest, AnArmedSpitAlienSwingsItsWeapon) {
  TESpitAlien& alien = Put<TESpitAlien>(10, 100, 150);
  THero& hero = Hero(130, 150);
  alien.MirrorX = 0;
  alien.SetWeapon(1, -1);
  alien.SetState(esAttack, 0);
  std::vector<int> frames;
  for (int i = 0; i < 8; ++i) {
    Tick();
    frames.push_back(alien.Frame - Sheet(14));
    // The weapon picture of the tick, in the highest slot (drawn for this tick only).
    const auto* weapon = Level().SpriteAs<TPlayerWeapon>(128);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Weapon, 1);
    if (i == 0) {
      // Raised behind the head: facing the other way, upside down.
      EXPECT_EQ(weapon->X, 100 + 12);
      EXPECT_EQ(weapon->Z, 79 + 1);
      EXPECT_EQ(weapon->MirrorX, 1);
      EXPECT_EQ(weapon->MirrorY, 1);
    }
    if (i == 7) {
      EXPECT_EQ(weapon->X, 100 + 62);
      EXPECT_EQ(weapon->MirrorY, 0);
    }
  }
  EXPECT_EQ(frames, (std::vector<int>{31, 31, 31, 32, 32, 33, 33, 33}));
  EXPECT_EQ(hero.Energy, 100 - (TGame::WeaponDamage(1) + 8));
  EXPECT_EQ(alien.State, esIdle);
  EXPECT_EQ(alien.StateTick, 0);
}

// ---------------------------------------------------------------------------------------------
// The alien soldier's charge

// The velocity per tick: 10 along x and 5 along y scaled by the direction to the hero. The one
// draw comes only with no hero in reach and a target hero.
TEST_F(AlienFightersTest, ChargeVelocity) {
  struct Case {
    int16_t dx, dy;
    bool target;
    bool drawn;
    bool charges;
    int32_t vx, vy;
  };
  const Case cases[] = {
      {100, 0, true, true, true, 10, 0},
      {30, 40, true, true, true, 6, 4},
      {-30, -40, true, true, true, -6, -4},
      {0, 9, true, true, false, 0, 0},     // 9 away, out of reach in depth: too near to charge
      {60, 0, true, false, false, 0, 0},   // in reach: no draw
      {100, 0, false, false, false, 0, 0}, // no target: no draw
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    for (int slot = 1; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    auto& soldier = Put<ProbeSoldier>(10, 150, 150);
    THero& hero = Hero(static_cast<int16_t>(150 + c.dx), static_cast<int16_t>(150 + c.dy));
    soldier.TargetHero = c.target ? hero.Slot : 0;
    soldier.TargetX = 0;
    soldier.TargetY = 0;
    QueueRandom(4, 0);
    soldier.DecideMove();
    EXPECT_EQ(QueuedRandomCount(), c.drawn ? 0 : 1);
    ClearQueuedRandom();
    EXPECT_EQ(soldier.State, c.charges ? esCharge : esIdle);
    if (c.charges) {
      EXPECT_EQ(soldier.TargetX, c.vx);
      EXPECT_EQ(soldier.TargetY, c.vy);
    }
  }
}

// A strike on the first run tick recoils from tick 101 and ends idle at 130; a run that meets
// nobody runs ticks 12 to 35 and ends idle at 55.
TEST_F(AlienFightersTest, ChargeWithAndWithoutAHit) {
  TEAlienSoldier& soldier = Put<TEAlienSoldier>(10, 100, 150);
  THero& hero = Hero(170, 150);
  soldier.SetState(esCharge, 0);
  soldier.TargetX = 10;
  soldier.TargetY = 0;
  EXPECT_EQ(TickUntil([&] { return soldier.X != 100; }, 20), 12);
  EXPECT_EQ(hero.Energy, 90);
  EXPECT_EQ(soldier.StateTick, 100);
  EXPECT_EQ(soldier.Untouchable, 1);
  EXPECT_EQ(UntilIdle(soldier, 40), 30);
  EXPECT_EQ(soldier.X, 110);

  hero.Y = 60;  // out of the way
  soldier.SetState(esCharge, 0);
  std::vector<int> ticks;
  while (soldier.State == esCharge && ticks.size() < 60) {
    Tick();
    ticks.push_back(soldier.StateTick);
  }
  ASSERT_EQ(ticks.size(), 39u);
  EXPECT_EQ(ticks[33], 34);
  EXPECT_EQ(ticks[34], 51);  // after 24 run ticks it stands, frame 21, until 55
  EXPECT_EQ(ticks[35], 52);
  EXPECT_EQ(ticks[38], 0);
  EXPECT_EQ(soldier.X, 110 + 24 * 10);
  EXPECT_EQ(soldier.Frame, Sheet(4) + 21);
}

// A run blocked by a wall ends the charge at once: idle at tick 0, and no blow in that tick,
// even at a hero within reach beyond the wall.
TEST_F(AlienFightersTest, ABlockedChargeEndsWithoutABlow) {
  TEAlienSoldier& soldier = Put<TEAlienSoldier>(10, 100, 150);
  THero& hero = Hero(160, 150);
  TLevelWall& wall = Level().Walls[1];
  wall.Kind = wkObstacle;
  wall.Solid = 1;
  wall.X1 = 132;
  wall.X2 = 134;
  wall.Y1 = 140;
  wall.Y2 = 160;
  soldier.SetState(esCharge, 0);
  soldier.TargetX = 10;
  soldier.TargetY = 0;
  Tick(12);
  EXPECT_EQ(soldier.X, 100);
  EXPECT_EQ(soldier.State, esIdle);
  EXPECT_EQ(soldier.StateTick, 0);
  EXPECT_EQ(hero.Energy, 100);
  // It thinks again 15 ticks later, as any idle fighter.
  Tick(14);
  EXPECT_EQ(soldier.StateTick, 14);
}

// ---------------------------------------------------------------------------------------------
// The claw alien

// A second claw (tick 7) that misses ends the flurry: idle at tick 34 without further claws.
TEST_F(AlienFightersTest, FlurryEndsWhenTheSecondClawMisses) {
  TEClawAlien& claw = Put<TEClawAlien>(10, 100, 150);
  THero& hero = Hero(150, 150);
  claw.MirrorX = 0;
  claw.SetState(esAttack, 0);
  std::vector<int> ticks;
  for (int i = 0; i < 12 && claw.State == esAttack; ++i) {
    Tick();
    ticks.push_back(claw.StateTick);
    if (claw.StateTick == 3) hero.X = 400;  // away after the first claw
  }
  EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3, 4, 5, 6, 32, 33, 0}));
  EXPECT_EQ(hero.Energy, 98);
  EXPECT_EQ(claw.State, esIdle);
}

// The leap covers the distance to a hero out of reach in 12 ticks (rounded, halves to even).
TEST_F(AlienFightersTest, LeapVelocity) {
  auto& claw = Put<ProbeClaw>(10, 100, 150);
  THero& hero = Hero(220, 180);
  claw.TargetHero = hero.Slot;
  QueueRandom(4, 0);
  claw.DecideMove();
  ASSERT_EQ(claw.State, esLeap);
  EXPECT_EQ(claw.TargetX, 10);
  EXPECT_EQ(claw.TargetY, 2);  // 30 / 12 = 2.5
}

// A leap at a hero 60 away (velocity 5): 12 ticks of flight, landing 60 further with a shake of
// 3, and at tick 13 a blow at every hero around it, busy or not.
TEST_F(AlienFightersTest, LeapLandsOnTheHero) {
  TEClawAlien& claw = Put<TEClawAlien>(10, 100, 150);
  THero& hero = Hero(160, 150);
  claw.SetState(esLeap, 0);
  claw.TargetX = 5;
  claw.TargetY = 0;
  const std::vector<int> heights = Trace([&] { return claw.Z; }, 12);
  EXPECT_EQ(heights, (std::vector<int>{22, 40, 54, 64, 70, 72, 70, 64, 54, 40, 22, 0}));
  EXPECT_EQ(claw.X, 160);
  EXPECT_EQ(ArtSystem->ShakeCount, 3);
  EXPECT_EQ(hero.Energy, 100);
  hero.Busy = 1;
  Tick();
  EXPECT_EQ(hero.Energy, 88);
  EXPECT_EQ(hero.State, hsHurt);
  EXPECT_EQ(UntilIdle(claw, 10), 7);
}

// ---------------------------------------------------------------------------------------------
// The spit alien

// The bite reaches only heroes lower than 15.
TEST_F(AlienFightersTest, BiteMissesAJumpingHero) {
  for (const int16_t height : {int16_t{14}, int16_t{15}}) {
    SCOPED_TRACE(height);
    for (int slot = 1; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    // In slot 1, so that it strikes before the hero's own update of the tick.
    TESpitAlien& alien = Put<TESpitAlien>(1, 100, 150);
    THero& hero = Hero(140, 150);
    alien.MirrorX = 0;
    alien.SetState(esAttack, 0);
    Tick(10);
    hero.Z = height;
    Tick();
    EXPECT_EQ(hero.Energy, height < 15 ? 100 - 13 : 100);
    QueueRandom(5, 0);
    Tick();
    EXPECT_EQ(alien.State, esIdle);
  }
}

// Three blobs at ticks 6, 9 and 12 from 45 ahead at height 48, each aimed at the target hero:
// dx = distance div 15 - 1 + 0..2 (truncated towards zero), then dy = -1..1.
TEST_F(AlienFightersTest, VolleyAimsAtTheTargetHero) {
  for (const int16_t distance : {int16_t{100}, int16_t{-100}}) {
    SCOPED_TRACE(distance);
    for (int slot = 1; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    auto& alien = Put<ProbeSpit>(10, 150, 150);
    THero& hero = Hero(static_cast<int16_t>(150 + distance), 150);
    alien.TargetHero = hero.Slot;
    QueueRandom(4, 0);
    alien.DecideMove();
    ASSERT_EQ(alien.State, esRangedAttack);
    hero.Untouchable = 1;  // the blobs fly past it: a hero thrown back by one would move the later aims
    EXPECT_EQ(alien.MirrorX, distance < 0 ? 1 : 0);
    TakeSamples();

    const int32_t draws[3][2] = {{0, 0}, {2, 1}, {1, 2}};
    for (int tick = 1; tick <= 15; ++tick) {
      SCOPED_TRACE("tick " + std::to_string(tick));
      const int shot = tick == 6 ? 0 : tick == 9 ? 1 : tick == 12 ? 2 : -1;
      if (shot >= 0) {
        QueueRandom(3, draws[shot][0]);
        QueueRandom(3, draws[shot][1]);
      }
      Tick();
      // The shots thrown in this tick have had their first tick.
      std::vector<TEnemyShot*> fresh;
      for (TEnemyShot* s : All<TEnemyShot>()) {
        if (s->Tick == 1) fresh.push_back(s);
      }
      ASSERT_EQ(fresh.size(), shot >= 0 ? 1u : 0u);
      if (shot < 0) continue;
      EXPECT_EQ(fresh[0]->ShotType, estThrownBlob);
      EXPECT_EQ(fresh[0]->DX, distance / 15 - 1 + draws[shot][0]);
      EXPECT_EQ(fresh[0]->DY, draws[shot][1] - 1);
      EXPECT_EQ(fresh[0]->MirrorX, alien.MirrorX);
    }
    EXPECT_EQ(alien.State, esIdle);
    const std::vector<int> samples = TakeSamples();
    EXPECT_EQ(std::count(samples.begin(), samples.end(), 28), 3);
  }
}

// A target hero gone from its slot during the volley leaves nothing to aim at: the spits are
// heard, no shot is thrown and nothing is drawn for one.
TEST_F(AlienFightersTest, VolleyWithoutATargetThrowsNothing) {
  auto& alien = Put<ProbeSpit>(10, 150, 150);
  THero& hero = Hero(250, 150);
  alien.TargetHero = hero.Slot;
  QueueRandom(4, 0);
  alien.DecideMove();
  ASSERT_EQ(alien.State, esRangedAttack);
  hero.Remove();
  TakeSamples();
  Tick(15);
  EXPECT_TRUE(All<TEnemyShot>().empty());
  EXPECT_EQ(TakeSamples(), (std::vector<int>{28, 28, 28}));
  EXPECT_EQ(alien.State, esIdle);
}

// ---------------------------------------------------------------------------------------------
// The mutant's own hurt state

TEST_F(AlienFightersTest, MutantFlinchSlideDeathAndRise) {
  // The flinch: idle at tick 11 on the sixth tick.
  TEMutant& mutant = Put<TEMutant>(10, 200, 150);
  mutant.MirrorX = 0;
  mutant.TakeHit(5, 0, 0, 0);
  EXPECT_EQ(Trace([&] { return mutant.Frame - Sheet(6); }, 5), (std::vector<int>{11, 12, 12, 12, 12}));
  Tick();
  EXPECT_EQ(mutant.State, esIdle);
  EXPECT_EQ(mutant.StateTick, 11);

  // Knocked down: it slides backwards on the floor, 25 units in all, and gets up at 141.
  mutant.SetState(esIdle, 0);
  mutant.TakeHit(5, 1, 0, 0);
  const std::vector<int> xs = Trace([&] { return mutant.X; }, 11);
  EXPECT_EQ(xs, (std::vector<int>{195, 191, 187, 184, 181, 179, 177, 176, 175, 175, 175}));
  EXPECT_EQ(mutant.Z, 0);
  EXPECT_EQ(mutant.Untouchable, 1);
  QueueRandom(5, 2);
  EXPECT_EQ(UntilIdle(mutant, 40), 29);
  EXPECT_EQ(mutant.StateTick, 2);

  // Killed by a knock-down blow: no slide, its death pictures, dying at tick 235.
  TakeSamples();
  mutant.SetState(esIdle, 0);
  mutant.TakeHit(999, 1, 0, 0);
  EXPECT_EQ(TakeSamples(), (std::vector<int>{68}));
  const std::vector<int> frames = Trace([&] { return mutant.Frame - Sheet(6); }, 12);
  EXPECT_EQ(frames, (std::vector<int>{11, 11, 18, 18, 19, 19, 20, 20, 21, 21, 22, 22}));
  EXPECT_EQ(mutant.X, 175);
  EXPECT_EQ(TickUntil([&] { return mutant.State == esDying; }, 40), 23);

  // Rising from the ground (spawn mode 9): frame 15 for fourteen ticks with its sample on the
  // fourth, then the getting-up pictures, idle at 141.
  TEMutant& riser = Put<TEMutant>(11, 100, 150, smRise);
  TakeSamples();
  const std::vector<int> rise = Trace([&] { return riser.Frame - Sheet(6); }, 20);
  EXPECT_EQ(rise, (std::vector<int>{15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 16, 16, 16, 17, 17, 17}));
  EXPECT_EQ(TakeSamples(), (std::vector<int>{27}));
  EXPECT_EQ(riser.State, esIdle);
}

// The beetle reacts to nothing but losing energy, and keeps its slot when killed.
TEST_F(AlienFightersTest, TheBeetleOnlyLosesEnergy) {
  TEBeetle& beetle = Put<TEBeetle>(10, 100, 150);
  Tick();
  EXPECT_EQ(beetle.Frame, Sheet(1));
  beetle.TakeHit(30, 1, 0, 0);
  Tick(200);
  EXPECT_EQ(beetle.State, esHurt);
  EXPECT_EQ(beetle.X, 100);
  beetle.TakeHit(999, 1, 0, 0);
  Tick(200);
  EXPECT_EQ(beetle.Kind, 101);
  EXPECT_EQ(beetle.Energy, 0);
}

}  // namespace
