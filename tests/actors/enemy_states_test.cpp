// The enemies' shared states: held, hurt, dying, picking up, the three entries and the train.
#include <gtest/gtest.h>

#include "actors/enemy_fixture.h"

namespace {

using enemy_testing::EnemyFixture;

// Runs the enemy's state routines by hand on a small alien, one call for one tick, and compares
// the course of heights, pictures or blend modes with a written list. The routines move StateTick
// on themselves and change the state when it has run out, so a test starts a state with SetState,
// TakeHit or Enter and then just keeps calling. Picture arguments such as 100 are arbitrary bases,
// and the frames seen are offsets from them. Level ticks are run where a dying enemy has to blink
// or vanish from its slot.
class EnemyStatesTest : public EnemyFixture {
 protected:
  // A stand-in small alien standing at (150, 150), its picture in the view.
  TEnemy& Alien(int16_t energy = 50) {
    TEnemy& enemy = PutEnemy(-1, 102, 150, 150, energy);
    screens.tiles[enemy.BaseFrame] = {40, 50, 20, 48};
    enemy.Frame = static_cast<int16_t>(enemy.BaseFrame);
    // Bounds come from the current picture and position, so the tile and the frame have to be set
    // first. Dying depends on them: an enemy whose bounds are out of the view is removed at once.
    enemy.UpdateBounds();
    return enemy;
  }
  std::vector<int> Heights(TEnemy& enemy, int n, const std::function<void()>& routine) {
    return Trace<int>(n, routine, [&] { return enemy.Z; });
  }
};

// A flinch takes one call with the first picture, flinchTicks calls with the second and one to
// return to idle: 2 gives 4 calls and 5 gives 7. The second picture is cut off after 49 calls, so
// 60 gives 1 + 49 + 1 = 51.
TEST_F(EnemyStatesTest, AFlinchShowsItsSecondPictureForTheFlinchTicksThenIdles) {
  const struct {
    int16_t flinchTicks;
    int calls;  // calls until idle
  } cases[] = {{2, 4}, {5, 7}, {60, 51}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flinchTicks);
    TEnemy& enemy = Alien();
    enemy.TakeHit(1, 0, 0, hkOrdinary);
    std::vector<int> frames;
    int calls = 0;
    // The limit of 100 calls ends the loop if the state never changes.
    while (enemy.State == esHurt && calls < 100) {
      enemy.HurtTick(100, c.flinchTicks, 4, 8, 0);
      frames.push_back(enemy.Frame);
      ++calls;
    }
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(std::pair(int{enemy.State}, int{enemy.StateTick}), std::pair(int{esIdle}, 11));
    EXPECT_EQ(frames.front(), 100);
    EXPECT_EQ(std::count(frames.begin(), frames.end(), 101), std::min<int>(c.flinchTicks, 49));
    EXPECT_EQ(enemy.Untouchable, 0);  // a flinch leaves it hittable
    enemy.Remove();
  }
}

