// Hero actions: the melee blow, grabbing and the held enemy, the carried hand weapon, guns,
// picking up and the grenade-launcher stand.
#include <gtest/gtest.h>

#include "actors/actor_fixture.h"

namespace {

using actor_testing::ActorScene;
using actor_testing::HS;
using actor_testing::S;

class HeroActionsTest : public ActorScene {
 protected:
  void SetUp() override {
    ActorScene::SetUp();
    hero = &PutHero(100, 180);
  }
  THero* hero = nullptr;
};

TEST_F(HeroActionsTest, ABlowStrikesEveryEnemyInFrontAndCreditsEachKill) {
  // Range 50 plus the enemies' half width 25 in x, 8 in y, in front of a hero facing right.
  TEnemy& a = PutEnemy(20, 150, 180, 10);  // killed
  TEnemy& b = PutEnemy(21, 170, 188);
  TEnemy& c = PutEnemy(22, 175, 172, 10);  // killed
  TEnemy& tooFar = PutEnemy(23, 176, 180);
  TEnemy& tooDeep = PutEnemy(24, 150, 189);
  TEnemy& atHeroX = PutEnemy(25, 100, 180);
  TEnemy& behind = PutEnemy(26, 90, 180);
  TEnemy& held = PutEnemy(27, 150, 180);
  held.SetState(esHeld, 0);
  TEnemy& untouchable = PutEnemy(28, 150, 180);
  untouchable.Untouchable = 1;
  TakeSamples();

  EXPECT_TRUE(hero->MeleeHit(50, 10, 57, 3, 2, false));
  EXPECT_EQ(a.Energy, 0);
  EXPECT_EQ(b.Energy, 40);
  EXPECT_EQ(c.Energy, 0);
  for (TEnemy* spared : {&tooFar, &tooDeep, &atHeroX, &behind, &held, &untouchable}) EXPECT_EQ(spared->Energy, 50);
  EXPECT_EQ(All<TImpact>().size(), 3u);
  EXPECT_EQ(All<TImpact>()[0]->X, (100 + 50 + 175) / 2);  // half way from the blow's reach to the enemy
  // The hit sample once, after the combo's sample for the second kill.
  EXPECT_EQ(TakeSamples(), (std::vector<int>{90, 3}));
  EXPECT_EQ(Player(1).Score, 300 + 300 + 500);  // each kill, and the combo bonus
  EXPECT_EQ(Player(1).Kills, 2);
  EXPECT_EQ(Player(1).TargetSlot, 22);
  EXPECT_EQ(hero->Power, 330);  // the damage of each enemy struck
  EXPECT_EQ(hero->HitLanded, 1);
  EXPECT_EQ(b.TargetHero, hero->Slot);  // struck without a knockdown, it goes for the hero
  EXPECT_EQ(b.MirrorX, 1);              // and faces it

  // A knockdown does not make it target the hero; in a special move the power stays.
  b.SetState(esIdle, 0);
  b.TargetHero = 0;
  hero->SetState(hsSpecialMove, 0);
  EXPECT_TRUE(hero->MeleeHit(50, 5, 57, 3, 2, true));
  EXPECT_EQ(b.TargetHero, 0);
  EXPECT_EQ(hero->Power, 330);
  // A miss plays the miss sample.
  TakeSamples();
  EXPECT_FALSE(hero->MeleeHit(5, 5, 57, 3, 2, false));
  EXPECT_EQ(TakeSamples(), std::vector<int>{2});
}

TEST_F(HeroActionsTest, AnEnemyAtTheHerosVeryXIsNeverGrabbedNorAimedAt) {
  TEnemy& atHeroX = PutEnemy(20, 100, 180);
  hero->TryGrab(5);
  EXPECT_EQ(hero->State, hsStand);
  EXPECT_EQ(atHeroX.State, esIdle);

  // The final boss straight above the hero is no target for weapon 6: it flies straight on.
  TEnemy& boss = PutEnemy(21, 100, 180, 500, 121);
  ASSERT_EQ(boss.EnemyType, 1008);
  hero->Weapon = 6;
  hero->ThrowWeapon(39, 43);
  auto shots = All<TWeaponShot>();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->ShotType, wstThrownWeapon6);
  EXPECT_EQ(shots[0]->DX, 6);
  EXPECT_EQ(hero->Weapon, 0);
  // In front within 220, it aims at the boss: (its x - the hero's) div 16.
  shots[0]->Remove();
  boss.X = 300;
  hero->Weapon = 6;
  hero->ThrowWeapon(39, 43);
  EXPECT_EQ(All<TWeaponShot>()[0]->DX, 12);
}

