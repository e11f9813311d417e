// The machine bosses: the mech's armour against every kind of hit, its stagger and death, its
// marines, gun sweep, grenades and walk-in; the spider's web from the strand to the hold, its
// untouchable states, pounce, ceiling, second appearance and retreat.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/game_sprites_enemyshots.h"
#include "actors/game_sprites_weaponshots.h"
#include "boss_fixture.h"

namespace boss_testing {
namespace {

using Mech = BossFixture;
using Spider = BossFixture;

// ---------------------------------------------------------------------------------------------
// The mech

TEST_F(Mech, OnlyTheLauncherGrenadeHurtsItAndAlwaysBy100) {
  // One way of hitting the mech and the energy it should cost, so that harmless and harmful hits
  // run through the same checks.
  struct Hit {
    std::string name;
    std::function<void(TBMech&, THero&)> land;  // lands the hit on the mech
    int loss;
  };
  // Builds a hit from a shot type. The shot starts 30 to the mech's left at height 30, and the
  // single Tick both lands it and runs the mech's reaction.
  const auto shot = [this](int16_t type) {
    return [this, type](TBMech& mech, THero& hero) {
      // From a slot below the mech's, so that it hits before the mech's own tick.
      if (auto* s = Level().Spawn<TWeaponShot>(10, static_cast<int16_t>(mech.X - 30), mech.Y, 30, 0, 0)) {
        s->Setup(type, 0, hero.Slot, 0, 0, 0);
      }
      Tick();
    };
  };
  const Hit hits[] = {
      {"blow", [this](TBMech&, THero& hero) {
         // The hero stands at 150 facing right and the mech at 200, so the blow is thrown from 50
         // away.
         hero.MeleeHit(60, 40, 40, 0, 0, true, true);
         Tick();
       }, 0},
      {"bullet", shot(wstBullet103), 0},
      {"rocket", shot(wstRocket), 0},
      {"script kill", [this](TBMech&, THero&) {
         // The event finds its target by the name "Mech". It is run straight from index 1, without
         // waiting for the level's script to get there.
         Level().Events[1] = {82, 0, 0, 0, "Mech"};
         Level().Script.PC = 1;
         Level().Script.Run();
         Tick();
       }, 0},
      {"launcher grenade", [this](TBMech& mech, THero& hero) {
         // Spawned at the mech's own position, so the grenade needs no flight before it hits.
         if (auto* s = Level().Spawn<TWeaponShot>(10, mech.X, mech.Y, 50, 0, 0)) {
           s->Setup(wstLauncherGrenade, 0, hero.Slot, 0, 0, 0);
         }
         Tick();
       }, 100},
  };
  for (const Hit& hit : hits) {
    SCOPED_TRACE(hit.name);
    // Shots and sprites left from the previous case would otherwise still be there to take part in
    // this one.
    ClearSlots();
    THero& hero = PutHero(150, 150);
    hero.MirrorX = 0;
    auto& mech = PutBoss<TBMech>(20, 200, 150);
    mech.SetState(esAttack, 0);  // its punch, which a stagger would break off
    hit.land(mech, hero);
    EXPECT_EQ(mech.Energy, 300 - hit.loss);
    EXPECT_EQ(mech.Armoured, 1);
    EXPECT_EQ(mech.State, hit.loss > 0 ? esHurt : esAttack);
    // The tick is 1 either way: a harmless hit lets the punch go on from 0 to 1, while the grenade
    // starts a stagger that the same Tick moves to 1. The state check above tells the two apart.
    EXPECT_EQ(mech.StateTick, 1);
  }
}

TEST_F(Mech, ThreeGrenadesAtNormalForOnePlayerAndItStaggersToItsDeath) {
  PutHero(500, 60);
  auto& mech = PutBoss<TBMech>(20, 200, 150);
  // A negative energy asks for the default, which is 300 here, so three hits of 100 bring it to
  // exactly 0.
  mech.SetEnergy(-1);
  ASSERT_EQ(mech.Energy, 300);
  for (int i = 0; i < 3; ++i) TakeGrenadeHitUnarmoured(mech, 100);
  EXPECT_EQ(mech.Energy, 0);
  EXPECT_EQ(mech.State, esHurt);
  EXPECT_EQ(mech.StateTick, 101);
  // Never thrown: it staggers in place and dies at the stagger's sixth tick.
  const std::vector<int> states = Trace([&] { return mech.State; }, 6);
  EXPECT_EQ(states, (std::vector<int>{esHurt, esHurt, esHurt, esHurt, esHurt, esDying}));
  EXPECT_EQ(mech.X, 200);
  EXPECT_EQ(mech.Z, 0);
  // The body needs this long to go: it is removed at the end of its dying state, and a Kind of 0
  // marks the sprite as removed.
  Tick(100);
  EXPECT_EQ(mech.Kind, 0);
}

TEST_F(Mech, CallsAMarineOnlyWhileNoneLives) {
  struct Case {
    std::string name;
    int16_t mechX;
    bool marinePresent;
    int16_t x, y, mode;  // where the called marine enters
  };
  const Case cases[] = {
      {"left half", 200, false, -50, 190, smWalkInRight},
      {"right half", 500, false, 880, 170, smWalkInLeft},
      {"a marine stands", 200, true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSlots();
    // The hero is 90 away in depth, which keeps the mech from choosing its close attack.
    PutHero(static_cast<int16_t>(c.mechX + 250), 60);
    auto& mech = PutBoss<TBMech>(20, c.mechX, 150);
    // One update from idle tick 14 brings the mech to the tick on which it chooses what to do
    // next.
    mech.SetState(esIdle, 14);
    if (c.marinePresent) {
      Level().SpawnSprite(40, 111, 10, 150, 0, 0, 0);
      // Energy above 0 is what makes this marine count as living.
      Level().EnemyAt(40)->Energy = 10;
    }
    // The queued draws must stand in the order the mech asks for them. The first number is the
    // range of the draw and the second its result, so a new draw in the mech's idle choice has to
    // be added here at the same place.
    QueuePickTarget();
    QueueRandom(3, 1);  // no walk
    QueueRandom(6, 1);  // no gun sweep
    QueueRandom(6, 1);  // no grenades
    QueueRandom(3, 0);  // a marine
    // The marine's entry depth is drawn only if one is called, from a range of 50 on the left side
    // and 70 on the right. With a draw of 10 the depths come out as 190 and 170.
    if (!c.marinePresent) QueueRandom(c.mode == smWalkInRight ? 50 : 70, 10);
    mech.Update();
    const TEnemy* marine = Level().EnemyAt(128);
    if (c.marinePresent) {
      EXPECT_EQ(marine, nullptr);
      continue;
    }
    ASSERT_NE(marine, nullptr);
    EXPECT_EQ(marine->EnemyType, etMarine);
    EXPECT_EQ(marine->X, c.x);
    EXPECT_EQ(marine->Y, c.y);
    EXPECT_EQ(marine->State, esWalk);
    // It walks 120 into the level from its own side: from -50 to 70, or from 880 to 760.
    EXPECT_EQ(marine->TargetX, c.x + (c.mode == smWalkInRight ? 120 : -120));
    EXPECT_EQ(marine->Energy, 30);
    // A called marine is worth no points, so letting the mech call more of them earns nothing.
    EXPECT_EQ(marine->Score, 0);
  }
}

TEST_F(Mech, SweepsItsGunThroughTheHeroFromTenStepsShort) {
  THero& hero = PutHero(250, 150);
  auto& mech = PutBoss<TBMech>(20, 100, 150);
  mech.SetState(esIdle, 14);
  QueuePickTarget();
  QueueRandom(3, 1);
  // This draw picks the gun sweep. The grenade and marine draws after it are still queued, both
  // with results that decline.
  QueueRandom(6, 0);
  QueueRandom(6, 1);
  QueueRandom(3, 1);
  mech.Update();
  ASSERT_EQ(mech.State, esBossShoot);
  EXPECT_EQ(mech.AimStepX, 10);
  EXPECT_EQ(mech.AimStepY, 0);
  // The aim starts at 150 for a hero at 250. At 10 a step it reaches him after ten steps.
  EXPECT_EQ(mech.AimX, hero.X - 100);

  mech.StateTick = 4;
  // 6 is the middle of 0 to 12 and 5 the middle of 0 to 10, so the burst lands on the aim point
  // with no scatter.
  QueueRandom(13, 6);
  QueueRandom(11, 5);
  TakeSamples();
  mech.Update();  // tick 5
  // The aim moves before the burst is placed: 150 becomes 160, and the burst below is at 160 too.
  EXPECT_EQ(mech.AimX, hero.X - 90);
  const std::vector<TEnemyShot*> shots = All<TEnemyShot>();
  ASSERT_EQ(shots.size(), 2u);
  // The muzzle flash of barrel 1 (tick 5), then the burst at the aim point.
  EXPECT_EQ(shots[1]->X, 100 + 17);
  EXPECT_EQ(shots[1]->Z, 150);
  EXPECT_EQ(shots[1]->Param, 0);
  EXPECT_EQ(shots[1]->BaseFrame, BossSheet(etMech) + 12);
  EXPECT_EQ(shots[0]->X, hero.X - 90);
  EXPECT_EQ(shots[0]->Y, 150);
  EXPECT_EQ(shots[0]->Param, 1);
  EXPECT_EQ(shots[0]->BaseFrame, BossSheet(etMech) + 20);
  EXPECT_EQ(TakeSamples(), (std::vector<int>{36}));
}

TEST_F(Mech, GrenadesShowTheMarinesPictureOrFlyUnseenWithoutIt) {
  for (const bool marineSheet : {true, false}) {
    SCOPED_TRACE(marineSheet ? "marine sheet loaded" : "no marine sheet");
    ClearSlots();
    // The grenade borrows its picture from the marine's sheet: 9000 + 41 gives 9041. With an empty
    // sheet it still flies, but hidden.
    ArtSystem->EnemySheets[etMarine] = marineSheet ? TEnemySheet{etMarine, 9000} : TEnemySheet{};
    THero& hero = PutHero(320, 150);
    auto& mech = PutBoss<TBMech>(20, 100, 150);
    mech.MirrorX = 1;
    // The next update is tick 105, the one that throws.
    mech.SetState(esBossShoot, 104);
    mech.TargetHero = hero.Slot;
    mech.Update();
    EXPECT_EQ(mech.MirrorX, 0) << "faces its throw";
    const std::vector<TEnemyShot*> shots = All<TEnemyShot>();
    ASSERT_EQ(shots.size(), 2u);
    const TEnemyShot& grenade = *shots[1];
    EXPECT_EQ(grenade.ShotType, estLobbedGrenade);
    EXPECT_EQ(grenade.X, 100 - 20);
    EXPECT_EQ(grenade.Z, 177);
    // The 220 is the hero's 320 less the mech's 100; it is not measured from the grenade's own
    // start at 80.
    EXPECT_EQ(grenade.DX, 10);  // 220 / 22
    EXPECT_EQ(grenade.Tick, 2);
    EXPECT_EQ(grenade.BaseFrame, marineSheet ? 9041 : 0);
    EXPECT_EQ(grenade.BlendMode, marineSheet ? bmNormal : bmHidden);
    EXPECT_EQ(shots[0]->ShotType, estPuff);
  }
}

TEST_F(Mech, StandsFor45TicksThenWalks300Left) {
  PutHero(100, 60);
  auto& mech = EnterBoss<TBMech>(20, 600, 150, smBossEntrance);
  Tick(44);
  EXPECT_EQ(mech.State, esBossEntrance);
  Tick();
  EXPECT_EQ(mech.State, esWalk);
  EXPECT_EQ(mech.TargetX, 300);
}

// ---------------------------------------------------------------------------------------------
// The spider

TEST_F(Spider, ItsWebBringsAHeroToItToBeBittenFiveTimesThenThrown) {
  THero& hero = PutHero(175, 150);
  auto& spider = PutBoss<TBSpider>(20, 100, 150);
  // Early ticks of the web hold are the strand flying out; the ticks from 100 on are the hold
  // itself.
  spider.SetState(esWebHold, 4);
  spider.TargetHero = hero.Slot;
  const int16_t energy = hero.Energy;
  ASSERT_GT(TickUntil([&] { return spider.HeldHero != 0; }, 30), 0);
  EXPECT_EQ(hero.State, hsHeld);
  EXPECT_EQ(spider.State, esWebHold);
  EXPECT_EQ(hero.Energy, energy - 2) << "the strand's touch";
  std::vector<int> losses;
  int16_t last = hero.Energy;
  while (spider.State == esWebHold && losses.size() < 40) {
    Tick();
    // Only changes are recorded, so the list shows the order of the losses and not the ticks
    // between them.
    if (hero.Energy != last) losses.push_back(last - hero.Energy);
    last = hero.Energy;
    if (spider.HeldHero != 0) {
      // At its mouth: 62 in front, 64 while it bites.
      EXPECT_TRUE(hero.X == spider.X + 62 || hero.X == spider.X + 64) << hero.X - spider.X;
      EXPECT_EQ(spider.Untouchable, 1);
    }
  }
  // Five bites of 5 and then the throw's 12. The strand's 2 was lost before the recording began.
  EXPECT_EQ(losses, (std::vector<int>{5, 5, 5, 5, 5, 12}));
  EXPECT_EQ(spider.State, esIdle);
  EXPECT_EQ(spider.HeldHero, 0);
  EXPECT_NE(hero.State, hsHeld);
}

TEST_F(Spider, AHeroWhoBreaksFreeEndsTheHoldAtOnce) {
  THero& hero = PutHero(175, 150);
  auto& spider = PutBoss<TBSpider>(20, 100, 150);
  spider.SetState(esWebHold, 100);
  // A hold has two sides, the spider's HeldHero and the hero's held state. Both must be set, or
  // the spider finds nobody in its hold and ends it.
  spider.HeldHero = hero.Slot;
  hero.GrabbedByEnemy(6);
  Tick(2);
  // The hero struggles by alternating left and right, each key released before the next so that
  // every press is a new one.
  for (int press = 0; press < 6 && hero.State == hsHeld; ++press) {
    const uint16_t key = press % 2 == 0 ? LeftKey() : RightKey();
    KeyDown(key);
    Tick();
    KeyUp(key);
  }
  EXPECT_EQ(hero.State, hsStand);
  EXPECT_EQ(spider.State, esIdle);
  EXPECT_EQ(spider.HeldHero, 0);
}

TEST_F(Spider, CannotBeHitOnTheCeilingClimbingWebbingHoldingEnteringOrPouncing) {
  struct Case {
    std::string name;
    uint8_t state;
    int16_t tick;
    bool ceiling;
    bool untouchable;
  };
  // Several acts share one state and differ by tick: esHurt is a flinch at 0 but a pounce past
  // 100, and esBossEntrance walks in at first and drops in from 100. The ticks given here are
  // those before the update.
  const Case cases[] = {
      {"on the ceiling", esIdle, 3, true, true},     {"climbing", esClimb, 0, false, true},
      {"spitting its web", esWebHold, 1, false, true}, {"holding", esWebHold, 101, false, true},
      {"walking in", esBossEntrance, 0, false, true}, {"dropping in", esBossEntrance, 100, false, true},
      {"pouncing", esHurt, 101, false, true},          {"flinching", esHurt, 0, false, false},
      {"idle on the floor", esIdle, 3, false, false},
  };
  THero& hero = PutHero(500, 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& spider = PutBoss<TBSpider>(20, 200, 160);
    spider.SetState(c.state, c.tick);
    spider.OnCeiling = c.ceiling ? 1 : 0;
    spider.TargetHero = hero.Slot;
    if (c.tick > 100 && c.state == esWebHold) {
      spider.HeldHero = hero.Slot;
      hero.GrabbedByEnemy(6);
    }
    spider.Update();
    EXPECT_EQ(spider.Untouchable, c.untouchable ? 1 : 0);
    if (c.ceiling) {
      EXPECT_EQ(spider.Z, 160 + 40 - 35);  // y + y div 4 - 35
    }
    // The hero is kept from case to case, so one left held would carry over into the next.
    hero.SetState(hsStand, 0);
  }
}

TEST_F(Spider, PouncesOntoItsTargetOrHoversInPlaceWithoutOne) {
  struct Case {
    std::string name;
    bool target;
    bool phaseTwo;
    int16_t heroX;
    int16_t hoverX;
  };
  // In phase two a target at 30 is followed no further than 80. Without a target the spider hovers
  // where its slide ended: 28 to the right of 200, at 228.
  const Case cases[] = {
      {"onto its target", true, false, 60, 60},
      {"kept to its stretch in phase two", true, true, 30, 80},
      {"without a target", false, false, 60, 200 + 7 + 6 + 5 + 4 + 3 + 2 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSlots();
    THero& hero = PutHero(c.heroX, 170);
    auto& spider = PutBoss<TBSpider>(20, 200, 150);
    spider.MirrorX = 1;  // facing left, it slides back to the right
    spider.PhaseTwo = c.phaseTwo ? 1 : 0;
    spider.TargetHero = c.target ? hero.Slot : 0;
    spider.TakeHit(10, 1, 0, 0);
    Tick(9);  // ticks 102 to 110: the slide and the rise
    EXPECT_EQ(spider.Z, 7 * 40);
    Tick();  // tick 111
    EXPECT_EQ(spider.X, c.hoverX);
    EXPECT_EQ(spider.Y, c.target ? 170 : 150);
    EXPECT_EQ(spider.Shadow, 0);
    Tick(17);  // tick 128: down on the floor
    EXPECT_EQ(spider.Z, 0);
    EXPECT_EQ(spider.Untouchable, 1);
    Tick(7);
    EXPECT_EQ(spider.State, esIdle);
    EXPECT_EQ(spider.StateTick, 13);
    // The timer takes over from the pounce's own protection, so the spider stays untouchable for a
    // while after it is idle again.
    EXPECT_EQ(spider.InvulnerableTicks, 20);
  }
}

TEST_F(Spider, SecondAppearanceDropsInAndRetreatsBelow40EnergyWithoutDying) {
  PutHero(500, 60);
  auto& spider = EnterBoss<TBSpider>(20, 160, 150, smBossEntrance2, 60);
  // Cleared so that the shake checked below can only come from the landing.
  ArtSystem->ShakeCount = 0;
  ASSERT_GT(TickUntil([&] { return spider.Z == 0 && spider.StateTick == 150; }, 40), 0);
  EXPECT_EQ(spider.PhaseTwo, 1);
  EXPECT_EQ(Shake(), 10);
  Tick(10);
  EXPECT_EQ(spider.State, esIdle);

  spider.TakeHit(25, 0, 0, 0);  // 35 left
  Tick();
  EXPECT_EQ(spider.State, esBossEntrance);
  // The retreat is a third part of the entrance state, with ticks above 200. It starts because 60
  // - 25 leaves 35, below the limit of 40.
  EXPECT_EQ(spider.StateTick, 201);
  EXPECT_EQ(spider.Untouchable, 1);
  ASSERT_GT(TickUntil([&] { return spider.Kind == 0; }, 30), 0);
  EXPECT_GT(spider.Z, 300);
  EXPECT_EQ(spider.Energy, 35) << "it leaves alive";
}

TEST_F(Spider, RetreatingWhileItHoldsAHeroSetsTheHeroDown) {
  THero& hero = PutHero(175, 150);
  auto& spider = PutBoss<TBSpider>(20, 100, 150, 30);
  spider.PhaseTwo = 1;
  spider.SetState(esWebHold, 100);
  spider.HeldHero = hero.Slot;
  hero.GrabbedByEnemy(6);
  // Lifted off the floor, so that the check for 0 below shows he was really set down.
  hero.Z = 80;
  // Updates the spider alone, so it must be the spider that frees the hero and not the hero's own
  // tick. Its energy of 30 starts the retreat in the middle of the hold.
  spider.Update();
  EXPECT_EQ(spider.State, esBossEntrance);
  EXPECT_EQ(hero.State, hsStand);
  EXPECT_EQ(hero.Z, 0);
  EXPECT_EQ(spider.HeldHero, 0);
}

}  // namespace
}  // namespace boss_testing