TEST_F(EnemyStatesTest, AKnockDownFliesBackBouncesLiesAndGetsUpOrDies) {
  TEnemy& enemy = Alien();
  enemy.MirrorX = 0;  // faces right: flies to the left
  // Set to non-zero so that their clearing shows. TakeHit leaves the total as it is; the clearing
  // comes with the flight.
  enemy.DamageTotal = 30;
  enemy.TargetHero = 1;
  enemy.TakeHit(1, 1, 0, hkOrdinary);
  auto hurt = [&] { enemy.HurtTick(100, 2, 4, 8, 6); };
  // The climb starts at 20 a call and loses 4 each time, so it reaches 60 and is back on the floor
  // at the eleventh call, tick 112.
  EXPECT_EQ(Heights(enemy, 11, hurt), std::vector<int>({20, 36, 48, 56, 60, 60, 56, 48, 36, 20, 0}));
  EXPECT_EQ(enemy.X, 150 - 11 * 4);
  EXPECT_EQ(ArtSystem->ShakeCount, 6);  // on landing
  EXPECT_EQ(std::vector<int>({enemy.DamageTotal, enemy.TargetHero, enemy.Untouchable}), std::vector<int>({0, 0, 1}));
  EXPECT_EQ(Heights(enemy, 2, hurt), std::vector<int>({0, 0}));
  // The bounce after two calls on the floor is smaller: it starts at 9, loses 3 a call and moves
  // back 2 a call instead of 4.
  EXPECT_EQ(Heights(enemy, 7, hurt), std::vector<int>({9, 15, 18, 18, 15, 9, 0}));
  EXPECT_EQ(enemy.X, 150 - 11 * 4 - 7 * 2);
  // Lying 8 ticks, then two pictures of getting up; idle with a random tick.
  for (int i = 0; i < 9; ++i) hurt();
  // The bounce ends at tick 121, and 8 lying ticks lead to 129. The next call reaches 130, where
  // an enemy with energy left jumps to 150 to get up and one without starts dying.
  EXPECT_EQ(enemy.StateTick, 150);
  EXPECT_EQ(enemy.Frame, 104);
  EXPECT_EQ(Trace<int>(3, hurt, [&] { return enemy.Frame; }), std::vector<int>({105, 105, 106}));
  EXPECT_EQ(enemy.Untouchable, 1);  // until it stands
  QueueRandom(5, 3);
  hurt();
  EXPECT_EQ(std::vector<int>({enemy.State, enemy.StateTick, enemy.Untouchable}), std::vector<int>({esIdle, 3, 0}));

  // Without energy it lies its ticks, dies at tick 130 and is gone 12 ticks later.
  TEnemy& dead = Alien(0);
  dead.SetState(esHurt, 101);
  int ticks = 0;
  while (dead.State == esHurt && ticks < 100) {
    dead.HurtTick(100, 2, 4, 8, 0);
    ++ticks;
  }
  // 11 calls of flight, 2 on the floor, 7 of bounce, 8 lying and the one that reaches tick 130
  // make 29.
  EXPECT_EQ(ticks, 130 - 101);
  EXPECT_EQ(std::pair(int{dead.State}, int{dead.StateTick}), std::pair(int{esDying}, 0));
  // Noted while the enemy is still there, since a removed object may be released at the end of a
  // tick and must not be read then.
  const int16_t slot = dead.Slot;
  EXPECT_EQ(TickUntil([&] { return Level().Sprites[slot]->Kind == 0; }, 20), 12);
}