TEST_F(HeroActionsTest, TheGrabAndTheHeldEnemy) {
  TEnemy& ungrabbable = PutEnemy(20, 125, 180);
  ungrabbable.Grabbable = 0;
  TEnemy& enemy = PutEnemy(21, 130, 186);  // 5 + 25 in x, 6 in y
  hero->TryGrab(5);
  ASSERT_EQ(hero->State, hsHolding);
  EXPECT_EQ(hero->HeldEnemy, 21);
  EXPECT_EQ(enemy.State, esHeld);
  EXPECT_EQ(enemy.TargetHero, hero->Slot);
  EXPECT_EQ(enemy.MirrorX, 1);
  hero->PlaceHeldEnemy(36, 61);
  EXPECT_EQ(enemy.X, 136);
  EXPECT_EQ(enemy.Y, 179);
  EXPECT_EQ(enemy.Z, 60);

  // A knee keeps the hold; a knockdown ends it and puts the enemy in front.
  hero->StrikeHeldEnemy(6, 3, 24, 75, false);
  EXPECT_EQ(enemy.Energy, 44);
  EXPECT_EQ(hero->State, hsHolding);
  EXPECT_EQ(All<TImpact>().size(), 1u);
  hero->StrikeHeldEnemy(50, 1, -1, -1, true);
  EXPECT_EQ(enemy.Energy, 0);
  EXPECT_EQ(hero->State, hsStand);
  EXPECT_EQ(hero->HeldEnemy, 0);
  EXPECT_EQ(enemy.X, 110);
  EXPECT_EQ(Player(1).Score, 300);
  EXPECT_EQ(All<TImpact>().size(), 1u);  // no impact below height 0
}

TEST_F(HeroActionsTest, AHeldEnemyThatIsGoneIsLetGoWhateverTakesItsSlot) {
  // A script command kills the held enemy; its slot may then be given to another.
  const struct {
    const char* what;
    bool refill;
    int action;  // 0 place, 1 strike, 2 the hero hit
  } cases[] = {
      {"placed, killed", false, 0},  {"placed, slot reused", true, 0}, {"struck, killed", false, 1},
      {"struck, slot reused", true, 1}, {"hit, slot reused", true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hero->SetState(hsStand, 0);
    hero->Z = 20;
    TEnemy& enemy = PutEnemy(21, 130, 180);
    hero->TryGrab(5);
    ASSERT_EQ(hero->State, hsHolding);
    enemy.TakeHit(9999, 1, 0, 0);
    TEnemy* other = c.refill ? &PutEnemy(21, 400, 150) : nullptr;
    if (c.action == 0) hero->PlaceHeldEnemy(36, 61);
    if (c.action == 1) hero->StrikeHeldEnemy(6, 3, 24, 75, false);
    if (c.action == 2) hero->TakeDamage(1, false);
    EXPECT_EQ(hero->HeldEnemy, 0);
    EXPECT_EQ(hero->State, c.action == 2 ? hsHurt : hsStand);
    EXPECT_EQ(hero->Z, 0);
    if (other != nullptr) {
      EXPECT_EQ(other->X, 400);
      EXPECT_EQ(other->Energy, 50);
      EXPECT_EQ(other->State, esIdle);
    }
  }
}

TEST_F(HeroActionsTest, WeaponSixSwingsWithReach43AndDamage7AndIsThrownAfterAMiss) {
  for (const int16_t enemyX : {168, 169}) {
    SCOPED_TRACE(enemyX);
    for (int slot = 2; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    TEnemy& enemy = PutEnemy(20, enemyX, 180);
    hero->SetWeapon(6, 1);
    hero->Attack();
    ASSERT_EQ(hero->State, hsCarriedWeapon);
    std::vector<int> frames, poses;
    for (int tick = 1; tick <= 5; ++tick) {
      Tick();
      frames.push_back(hero->Frame - HS(1, 65));
      // The weapon in the hands takes the highest free slot and is gone after its tick.
      poses.push_back(Level().SpriteAs<TPlayerWeapon>(128)->Pose);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 4}));
    EXPECT_EQ(poses, (std::vector<int>{2, 4, 2, 1, 1}));
    EXPECT_EQ(hero->State, hsStand);
    EXPECT_EQ(hero->Weapon, 0);
    const bool hit = enemyX == 168;
    EXPECT_EQ(enemy.Energy, hit ? 43 : 50);
    const auto shots = All<TWeaponShot>();
    EXPECT_EQ(shots.size(), hit ? 0u : 1u);  // thrown after the miss
    // A swing that lands wears the weapon: its last use drops it (an item of weapon 6 vanishes
    // at once).
    EXPECT_TRUE(All<TBonusItem>().empty());
  }
}

