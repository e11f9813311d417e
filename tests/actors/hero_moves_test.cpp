// Special-move input: sequences of controls, one tick after another, matched against the six
// moves of the hero's special-move records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor_fixture.h"

namespace {

using actor_testing::ActorScene;

struct TStep {
  int16_t kind, press;
};

// A first character whose update is the skeleton alone: the special-move state it enters stays
// for the test to see (a character's own handler would play the move out).
class MoveProbe : public THero {
 public:
  static constexpr int16_t kKind = skHero1;
  MoveProbe() {
    HeroType = 1;
    MaxEnergy = 120;
    HalfWidth = 20;
    HalfDepth = 5;
  }
  void Update() override {
    BeginTick();
    EndTick();
  }
};

class HeroMovesTest : public ActorScene {
 protected:
  void SetMove(int move, int32_t cost, const std::vector<TStep>& steps) {
    TSpecialMove& record = Game().SpecialMoves[1][move];
    record = TSpecialMove{};
    record.PowerCost = cost;
    for (std::size_t k = 0; k < steps.size(); ++k) record.Steps[static_cast<int>(k + 1)] = {steps[k].kind, steps[k].press};
  }
  // One tick per entry: L R U D held, 1 2 3 pressed. The tick in which the hero first enters
  // the special-move state, or -1.
  int FireTick(const std::vector<std::string>& ticks) {
    for (std::size_t t = 0; t < ticks.size(); ++t) {
      std::vector<uint16_t> keys;
      for (char c : ticks[t]) {
        switch (c) {
          case 'L': keys.push_back(LeftKey()); break;
          case 'R': keys.push_back(RightKey()); break;
          case 'U': keys.push_back(UpKey()); break;
          case 'D': keys.push_back(DownKey()); break;
          default: keys.push_back(Button(c - '0')); break;
        }
      }
      for (uint16_t key : keys) KeyDown(key);
      Tick();
      for (uint16_t key : keys) KeyUp(key);
      if (hero->State == hsSpecialMove) return static_cast<int>(t + 1);
    }
    return -1;
  }
  // The probe as player 1's hero.
  THero& PutProbe() {
    THero* probe = Level().Spawn<MoveProbe>(1, 100, 180, 0, 0, 0);
    probe->PlayerNo = 1;
    Player(1).HeroSlot = probe->Slot;
    return *probe;
  }
  THero* hero = nullptr;
};

TEST_F(HeroMovesTest, SequencesFireOnTheTickTheirLastStepMatches) {
  const TStep kForward{1, 1}, kForwardOff{1, 0}, kUp{3, 1}, kDown{4, 1}, kB1{9, 1}, kB2{10, 1};
  const struct {
    const char* what;
    int move;
    int32_t cost;
    std::vector<TStep> steps;
    bool enemies;
    std::vector<std::string> ticks;
    int fireTick;
    int16_t powerAfter;
  } cases[] = {
      {"an all-zero record", 1, 0, {}, false, {"1", "R1", "D1"}, -1, 0},
      {"a one-step press, before the stand sees it", 2, 60, {kB1}, true, {"", "1"}, 2, 240},
      {"cost above power: not even tracked", 1, 310, {kB1}, true, {"1", "", "1"}, -1, 0},
      {"no enemies: 300 + 5 pays 305", 1, 305, {kB1}, false, {"1"}, 1, 0},
      {"two steps in one tick", 1, 60, {kForward, kB1}, true, {"R1"}, 1, 240},
      {"the next step within 6 ticks", 1, 60, {kDown, kB1}, true, {"D", "", "", "", "", "", "1"}, 7, 240},
      {"the 7th tick is too late", 1, 60, {kDown, kB1}, true, {"D", "", "", "", "", "", "", "1"}, -1, 0},
      {"forward, released, forward", 3, 180, {kForward, kForwardOff, kForward, kB1}, true, {"R", "", "R1"}, 3, 120},
      {"forward never released", 3, 180, {kForward, kForwardOff, kForward, kB1}, true, {"R", "R", "R1"}, -1, 0},
      {"a direction with another held does not match", 4, 240, {kDown, kUp, kB2}, true, {"D", "UR", "2"}, -1, 0},
      {"down, up, button 2", 4, 240, {kDown, kUp, kB2}, true, {"D", "U", "2"}, 3, 60},
      {"eight steps", 1, 60, {kUp, kDown, kUp, kDown, kUp, kDown, kUp, kB1}, true,
       {"U", "D", "U", "D", "U", "D", "U", "1"}, 8, 240},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int slot = 1; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    Level().ReservedSlots = 0;
    for (int move = 1; move <= 6; ++move) SetMove(move, 0, {});
    SetMove(c.move, c.cost, c.steps);
    hero = &PutProbe();
    if (c.enemies) PutEnemy(50, 1000, 150);
    Game().EnemiesPresent = c.enemies ? 1 : 0;  // as the last tick's sprite loop found
    const int fired = FireTick(c.ticks);
    EXPECT_EQ(fired, c.fireTick);
    if (fired > 0) {
      EXPECT_EQ(hero->Phase, (c.move - 1) * 100);
      EXPECT_EQ(hero->Power, c.powerAfter);
      for (const TMoveProgress& progress : hero->MoveProgress) EXPECT_EQ(progress.Matched, 0);
    }
  }
}

TEST_F(HeroMovesTest, TheHeroFacesTheHeldSideRightWinningAndLosesProgressOutsideStandAndWalk) {
  SetMove(1, 0, {{9, 1}});
  SetMove(2, 0, {{4, 1}, {3, 1}, {9, 1}});
  hero = &PutProbe();
  hero->MirrorX = 0;
  EXPECT_EQ(FireTick({"L1"}), 1);
  EXPECT_EQ(hero->MirrorX, 1);
  hero->SetState(hsStand, 0);
  EXPECT_EQ(FireTick({"LR1"}), 1);
  EXPECT_EQ(hero->MirrorX, 0);

  // Progress made standing is lost in any other state.
  hero->SetState(hsStand, 0);
  SetMove(1, 0, {});
  FireTick({"D"});
  EXPECT_EQ(hero->MoveProgress[2].Matched, 1);
  hero->SetState(hsPickUp, 0);
  Tick();
  EXPECT_EQ(hero->State, hsPickUp);
  EXPECT_EQ(hero->MoveProgress[2].Matched, 0);
  EXPECT_EQ(hero->MoveProgress[2].Timer, 0);
}

}  // namespace
