/*
 * Sets up heroes, players, enemies and level state, calls DrawHud and checks what it left on a
 * recording canvas and in the game objects. DrawHud does more than draw: it also runs down the
 * score, target and combo timers, so one call stands for one tick and the number of calls matters.
 * The canvas keeps earlier drawings, so tests that look at a later tick alone clear it first.
 */
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "game/game_class_game.h"

namespace world_testing {
namespace {

constexpr int16_t kBase = 400;  // first tile of the system sheet in these tests

class StatusTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    // Bar() looks tiles up relative to this base, so both must use the same value.
    Art().SheetBase[1] = kBase;
    Art().GoKind = -1;
    Art().BossSprite = -1;
    Game().State = gsPlay;
  }
  // Puts the hero in the slot numbered like its player. MaxEnergy is fixed at 100, so the energy
  // argument reads as a percentage of the bar.
  THero& Player(int player, int16_t heroType, int16_t energy = 50) {
    THero& hero = PutHero(static_cast<int16_t>(player), player, heroType);
    hero.MaxEnergy = 100;
    hero.Energy = energy;
    return hero;
  }
  // Null when the tile was not drawn, which the tests use to prove a bar is absent.
  const TDrawn* Bar(int offset) { return canvas.FindTile(kBase + offset); }
};

TEST_F(StatusTest, PanelsSitByThePlayerCount) {
  struct Case {
    int16_t players;
    std::vector<double> xs;
  };
  for (const Case& c : std::vector<Case>{{1, {-150}}, {2, {-150, 10}}, {3, {-155, -50, 55}}}) {
    canvas.Drawn.clear();
    Game().PlayerCount = c.players;
    for (int p = 1; p <= c.players; ++p) Player(p, static_cast<int16_t>(p));
    Art().DrawHud();
    std::vector<double> xs;
    for (const TDrawn& d : canvas.Drawn) {
      // Tile 140 also fills the target and boss bars, so the height is needed to pick out the
      // players' energy bars.
      if (d.Tile == kBase + 140 && d.Y == -110) xs.push_back(d.X);
    }
    EXPECT_EQ(xs, c.xs) << c.players << " players";
  }
}

TEST_F(StatusTest, BarsShowTheHerosValues) {
  Game().PlayerCount = 1;
  THero& hero = Player(1, 1, 25);
  hero.Gauge = 50;
  hero.Power = 350;
  Art().DrawHud();
  ASSERT_NE(Bar(139), nullptr);
  EXPECT_DOUBLE_EQ(Bar(139)->Alpha, 0.7);
  EXPECT_DOUBLE_EQ(Bar(140)->StretchX, 0.25);
  EXPECT_DOUBLE_EQ(Bar(142)->StretchX, 0.5);
  EXPECT_EQ(Bar(142)->X, -130);
  // The excess is cut in the hero itself, not just in the picture: 350 becomes 300, which fills
  // the bar to 1.
  EXPECT_EQ(hero.Power, 300);
  EXPECT_DOUBLE_EQ(Bar(144)->StretchX, 1);
  EXPECT_EQ(Bar(141), nullptr);  // no weapon, no target
}

TEST_F(StatusTest, LowGaugeByHeroType) {
  struct Case {
    int16_t heroType, gauge;
    int tile;
  };
  Game().PlayerCount = 1;
  // The low tile 143 replaces 142 below a limit that depends on the hero type: 48 for type 1, 30
  // for type 2. Type 3 keeps 142 even at 0.
  for (const Case& c : {Case{1, 47, 143}, Case{1, 48, 142}, Case{2, 29, 143}, Case{2, 30, 142}, Case{3, 0, 142}}) {
    canvas.Drawn.clear();
    Player(1, c.heroType).Gauge = c.gauge;
    Art().DrawHud();
    EXPECT_NE(Bar(c.tile - 0), nullptr) << c.heroType << " " << c.gauge;
    EXPECT_EQ(Bar(c.tile == 143 ? 142 : 143), nullptr) << c.heroType << " " << c.gauge;
  }
}

TEST_F(StatusTest, TargetBarCountsDownAndWeaponBarWaits) {
  Game().PlayerCount = 1;
  THero& hero = Player(1, 1);
  hero.Weapon = 1;
  hero.Ammo = 1;
  PutEnemy(20, 30, 60);
  TPlayer& player = *Game().Players[1];
  player.TargetSlot = 20;
  player.TargetTimer = 2;
  Art().DrawHud();
  ASSERT_NE(Bar(145), nullptr);
  // Found by position because the energy bar uses the same tile 140. The enemy's 30 of 60 gives
  // 0.5, scaled by 0.8 for the smaller plate.
  EXPECT_DOUBLE_EQ(canvas.Drawn[4].StretchX, 0.5 * 0.8);  // plate, energy, gauge, small plate, target
  EXPECT_EQ(canvas.Drawn[4].Tile, kBase + 140);
  EXPECT_EQ(Bar(141), nullptr);
  // The timer of 2 is used up by this second call, which releases the slot.
  Art().DrawHud();
  EXPECT_EQ(player.TargetSlot, 0);
  canvas.Drawn.clear();
  Art().DrawHud();
  EXPECT_NE(Bar(141), nullptr);  // the weapon's bar once the target is gone
}

TEST_F(StatusTest, TargetSlotOfAnotherKindIsClearedAtOnce) {
  Game().PlayerCount = 1;
  Player(1, 1);
  Put(20, 5001, 0, 0);
  Game().Players[1]->TargetSlot = 20;
  Art().DrawHud();
  EXPECT_EQ(Game().Players[1]->TargetSlot, 0);
  EXPECT_EQ(Bar(145), nullptr);
}

