// The attacks that only "Normal" and "Hard" allow, and those that look gated but are not: one
// row per attack, each a scene that reaches the attack's decision, run at every difficulty.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "boss_fixture.h"

namespace boss_testing {
namespace {

class DifficultyGates : public BossFixture {
 public:
  // For the scenes of the table.
  using BossFixture::PutBoss;
  using BossFixture::PutHero;

 protected:
  struct Gate {
    std::string name;
    bool gated;  // false: the attack comes at every difficulty
    // Sets the scene up at the difficulty (scripting its draws) and returns the check, run
    // after one tick, of whether the attack began.
    std::function<std::function<bool()>(DifficultyGates&, int16_t difficulty)> scene;
  };

  void RunGates(const std::vector<Gate>& gates) {
    for (const Gate& gate : gates) {
      for (int16_t difficulty = 0; difficulty <= 2; ++difficulty) {
        SCOPED_TRACE(gate.name + " at difficulty " + std::to_string(difficulty));
        ClearSlots();
        Game().Difficulty = difficulty;
        const std::function<bool()> began = gate.scene(*this, difficulty);
        Tick();
        EXPECT_EQ(began(), !gate.gated || difficulty > 0);
        EXPECT_EQ(QueuedRandomCount(), 0) << "draws left unused";
        EXPECT_STREQ(ScriptedRandomError(), "");
        ClearQueuedRandom();
      }
    }
  }
};

TEST_F(DifficultyGates, OnlyNormalAndHardAllowTheGatedAttacks) {
  const std::vector<Gate> gates = {
      {"warrior leaps from its idle decision", true,
       [](DifficultyGates& f, int16_t) -> std::function<bool()> {
         f.PutHero(260, 150);  // beyond its reach
         auto& boss = f.PutBoss<TBAlienWarrior>(20, 100, 150);
         boss.SetState(esIdle, 17);
         QueuePickTarget();
         QueueRandom(3, 2);  // no approach
         QueueRandom(4, 0);
         return [&boss] { return boss.State == esLeap; };
       }},
      {"warrior leaps at once while untouchable after getting up", true,
       [](DifficultyGates& f, int16_t) -> std::function<bool()> {
         f.PutHero(260, 150);
         auto& boss = f.PutBoss<TBAlienWarrior>(20, 100, 150);
         boss.SetState(esIdle, 17);
         boss.InvulnerableTicks = 5;
         QueuePickTarget();
         QueueRandom(3, 2);
         QueueRandom(4, 3);  // not the 1 in 4: the timer decides
         return [&boss] { return boss.State == esLeap; };
       }},
      {"scythe alien spins after getting up", true,
       [](DifficultyGates& f, int16_t) -> std::function<bool()> {
         f.PutHero(200, 150);  // within 125
         auto& boss = f.PutBoss<TBScytheAlien>(20, 100, 150);
         boss.SetState(esHurt, 122);
         return [&boss] { return boss.State == esSpecialAttack && boss.InvulnerableTicks == 30; };
       }},
      {"scythe alien spins after getting up on a draw", true,
       [](DifficultyGates& f, int16_t difficulty) -> std::function<bool()> {
         f.PutHero(300, 60);  // nobody near
         auto& boss = f.PutBoss<TBScytheAlien>(20, 100, 150);
         boss.SetState(esHurt, 122);
         if (difficulty > 0) QueueRandom(2, 0);
         return [&boss] { return boss.State == esSpecialAttack; };
       }},
      {"scythe alien spins from its idle state", false,
       [](DifficultyGates& f, int16_t) -> std::function<bool()> {
         f.PutHero(150, 150);  // in reach
         auto& boss = f.PutBoss<TBScytheAlien>(20, 100, 150);
         boss.SetState(esIdle, 3);
         QueueRandom(4, 3);
         return [&boss] { return boss.State == esSpecialAttack; };
       }},
      {"mech sweeps its gun across a hero", true,
       [](DifficultyGates& f, int16_t) -> std::function<bool()> {
         f.PutHero(250, 150);  // beyond its reach, within 300
         auto& boss = f.PutBoss<TBMech>(20, 100, 150);
         boss.SetState(esIdle, 14);
         QueuePickTarget();
         QueueRandom(3, 1);  // no walk
         QueueRandom(6, 0);  // the sweep
         QueueRandom(6, 1);  // no grenades
         QueueRandom(3, 1);  // no marine
         return [&boss] { return boss.State == esBossShoot && boss.StateTick == 0; };
       }},
      {"mech lobs grenades", false,
       [](DifficultyGates& f, int16_t) -> std::function<bool()> {
         f.PutHero(250, 150);
         auto& boss = f.PutBoss<TBMech>(20, 100, 150);
         boss.SetState(esIdle, 14);
         QueuePickTarget();
         QueueRandom(3, 1);
         QueueRandom(6, 1);
         QueueRandom(6, 0);  // grenades
         QueueRandom(3, 1);
         return [&boss] { return boss.State == esBossShoot && boss.StateTick == 100; };
       }},
      {"spider spits its web from its idle state", true,
       [](DifficultyGates& f, int16_t) -> std::function<bool()> {
         f.PutHero(260, 150);  // beyond its reach, within 200 x 6
         auto& boss = f.PutBoss<TBSpider>(20, 100, 150);
         boss.SetState(esIdle, 14);
         QueuePickTarget();
         QueueRandom(2, 1);  // no approach
         QueueRandom(2, 0);  // the web
         QueueRandom(4, 1);  // no climb
         return [&boss] { return boss.State == esWebHold; };
       }},
      {"spider spits its web from its walk", false,
       [](DifficultyGates& f, int16_t) -> std::function<bool()> {
         f.PutHero(240, 150);  // in reach after its step
         auto& boss = f.PutBoss<TBSpider>(20, 100, 150);
         boss.SetState(esWalk, 0);
         boss.TargetX = 300;
         boss.TargetY = 150;
         QueueRandom(2, 1);  // the web rather than a bite
         return [&boss] { return boss.State == esWebHold; };
       }},
      {"MadDog2 pounds the ground from its idle decision", true,
       [](DifficultyGates& f, int16_t) -> std::function<bool()> {
         f.PutHero(160, 170);  // within 80 x 25, out of reach in depth
         auto& boss = f.PutBoss<TBMadDog2>(20, 100, 150);
         boss.SetState(esIdle, 14);
         QueuePickTarget();
         QueueRandom(2, 1);  // no approach
         QueueRandom(3, 1);  // no tackle
         QueueRandom(5, 1);  // no barrage
         return [&boss] { return boss.State == esSpecialAttack; };
       }},
      {"MadDog2 pounds the ground after getting up", false,
       [](DifficultyGates& f, int16_t) -> std::function<bool()> {
         f.PutHero(160, 170);
         auto& boss = f.PutBoss<TBMadDog2>(20, 100, 150);
         boss.SetState(esHurt, 153);
         QueueRandom(5, 0);  // the idle start tick
         QueuePickTarget();
         QueueRandom(2, 1);  // no barrage
         return [&boss] { return boss.State == esSpecialAttack && boss.InvulnerableTicks == 35; };
       }},
      {"MadDog2 calls a barrage from its idle decision", false,
       [](DifficultyGates& f, int16_t) -> std::function<bool()> {
         f.PutHero(260, 150);  // beyond its reach
         auto& boss = f.PutBoss<TBMadDog2>(20, 100, 150);
         boss.SetState(esIdle, 14);
         QueuePickTarget();
         QueueRandom(2, 1);
         QueueRandom(3, 1);
         QueueRandom(5, 0);  // the barrage
         return [&boss] { return boss.State == esBarrage; };
       }},
      {"MadDog2 calls a barrage after getting up", true,
       [](DifficultyGates& f, int16_t) -> std::function<bool()> {
         f.PutHero(260, 150);
         auto& boss = f.PutBoss<TBMadDog2>(20, 100, 150);
         boss.SetState(esHurt, 153);
         QueueRandom(5, 0);
         QueuePickTarget();
         QueueRandom(2, 0);  // the barrage, where the difficulty allows it
         return [&boss] { return boss.State == esBarrage && boss.InvulnerableTicks == 35; };
       }},
  };
  RunGates(gates);
}

}  // namespace
}  // namespace boss_testing
