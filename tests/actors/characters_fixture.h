// A scene for the tests of the three characters' own moves: one hero of a chosen type, steered
// through player 1's keys, and dummy enemies that never act on their own, so that every blow
// they take can be read off them tick by tick: the damage from their energy, a knockdown from
// the state the hit left, an accumulating blow from their damage total, and the blow's reach
// and height from the impact it makes.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor_fixture.h"

namespace characters_testing {

using actor_testing::HS;

// An enemy that stands where it is put and does nothing of its own: the hits it takes stay on
// it until the test reads them.
class TDummyEnemy : public TEnemy {
 public:
  static constexpr int16_t kKind = 101;
  TDummyEnemy() {
    EnemyType = etBeetle;
    HalfWidth = 25;
    HalfDepth = 5;
  }
  void Update() override {}
};

// One blow taken by a dummy: the tick, the damage, the impact's height above the floor (the
// blow's impactZ), knockdown, accumulating, and the reach the impact's place tells (the spark
// lies half way between the blow's reach and the enemy).
struct TBlow {
  int Tick;
  int Damage;
  int ImpactZ;
  bool Knockdown;
  bool Accumulates;
  int Reach;
  bool operator==(const TBlow&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TBlow& b) {
  return out << "{tick " << b.Tick << ", damage " << b.Damage << ", z " << b.ImpactZ << (b.Knockdown ? ", down" : "")
             << (b.Accumulates ? ", acc" : "") << ", reach " << b.Reach << "}";
}

class CharacterScene : public actor_testing::ActorScene {
 protected:
  static constexpr int16_t kFullEnergy = 1000;

  // A one-player game with a hero of the type at (x, y), facing right, and an even tick next
  // (the first character's gauge refills on odd ones).
  THero& StartHero(int16_t heroType, int16_t x = 100, int16_t y = 180) {
    for (int slot = 1; slot <= 128; ++slot) Level().Sprites[slot]->Remove();
    Level().ReservedSlots = 0;
    StartGame(1, {heroType, 0, 0});
    hero = &PutHero(x, y);
    Level().TickCycle = 1;
    TakeSamples();
    return *hero;
  }

  TDummyEnemy& PutDummy(int16_t slot, int16_t x, int16_t y) {
    Level().SpawnObject(slot, std::make_unique<TDummyEnemy>(), TDummyEnemy::kKind, x, y, 0, 0, 0);
    auto* dummy = Level().SpriteAs<TDummyEnemy>(slot);
    if (dummy == nullptr) throw std::runtime_error("no dummy placed");
    dummy->Energy = kFullEnergy;
    dummy->MaxEnergy = kFullEnergy;
    dummy->Score = 100;
    return *dummy;
  }

  // The hero's picture as an offset on its own sheet.
  int Pose() const { return hero->Frame - HS(hero->HeroType, 0); }

  // Keys for one tick: L R U D held for the tick, 1 2 3 pressed (and held for the tick).
  void HoldForTick(const std::string& keys) {
    held.clear();
    for (char c : keys) {
      switch (c) {
        case 'L': held.push_back(LeftKey()); break;
        case 'R': held.push_back(RightKey()); break;
        case 'U': held.push_back(UpKey()); break;
        case 'D': held.push_back(DownKey()); break;
        case '1': case '2': case '3': held.push_back(Button(c - '0')); break;
        default: break;
      }
    }
    for (uint16_t key : held) KeyDown(key);
  }
  void ReleaseHeld() {
    for (uint16_t key : held) KeyUp(key);
    held.clear();
  }

