// What the three characters share in shape, with each one's numbers: standing, walking,
// picking up and being hurt, and the special moves 5 and 6 that have no motion of their own.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "actors/characters_fixture.h"

namespace {

using characters_testing::CharacterScene;

class HeroCharactersTest : public CharacterScene {};

TEST_F(HeroCharactersTest, HurtTimelines) {
  const struct {
    int16_t type;
    int16_t picture;   // the hurt pictures' base
    int flinchStood;   // ticks after a flinch's hit
    int knockedStood;  // ticks after a knockdown's hit
    int dyingAt;
    int thrown, bounced;  // distance thrown back and bounced back
    int16_t shake;
  } cases[] = {
      {1, 45, 5, 31, 27, 66, 21, 2},
      {2, 50, 6, 33, 29, 88, 28, 0},
      {3, 54, 6, 33, 29, 99, 28, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hero " << c.type);
    // A flinch.
    StartHero(c.type, 200);
    hero->TakeDamage(4, false);
    auto run = Run(8);
    EXPECT_EQ(run.StoodAt, c.flinchStood);
    EXPECT_EQ(run.Poses[0], c.picture);
    EXPECT_EQ(run.Poses[1], c.picture + 1);
    EXPECT_EQ(run.Poses[c.flinchStood - 2], c.picture + 1);

    // A knockdown: thrown back, a bounce, lying, getting up, blinking.
    StartHero(c.type, 200);
    ArtSystem->ShakeCount = 0;
    hero->TakeDamage(4, true);
    int16_t shake = -1;
    std::vector<int> untouchable;
    int comboAtStand = -1;
    run = Run(c.knockedStood + 11, {}, [&](int t) {
      if (t == 13) shake = ArtSystem->ShakeCount;  // after phase 113
      if (t == c.knockedStood) Player(1).ComboTimer = 99;
      if (t == c.knockedStood + 1) comboAtStand = Player(1).ComboTimer;
      if (t > c.knockedStood) untouchable.push_back(hero->Untouchable);
    });
    EXPECT_EQ(run.Xs[10], 200 - c.thrown);
    EXPECT_EQ(run.Xs[19], 200 - c.thrown - c.bounced);
    EXPECT_EQ(run.Zs[10], 0);
    EXPECT_EQ(shake, c.shake);
    EXPECT_EQ(run.StoodAt, c.knockedStood);
    EXPECT_EQ(run.Poses[c.knockedStood - 1], c.picture + 6);
    // Untouchable through the getting up and 9 ticks more; standing ends the combo.
    EXPECT_EQ(untouchable, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(comboAtStand, 99);
    EXPECT_EQ(Player(1).ComboTimer, 0);

    // Without energy the hero starts dying at the end of lying down.
    StartHero(c.type, 200);
    hero->Energy = 1;
    hero->TakeDamage(5, false);
    run = Run(c.dyingAt);
    EXPECT_EQ(run.States[c.dyingAt - 2], hsHurt);
    EXPECT_EQ(run.States[c.dyingAt - 1], hsDying);
  }
}

TEST_F(HeroCharactersTest, MovesFiveAndSixStandAtOnceThePowerPaid) {
  for (int16_t type = 1; type <= 3; ++type) {
    for (int move = 5; move <= 6; ++move) {
      SCOPED_TRACE(::testing::Message() << "hero " << type << ", move " << move);
      StartHero(type);
      PutDummy(20, 600, 180);
      Game().EnemiesPresent = 1;
      for (int other = 1; other <= 6; ++other) Game().SpecialMoves[type][other] = TSpecialMove{};
      TSpecialMove& record = Game().SpecialMoves[type][move];
      record.PowerCost = 50;
      record.Steps[1] = {11, 1};  // button 3
      Run(1, {{1, "3"}});
      EXPECT_EQ(hero->State, hsStand);
      EXPECT_EQ(hero->Phase, 0);
      EXPECT_EQ(hero->Power, 250);
      Run(1);
      EXPECT_EQ(hero->State, hsStand);
      EXPECT_EQ(hero->Phase, 1);
    }
  }
}

TEST_F(HeroCharactersTest, StandAndWalkStartTheirLoopsAgainFromAnyPhase) {
  const struct {
    int16_t type;
    int16_t carrying;   // the carrying pictures' offset
    int32_t walkFirst;  // the walk loop's first phase
  } cases[] = {{1, 53, 0}, {2, 58, 1}, {3, 62, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hero " << c.type);
    StartHero(c.type);
    hero->SetState(hsStand, 250);
    Run(1);
    EXPECT_EQ(hero->Phase, 0);
    EXPECT_EQ(Pose(), 0);
    hero->SetWeapon(101, 10);
    hero->SetState(hsStand, 250);
    Run(1);
    EXPECT_EQ(Pose(), c.carrying);
    hero->SetWeapon(0, 0);
    hero->SetState(hsWalk, 250);
    Run(1, {{1, "R"}});
    EXPECT_EQ(hero->State, hsWalk);
    EXPECT_EQ(hero->Phase, c.walkFirst);
    EXPECT_EQ(Pose(), 4);
  }
}

TEST_F(HeroCharactersTest, WalkingStepsTurnsAndGrabs) {
  const struct {
    int16_t type;
    int stepX, stepY;
    int firstWalkPose;
    int grabbedAt;  // walking right at an enemy 28 beyond the first step
  } cases[] = {{1, 4, 2, 4, 2}, {2, 5, 3, 5, 3}, {3, 5, 3, 4, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hero " << c.type);
    StartHero(c.type);
    auto run = Run(4, {{1, "RD"}, {2, "RD"}, {3, "RD"}});
    EXPECT_EQ(run.Xs[2], 100 + 2 * c.stepX);
    EXPECT_EQ(run.Zs[2], 0);
    EXPECT_EQ(hero->Y, 180 + 2 * c.stepY);
    EXPECT_EQ(run.Poses[1], c.firstWalkPose);
    EXPECT_EQ(run.StoodAt, 4);  // no direction: standing again
    Run(2, {{1, "U"}, {2, "UL"}});
    EXPECT_EQ(hero->MirrorX, 1);
    EXPECT_EQ(hero->Y, 180 + c.stepY);

    // The first character grabs from 5 beyond touching, the others only at a touch.
    StartHero(c.type);
    PutDummy(20, static_cast<int16_t>(100 + c.stepX + 28), 180);
    run = Run(4, {{1, "R"}, {2, "R"}, {3, "R"}, {4, "R"}});
    int grabbedAt = -1;
    for (std::size_t t = 0; t < run.States.size(); ++t) {
      if (grabbedAt < 0 && run.States[t] == hsHolding) grabbedAt = static_cast<int>(t + 1);
    }
    EXPECT_EQ(grabbedAt, c.grabbedAt);
  }
}

TEST_F(HeroCharactersTest, TheStandTestsDirectionsAndButtonsInOrderTheLastOneWinning) {
  const struct {
    const char* keys;
    uint8_t state;
  } cases[] = {{"R1", hsPunchChain}, {"12", hsOwnWeapon}, {"123", hsJumpAttack}, {"R", hsWalk}};
  for (int16_t type = 1; type <= 3; ++type) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << "hero " << type << ", keys " << c.keys);
      StartHero(type);
      Run(1, {{1, c.keys}});
      EXPECT_EQ(hero->State, c.state);
    }
  }
}

TEST_F(HeroCharactersTest, PickingUpCollectsTheItemAndStands) {
  const struct {
    int16_t type;
    int16_t weaponBefore;
    int collectedAt, stoodAt;
  } cases[] = {
      {1, 0, 5, 7},
      {2, 0, 8, 9},  // a weapon collected: it stands a phase early
      {2, 2, 6, 7},  // with a weapon in hand the first two phases are skipped
      {3, 0, 6, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hero " << c.type << ", weapon " << c.weaponBefore);
    StartHero(c.type);
    hero->SetWeapon(c.weaponBefore, 3);
    Level().Spawn<TBonusItem>(30, 100, 180, 0, 0, 0)->Setup(1001, 5, 0, 0);
    int collectedAt = -1;
    const auto run = Run(10, {{1, "1"}}, [&](int t) {
      if (collectedAt < 0 && hero->Weapon == 1) collectedAt = t - 1;
    });
    EXPECT_EQ(run.States[0], hsPickUp);
    EXPECT_EQ(collectedAt, c.collectedAt);
    EXPECT_EQ(run.StoodAt, c.stoodAt);
    EXPECT_EQ(hero->Ammo, 5);
  }
}

}  // namespace