TEST_F(HeroActionsTest, OnePressOfEachGun) {
  const struct {
    int16_t gun;
    int ticks;   // in the carried-weapon state
    int shots;   // ammunition used
    std::vector<int> samples;
  } cases[] = {
      {101, 10, 5, {30}},        {102, 16, 8, {30}}, {103, 7, 3, {31, 31, 31}},
      {104, 8, 8, {48}},         {105, 8, 0, {50}},  {106, 6, 1, {91}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gun);
    for (int slot = 2; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    const int16_t full = static_cast<int16_t>(TGame::WeaponMaxAmmo(c.gun));
    hero->SetWeapon(c.gun, full);
    hero->Attack();
    ASSERT_EQ(hero->Phase, (c.gun - 100) * 100);
    TakeSamples();
    EXPECT_EQ(TickUntil([&] { return hero->State != hsCarriedWeapon; }, 30), c.ticks);
    EXPECT_EQ(hero->State, hsStand);
    EXPECT_EQ(full - hero->Ammo, c.shots);
    EXPECT_EQ(hero->Weapon, c.gun);
    EXPECT_EQ(TakeSamples(), c.samples);
  }
}

TEST_F(HeroActionsTest, TheFirstShotOfABurstAndTheBeamToTheEdgeOfTheView) {
  hero->SetWeapon(101, 10);
  hero->Attack();
  Tick();
  // Muzzle at x + the gun's reach 15 + the character's 5; height 63 + 3.
  auto shots = All<TWeaponShot>();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->ShotType, 101);
  EXPECT_EQ(shots[0]->Counter, 1);
  EXPECT_EQ(shots[0]->Z, 66);
  EXPECT_EQ(shots[0]->X, 120 + 30);  // it flew in the tick it was fired
  EXPECT_EQ(hero->Frame, HS(1, 65));
  // The flash took slot 128, the bullet 127, the gun in the hands 126.
  EXPECT_EQ(Level().SpriteAs<TPlayerWeapon>(126)->Pose, 2);  // firing

  for (int slot = 2; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
  TEnemy& enemy = PutEnemy(20, 390, 180, 900);
  hero->SetWeapon(105, 999);
  hero->Attack();
  const int16_t power = hero->Power;
  Game().EnemiesPresent = 1;  // as the last tick found: no power refill
  Tick();
  // |320 - (100 + 5 + 44)| div 20 + 1 = 9: pieces 0 to 9, and the beam's head.
  int pieces = 0, heads = 0;
  for (const TWeaponShot* shot : All<TWeaponShot>()) {
    pieces += shot->ShotType == wstBeamPiece ? 1 : 0;
    heads += shot->ShotType == wstBeamHead ? 1 : 0;
  }
  EXPECT_EQ(pieces, 10);
  EXPECT_EQ(heads, 1);
  EXPECT_EQ(enemy.Energy, 900 - 250);  // within 320 + its half width
  EXPECT_EQ(enemy.State, esHurt);  // knocked down
  EXPECT_EQ(hero->Power, power + 250);
  EXPECT_EQ(hero->Ammo, 999);
}

TEST_F(HeroActionsTest, AGunRunningEmptyMidBurstIsDroppedAtOnce) {
  hero->SetWeapon(102, 3);
  hero->Attack();
  EXPECT_EQ(TickUntil([&] { return hero->State != hsCarriedWeapon; }, 30), 5);
  EXPECT_EQ(hero->Weapon, 0);
  const auto items = All<TBonusItem>();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->ItemType, 1102);
  EXPECT_EQ(items[0]->Amount, 0);
}

TEST_F(HeroActionsTest, PickingUpWinsOverAttackingAndTheNewWeaponReplacesTheOld) {
  TBonusItem* item = Level().Spawn<TBonusItem>(30, 110, 184, 0, 0, 0);
  item->Setup(1103, 5, 0, 0);  // lying: collectable
  hero->SetWeapon(101, 4);
  hero->Attack();
  EXPECT_EQ(hero->State, hsPickUp);
  hero->CollectBonus();
  EXPECT_EQ(hero->Weapon, 103);
  EXPECT_EQ(hero->Ammo, 5);
  const auto items = All<TBonusItem>();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->ItemType, 1101);  // the old gun flies off
}

TEST_F(HeroActionsTest, TheLauncherStandOnlyFromItsOpenSide) {
  const struct {
    int16_t standX, heroX;
    uint8_t facingLeft;
    bool starts;
    int16_t heroXAfter;
  } cases[] = {
      {300, 260, 0, true, 250}, {300, 340, 1, false, 340}, {500, 540, 1, true, 550}, {500, 460, 0, false, 460},
      {300, 240, 0, false, 240},  // 60 away: out of reach
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stand " << c.standX << ", hero " << c.heroX);
    for (int slot = 2; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    Level().SpawnSprite(40, skPatternSprite, c.standX, 180, 0, 0, 0);
    Level().SpriteAt(40)->Name = "Grenade Launcher";
    hero->SetState(hsWalk, 0);
    hero->X = c.heroX;
    hero->MirrorX = c.facingLeft;
    hero->SetWeapon(5, 1);
    hero->CheckLauncherStand();
    EXPECT_EQ(hero->State, c.starts ? hsSequence : hsWalk);
    if (c.starts) {
      EXPECT_EQ(hero->Phase, 801);
    }
    EXPECT_EQ(hero->X, c.heroXAfter);
  }
}

}  // namespace