TEST_F(EnemyStatesTest, AFireHitBurnsThroughTheFlightUntilTheLanding) {
  TEnemy& enemy = Alien();
  enemy.TakeHit(1, 1, 0, hkFire);
  std::vector<int> smoke, sparks;
  for (int call = 0; call < 14; ++call) {
    // Cleared before each call, so that the counts below are what that one call put out.
    for (TSprite* s : All<TSprite>(skFadingImage)) s->Remove();
    for (TSprite* s : All<TSprite>(skParticle)) s->Remove();
    enemy.HurtTick(100, 2, 4, 8, 0);
    smoke.push_back(static_cast<int>(All<TFadingImage>(skFadingImage).size()));
    sparks.push_back(static_cast<int>(All<TParticle>(skParticle).size()));
  }
  // Ticks 102 to 112 burn, the landing at 113 ends it; sparks come on odd ticks only.
  EXPECT_EQ(smoke, std::vector<int>({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(sparks, std::vector<int>({0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0}));
}

TEST_F(EnemyStatesTest, DyingBlinksOutOrGoesAtOnceOffTheView) {
  TEnemy& enemy = Alien(0);
  enemy.SetState(esDying, 0);
  const int16_t slot = enemy.Slot;
  Tick();  // bounds for the picture in view
  EXPECT_EQ(enemy.BlendMode, 1);
  Tick();
  EXPECT_EQ(enemy.BlendMode, 0);
  // The two ticks above and these ten make the same 12 as after a knock-down.
  EXPECT_EQ(TickUntil([&] { return Level().Sprites[slot]->Kind == 0; }, 20), 10);

  TEnemy& away = Alien(0);
  away.X = 600;
  away.SetState(esDying, 0);
  // The move alone leaves the bounds at the old place in the view, where the enemy would blink on
  // instead of going.
  Level().Sprites[away.Slot]->UpdateBounds();
  away.DyingTick();
  EXPECT_EQ(away.Kind, 0);
}

TEST_F(EnemyStatesTest, HeldItBreaksFreeAtTick35UnlessItsHoldersKneeOrThrowHasBegun) {
  THero& hero = PutHero(1, 130, 150);
  TEnemy& enemy = Alien();
  enemy.SetState(esHeld, 0);
  // The hold is linked both ways by slot number: the enemy names its holder here and the hero
  // names the enemy in HeldEnemy. Breaking free has to undo the hero's side too.
  enemy.TargetHero = hero.Slot;
  enemy.Z = 20;
  hero.HeldEnemy = enemy.Slot;
  hero.State = 8;
  auto held = [&] { enemy.HeldTick(120, 110); };
  EXPECT_EQ(Trace<int>(2, held, [&] { return enemy.Frame; }), std::vector<int>({110, 120}));
  EXPECT_EQ(enemy.Untouchable, 1);
  // Together with the two calls above this makes 33, so the next call reaches tick 34, where the
  // holder's phase is looked at.
  for (int t = 3; t <= 33; ++t) held();
  hero.Phase = 100;  // the throw has begun: held on
  held();
  // A throw under way sends the tick from 34 back to 2, so the enemy cannot slip out in the middle
  // of it.
  EXPECT_EQ(enemy.StateTick, 2);
  hero.Phase = 5;
  while (enemy.StateTick < 34) held();
  held();
  EXPECT_EQ(std::vector<int>({enemy.State, enemy.StateTick, enemy.Frame, enemy.Z}), std::vector<int>({esIdle, 11, 110, 0}));
  EXPECT_EQ(std::pair(int{hero.State}, int{hero.HeldEnemy}), std::pair(0, 0));

  // A hit while held shows the hit picture and holds it again at tick 5.
  enemy.SetState(esHeld, 20);
  enemy.TakeHit(1, 0, 0, hkOrdinary);
  EXPECT_EQ(Trace<int>(5, held, [&] { return enemy.Frame; }), std::vector<int>({121, 121, 121, 121, 121}));
  // The hit picture runs from tick 101 to 105 and the hold then goes on from 5, not from the 20 it
  // had before, so breaking free is 30 calls away again.
  EXPECT_EQ(std::pair(int{enemy.State}, int{enemy.StateTick}), std::pair(int{esHeld}, 5));

  // A holder that is gone: it breaks free all the same.
  enemy.SetState(esHeld, 33);
  // No hero is in this slot, so neither the look at the phase nor the release may rely on finding
  // one.
  enemy.TargetHero = 99;
  held();
  held();
  EXPECT_EQ(enemy.State, esIdle);
}

TEST_F(EnemyStatesTest, APickUpCollectsAWeaponOfTheClassUnderfootOnItsThirdTick) {
  TEnemy& enemy = Alien();
  enemy.SetState(esPickUp, 0);
  auto pickUp = [&](uint8_t itemClass) { enemy.PickUpTick(100, itemClass); };
  pickUp(bicHandWeapon);
  pickUp(bicHandWeapon);
  EXPECT_EQ(enemy.State, esPickUp);
  pickUp(bicHandWeapon);
  EXPECT_EQ(std::pair(int{enemy.State}, int{enemy.StateTick}), std::pair(int{esIdle}, 0));
  EXPECT_EQ(enemy.Weapon, 0);  // nothing there

  // The gun is nearer than the club and was spawned first, so the class asked for is what decides.
  // The club's item type 1002 gives weapon 2, with its 3 rounds.
  TBonusItem& gun = Spawn<TBonusItem>(-1, skBonusItem, 158, 154);
  gun.Setup(1101, 4, 0, 0);
  TBonusItem& club = Spawn<TBonusItem>(-1, skBonusItem, 160, 155);
  club.Setup(1002, 3, 0, 0);
  enemy.SetState(esPickUp, 0);
  for (int i = 0; i < 3; ++i) pickUp(bicHandWeapon);
  EXPECT_EQ(std::pair(enemy.Weapon, enemy.Ammo), std::pair(2, 3));
  EXPECT_EQ(club.Kind, 0);
  EXPECT_EQ(gun.Kind, skBonusItem);
}

TEST_F(EnemyStatesTest, TheEntriesDropLeapFadeAndMaterialiseIntoIdle) {
  TEnemy& enemy = Alien();
  enemy.Enter(150, 150, smDrop);
  auto drop = [&] { enemy.DropInTick(100, 4); };
  // The fall starts from 300 and gains 3 a call up to 30 a call: 297, 291, 282 and so on. The last
  // step, 15 - 30, is held at the floor.
  EXPECT_EQ(Heights(enemy, 15, drop),
            std::vector<int>({297, 291, 282, 270, 255, 237, 216, 192, 165, 135, 105, 75, 45, 15, 0}));
  EXPECT_EQ(ArtSystem->ShakeCount, 4);
  EXPECT_EQ(Trace<int>(3, drop, [&] { return enemy.Frame; }), std::vector<int>({101, 101, 101}));
  EXPECT_EQ(std::pair(int{enemy.State}, int{enemy.StateTick}), std::pair(int{esIdle}, 0));

  enemy.Enter(150, 150, smLeapIn);
  // The speed drops by 3 a call, +7, +4, +1, -2, and the last step is again held at 0. Meanwhile
  // the enemy moves 9 to the left and 2 in Y a call.
  EXPECT_EQ(Heights(enemy, 9, drop), std::vector<int>({25, 32, 36, 37, 35, 30, 22, 11, 0}));
  EXPECT_EQ(std::pair(int{enemy.X}, int{enemy.Y}), std::pair(150 - 81, 150 + 18));
  for (int i = 0; i < 4; ++i) drop();
  EXPECT_EQ(std::pair(int{enemy.State}, int{enemy.StateTick}), std::pair(int{esIdle}, 9));

  enemy.Enter(150, 150, smDropHigh);
  auto blends = Trace<int>(5, drop, [&] { return enemy.BlendMode; });
  // Four calls fade before the fifth puts it at 250 with normal blending; from there it falls as
  // in the plain drop.
  EXPECT_EQ(blends, std::vector<int>({14, 13, 12, 11, 0}));
  EXPECT_EQ(enemy.Z, 250);
  EXPECT_EQ(Heights(enemy, 13, drop).back(), 0);  // 247, 241, ... 55, 25, landed
  for (int i = 0; i < 3; ++i) drop();
  EXPECT_EQ(std::pair(int{enemy.State}, int{enemy.StateTick}), std::pair(int{esIdle}, 0));

  enemy.Enter(150, 150, smFadeIn);
  EXPECT_EQ(Trace<int>(8, [&] { enemy.FadeInTick(100); }, [&] { return enemy.Y; }).back(), 166);
  EXPECT_EQ(std::pair(int{enemy.State}, int{enemy.StateTick}), std::pair(int{esIdle}, 13));

  enemy.Enter(150, 150, smMaterialise);
  EXPECT_EQ(Trace<int>(7, [&] { enemy.EmergeTick(100); }, [&] { return enemy.BlendMode; }),
            std::vector<int>({7, 7, 6, 6, 5, 5, 2}));
  enemy.EmergeTick(100);
  EXPECT_EQ(std::pair(int{enemy.State}, int{enemy.StateTick}), std::pair(int{esIdle}, 10));
}

TEST_F(EnemyStatesTest, ATrainRiderRidesTheLastShownTrainUntilItStopsThenJumpsOff) {
  auto& trains = Level().Backgrounds;
  trains[3] = {};
  trains[3].Name = "TrainA";
  trains[3].Image = 5;
  trains[3].VX = 2;
  trains[5] = {};
  trains[5].Name = "Train2";
  trains[5].Image = 5;
  trains[5].VX = 4;
  // Its speed of 9 would give it away: two calls with this entry would end at 168, with the first
  // train at 154.
  trains[7] = {};
  trains[7].Name = "Trai";  // too short a name
  trains[7].Image = 5;
  trains[7].VX = 9;
  TEnemy& enemy = Alien();
  enemy.Enter(150, 80, smRideTrain);
  auto ride = [&] { enemy.RideTrainTick(100, 110); };
  ride();
  ride();
  EXPECT_EQ(enemy.X, 158);  // with the later train
  EXPECT_EQ(enemy.Shadow, 0);
  // A stopped train is the sign to get off: the next call goes to tick 100, and ten calls of
  // waiting follow.
  trains[5].VX = 0;
  trains[3].Image = 0;  // the other train is not shown
  ride();
  EXPECT_EQ(enemy.StateTick, 100);
  EXPECT_EQ(Trace<int>(10, ride, [&] { return enemy.Frame; }), std::vector<int>(10, 111));
  ride();  // off the train's plane without moving on the screen, then the jump
  // Y grows by 102, from 80 to 182, and the height makes up for it; the 10 beyond that is the
  // first step of the jump.
  EXPECT_EQ(std::vector<int>({enemy.Y, enemy.Z, enemy.Frame, enemy.Shadow}), std::vector<int>({182, 112, 110, 1}));
  // The jump and the landing, by the routine itself (the small alien has no train ride of its
  // own to run it from its update).
  int rides = 0;
  while (enemy.State != esIdle && rides < 60) {
    ride();
    ++rides;
  }
  EXPECT_LT(rides, 60);
  EXPECT_EQ(enemy.Z, 0);
}

}  // namespace
