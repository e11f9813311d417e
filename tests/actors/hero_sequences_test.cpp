// The script's cut-scene sequences (hero state 9).
#include <gtest/gtest.h>

#include "actors/actor_fixture.h"
#include "actors/game_sprites_enemyshots.h"

namespace {

using actor_testing::ActorScene;
using actor_testing::HS;

class HeroSequencesTest : public ActorScene {};

TEST_F(HeroSequencesTest, EachSequenceMovesAndEndsAsItShould) {
  const struct {
    const char* what;
    int16_t n;
    int16_t x, y;
    bool train;
    bool weapon;
    int ticks;
    uint8_t state;
    int16_t xAfter, yAfter, zAfter;
  } cases[] = {
      // 100 / 12 rounds to 8: x moves 8 a tick over the arc's 12 ticks, y stays.
      {"5 from (3, 177)", 5, 3, 177, false, false, 12, hsSequence, 99, 177, -12},
      // 16 ticks onto the train (85 up, 1 a tick), then it rides with the train's velocity.
      {"6 rides", 6, 120, 180, true, false, 16 + 10, hsSequence, 130, 79, 0},
      {"6 without a train", 6, 120, 180, false, false, 16 + 10, hsSequence, 120, 79, 0},
      // A run-up of 37 to the left, then a leap of 13 ticks, 9 a tick: 30 ticks, 80 further.
      {"7 ends on its 30th tick", 7, 40, 180, false, false, 30, hsStand, 120, 180, 0},
      {"8 without a boss takes the shell", 8, 100, 180, false, true, 10, hsStand, 100, 180, 0},
      {"2 waits standing", 2, 100, 180, false, false, 10, hsSequence, 100, 180, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int slot = 1; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    for (TLevelBackground& background : Level().Backgrounds) background = TLevelBackground{};
    Level().ReservedSlots = 0;
    if (c.train) {
      Level().Backgrounds[3] = TLevelBackground{"Train1", 7, 0, 60};
      Level().Backgrounds[3].VX = 1;
    }
    Level().Backgrounds[4] = TLevelBackground{"Trai", 7, 0, 60};  // too short a name to carry
    Level().Backgrounds[4].VX = 5;
    Level().Backgrounds[5] = TLevelBackground{"TrainHidden", 0, 0, 60};  // not shown
    Level().Backgrounds[5].VX = 5;
    Game().ControlEnabled = 0;
    THero& hero = PutHero(c.x, c.y);
    if (c.weapon) hero.SetWeapon(5, 1);
    Level().Script.PlayHeroSequence(1, c.n);
    ASSERT_EQ(hero.State, hsSequence);
    ASSERT_EQ(hero.Phase, c.n * 100 + 1);
    const int ended = TickUntil([&] { return hero.State != hsSequence; }, c.ticks);
    EXPECT_EQ(ended, c.state == hsStand ? c.ticks : -1);
    EXPECT_EQ(hero.X, c.xAfter);
    EXPECT_EQ(hero.Y, c.yAfter);
    EXPECT_EQ(hero.Z, c.zAfter);
    EXPECT_EQ(hero.Weapon, 0);
  }
}

TEST_F(HeroSequencesTest, ARiderStaysOnTheTrainAndTheLauncherShellIsUsedUpWithoutABoss) {
  Level().Backgrounds[3] = TLevelBackground{"Train1", 7, 0, 60};
  Level().Backgrounds[3].VX = 1;
  Game().ControlEnabled = 0;
  THero& hero = PutHero(120, 180);
  hero.SetState(hsSequence, 601);
  Tick(16);
  ASSERT_EQ(hero.Phase, 650);
  // Landed: from here on it rides, a unit a tick, the standing picture; it does not jump again.
  EXPECT_EQ(Trace([&] { return hero.X; }, 3), (std::vector<int>{121, 122, 123}));
  EXPECT_EQ(hero.Z, 0);
  EXPECT_EQ(hero.Y, 79);
  EXPECT_EQ(hero.Frame, HS(1, 0));
  EXPECT_EQ(hero.Shadow, 0);

  // Sequence 8: the crouch, the shot's pictures, and the shell gone, with nothing fired.
  hero.SetWeapon(5, 1);
  hero.SetState(hsSequence, 801);
  EXPECT_EQ(Trace([&] { return hero.Frame - HS(1, 70); }, 10), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(hero.Weapon, 0);
  EXPECT_TRUE(All<TWeaponShot>().empty());
  EXPECT_EQ(hero.State, hsStand);
}

TEST_F(HeroSequencesTest, TheLauncherFiresAtTheArmouredBoss) {
  TEnemy& boss = PutEnemy(60, 280, 200, 300, 113);
  ASSERT_EQ(boss.EnemyType, 1004);
  THero& hero = PutHero(100, 180);
  hero.SetWeapon(5, 1);
  hero.SetState(hsSequence, 801);
  ArtSystem->EnemySheets[7] = TEnemySheet{11, 3000};
  Tick(4);  // phase 805
  const auto grenades = All<TWeaponShot>();
  ASSERT_EQ(grenades.size(), 1u);
  const TWeaponShot& grenade = *grenades[0];
  EXPECT_EQ(grenade.ShotType, wstLauncherGrenade);
  EXPECT_EQ(grenade.Owner, hero.Slot);
  EXPECT_EQ(grenade.Counter, 3041);  // the grenade set's first tile + 41
  EXPECT_EQ(grenade.DX, 10);         // (280 - 100) / 18
  EXPECT_EQ(grenade.DY, 1);          // 20 / 18 rounds to 1
  EXPECT_EQ(hero.Weapon, 0);
  const auto smoke = All<TEnemyShot>();
  ASSERT_EQ(smoke.size(), 1u);
  EXPECT_EQ(smoke[0]->ShotType, 4);
  EXPECT_EQ(smoke[0]->X, grenade.X - 10);  // at the launcher's mouth; the grenade flew on at once
}

}  // namespace