  // Runs `ticks` ticks: before tick t (from 1) presses what `keys` gives for it and calls
  // `before`; after it reads the blows every dummy took, then puts the dummies back as they
  // were (full energy, no damage total, standing, or still held) and clears the hit sparks.
  // Poses, states, heights, places and Busy are noted after every tick.
  struct TRun {
    std::map<int16_t, std::vector<TBlow>> Blows;  // by the dummy's slot
    std::vector<int> Poses;
    std::vector<int> States;
    std::vector<int> Zs;
    std::vector<int> Xs;
    std::vector<int> Busy;
    // The tick after which the hero first stood again (state 0), or -1.
    int StoodAt = -1;
  };
  TRun Run(int ticks, const std::map<int, std::string>& keys = {},
           const std::function<void(int)>& before = nullptr) {
    TRun run;
    for (int t = 1; t <= ticks; ++t) {
      const auto found = keys.find(t);
      if (found != keys.end()) HoldForTick(found->second);
      if (before) before(t);
      Tick();
      ReleaseHeld();
      for (TDummyEnemy* dummy : Dummies()) ReadBlow(*dummy, t, run);
      for (TImpact* impact : All<TImpact>()) {
        if (impact->ImpactKind == ikHitSpark) impact->Remove();
      }
      run.Poses.push_back(Pose());
      run.States.push_back(hero->State);
      run.Zs.push_back(hero->Z);
      run.Xs.push_back(hero->X);
      run.Busy.push_back(hero->Busy);
      if (run.StoodAt < 0 && hero->State == hsStand) run.StoodAt = t;
    }
    return run;
  }

  std::vector<TDummyEnemy*> Dummies() {
    std::vector<TDummyEnemy*> found;
    for (int slot = 1; slot <= 128; ++slot) {
      auto* dummy = Level().SpriteAs<TDummyEnemy>(slot);
      if (dummy != nullptr && dummy->Kind == TDummyEnemy::kKind) found.push_back(dummy);
    }
    return found;
  }

  THero* hero = nullptr;

 private:
  void ReadBlow(TDummyEnemy& dummy, int tick, TRun& run) {
    const int damage = kFullEnergy - dummy.Energy;
    if (damage != 0) {
      TBlow blow{tick, damage, -1, dummy.State == esHurt && dummy.StateTick == 101, dummy.DamageTotal != 0, -1};
      // The spark of this dummy's blow is the one nearest to it: it lies at x = (hero x +
      // reach forward + enemy x) div 2, which tells the reach.
      const TImpact* spark = nullptr;
      for (TImpact* impact : All<TImpact>()) {
        if (impact->ImpactKind != ikHitSpark) continue;
        if (spark == nullptr || std::abs(impact->X - dummy.X) < std::abs(spark->X - dummy.X)) spark = impact;
      }
      if (spark != nullptr) {
        blow.ImpactZ = spark->Z - 20;
        blow.Reach = std::abs(2 * spark->X - hero->X - dummy.X);
      }
      run.Blows[dummy.Slot].push_back(blow);
    }
    dummy.Energy = kFullEnergy;
    dummy.DamageTotal = 0;
    if (dummy.State != esHeld) dummy.SetState(esIdle, 0);
  }

  std::vector<uint16_t> held;
};

// Compares taken blows with expected ones. The reach is told by the spark and the hero's place
// at the end of the tick, to one unit (the spark's place is halved); a table gives -1 where the
// hero moves after its blow within the tick, or where the blow makes no spark.
inline void ExpectBlows(const std::vector<TBlow>& taken, const std::vector<TBlow>& expected) {
  ASSERT_EQ(taken.size(), expected.size()) << ::testing::PrintToString(taken);
  for (std::size_t i = 0; i < taken.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "blow " << i + 1 << " " << taken[i]);
    EXPECT_EQ(taken[i].Tick, expected[i].Tick);
    EXPECT_EQ(taken[i].Damage, expected[i].Damage);
    EXPECT_EQ(taken[i].ImpactZ, expected[i].ImpactZ);
    EXPECT_EQ(taken[i].Knockdown, expected[i].Knockdown);
    EXPECT_EQ(taken[i].Accumulates, expected[i].Accumulates);
    if (expected[i].Reach >= 0 && taken[i].Reach >= 0) {
      EXPECT_LE(std::abs(taken[i].Reach - expected[i].Reach), 1) << "reach " << taken[i].Reach;
    }
  }
}

}  // namespace characters_testing