// 150 of 100 is held at 1, and a maximum of 0 gives an empty bar instead of a division by zero.
TEST_F(StatusTest, BarsBeyondFullOrWithoutMaximumStayWithinThePlate) {
  Game().PlayerCount = 1;
  THero& hero = Player(1, 1, 150);
  Art().DrawHud();
  EXPECT_DOUBLE_EQ(Bar(140)->StretchX, 1);
  canvas.Drawn.clear();
  hero.MaxEnergy = 0;
  Art().DrawHud();
  EXPECT_DOUBLE_EQ(Bar(140)->StretchX, 0);
}

TEST_F(StatusTest, ScoreOrLives) {
  Game().PlayerCount = 1;
  THero& hero = Player(1, 1);
  TPlayer& player = *Game().Players[1];
  player.Score = 1234;
  player.ScorePopup = 250;
  player.ScoreTimer = 2;
  player.Lives = 3;
  Art().DrawHud();
  EXPECT_EQ(canvas.Labels(), (std::vector<std::string>{"+ 250", "1234"}));
  EXPECT_EQ(player.ScoreTimer, 1);
  EXPECT_EQ(Bar(140), nullptr);
  // A score gain while the level is completed shows the lives.
  canvas.Drawn.clear();
  // ScoreTimer is still 1 here, so the level state must win over a running score display.
  Game().State = gsLevelCompleted;
  Art().DrawHud();
  EXPECT_EQ(canvas.Labels(), (std::vector<std::string>{"Lives:", "3"}));
  EXPECT_EQ(player.ScoreTimer, 0);
  // A hero in its respawn drop shows the lives too.
  canvas.Drawn.clear();
  Game().State = gsPlay;
  // The timer has reached 0, so the lives can come only from hero state 11.
  hero.State = 11;
  Art().DrawHud();
  EXPECT_EQ(canvas.Labels(), (std::vector<std::string>{"Lives:", "3"}));
}

TEST_F(StatusTest, ContinueCountdown) {
  struct Case {
    int16_t phase;
    int32_t cycle;
    std::vector<std::string> labels;
  };
  Game().PlayerCount = 1;
  Game().ContinuesLeft = 2;
  // The number is 10 - phase / 20 in whole steps: 19 gives 10, 20 gives 9, 199 gives 1. At 200 it
  // would be 0 and is left out. Cycle 4 hides it at phase 100, the off part of the blink.
  for (const Case& c : std::vector<Case>{{1, 1, {"Continue?", "2", "10"}},
                                         {19, 3, {"Continue?", "2", "10"}},
                                         {20, 1, {"Continue?", "2", "9"}},
                                         {199, 2, {"Continue?", "2", "1"}},
                                         {100, 4, {"Continue?", "2"}},
                                         {200, 1, {"Continue?", "2"}},
                                         {221, 1, {"Game Over"}}}) {
    canvas.Drawn.clear();
    THero& hero = Player(1, 1, 0);
    hero.State = 14;
    hero.Phase = c.phase;
    Level().TickCycle = c.cycle;
    Art().DrawHud();
    EXPECT_EQ(canvas.Labels(), c.labels) << "phase " << c.phase << " cycle " << c.cycle;
  }
}

TEST_F(StatusTest, ComboEndsWhenItsTimerRunsOut) {
  Game().PlayerCount = 1;
  Player(1, 1);
  TPlayer& player = *Game().Players[1];
  // The first call leaves 1 and keeps the kills; the second reaches 0 and clears them.
  player.ComboTimer = 2;
  player.ComboKills = 4;
  Art().DrawHud();
  EXPECT_EQ(player.ComboKills, 4);
  Art().DrawHud();
  EXPECT_EQ(player.ComboKills, 0);
}

TEST_F(StatusTest, EscapeHintBlinks) {
  Game().PlayerCount = 0;
  Level().Attributes.EscapeEvent = "skip";
  Level().TickCycle = 4;
  Art().DrawHud();
  ASSERT_NE(canvas.FindLabel("ESC to skip"), nullptr);
  canvas.Drawn.clear();
  Level().TickCycle = 5;
  Art().DrawHud();
  EXPECT_EQ(canvas.FindLabel("ESC to skip"), nullptr);
}

TEST_F(StatusTest, BossBarFollowsItsEnemy) {
  Game().PlayerCount = 0;
  TEnemy& boss = PutEnemy(30, 50, 200);
  Art().SetBossBar(30, 100, "A boss with a name longer than the bar holds");
  EXPECT_EQ(Art().BossName.str().size(), 24u);
  Art().DrawHud();
  ASSERT_NE(Bar(146), nullptr);
  EXPECT_EQ(Bar(146)->X, -151);
  const TDrawn* bar = Bar(140);
  ASSERT_NE(bar, nullptr);
  // The fill is 50 of the 100 given to SetBossBar; the 200 given to PutEnemy plays no part.
  EXPECT_DOUBLE_EQ(bar->StretchX, 0.5 * 2.97);
  EXPECT_DOUBLE_EQ(bar->StretchY, 0.95);
  EXPECT_EQ(canvas.Drawn.back().What, "small");
  // The slot taken over by a shot ends the bar at once.
  Level().SpawnObject(30, std::make_unique<TSprite>(), 5001, 0, 0, 0, 0, 0);
  canvas.Drawn.clear();
  Art().DrawHud();
  EXPECT_EQ(Art().BossSprite, -1);
  EXPECT_TRUE(canvas.Drawn.empty());
  (void)boss;
}

}  // namespace
}  // namespace world_testing
