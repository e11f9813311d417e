// The overlays of the game states on the art system: how many ticks each takes, the hold and
// the keys that end it, the state each switches to, the level bonus paid out, and the go
// prompt's blinking and sound. No GL context: drawing is skipped, the counting is real.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game_class_game.h"
#include "game/level_fixture.h"
#include "graphics/game_artsystem.h"

namespace {

using level_testing::LevelFixture;

class OverlayTest : public LevelFixture {
 protected:
  TArtSystem& Art() { return *ArtSystem; }
  void Enter(uint8_t state) {
    Game().State = state;
    Game().StateTicks = 0;
  }
};

TEST_F(OverlayTest, BannersSlideInHoldAndSlideOutToTheirNextState) {
  const struct {
    const char* what;
    uint8_t state;
    std::function<void(TArtSystem&)> draw;
    int16_t menuItem;
    int ticksOut;  // ticks after the key at the hold
    uint8_t next;
  } cases[] = {
      {"pause", gsPaused, &TArtSystem::DrawPause, 0, 5, gsPlay},
      {"game over", gsGameOver, &TArtSystem::DrawGameOver, 0, 5, gsMenu},
      {"quit yes", gsQuitQuestion, &TArtSystem::DrawQuitDialog, 1, 5, gsMenu},
      {"quit no", gsQuitQuestion, &TArtSystem::DrawQuitDialog, 2, 5, gsPlay},
      {"message box", gsTextMessage, &TArtSystem::DrawMessageBox, 0, 6, gsPlay},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(c.state);
    Art().MenuItem = c.menuItem;
    std::vector<int16_t> counts;
    for (int i = 0; i < 8; ++i) {
      c.draw(Art());
      counts.push_back(Game().StateTicks);
    }
    EXPECT_EQ(counts, (std::vector<int16_t>{1, 2, 3, 4, 5, 5, 5, 5}));  // held until a key
    EXPECT_EQ(Game().State, c.state);
    Game().StateTicks = 100;  // the key, as the game's tick gives it
    int ticks = 0;
    while (Game().State == c.state && ticks < 50) {
      c.draw(Art());
      ++ticks;
    }
    EXPECT_EQ(ticks, c.ticksOut);
    EXPECT_EQ(Game().State, c.next);
  }
}

TEST_F(OverlayTest, GameOverAndAYesOpenTheMenuOnQuitWhileANoTouchesNothing) {
  for (const bool gameOver : {true, false}) {
    SCOPED_TRACE(gameOver ? "game over" : "quit yes");
    Enter(gameOver ? gsGameOver : gsQuitQuestion);
    Art().MenuItem = 1;
    Art().MenuScreen = 4;
    Game().ControlEnabled = 0;
    Game().StateTicks = 104;
    TakeCalls();
    gameOver ? Art().DrawGameOver() : Art().DrawQuitDialog();
    EXPECT_EQ(Game().State, gsMenu);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"LoadTileset 1 0"});
    EXPECT_EQ(Art().MenuScreen, 1);
    EXPECT_EQ(Art().MenuItem, -1);  // the main menu marks "Quit"
    EXPECT_EQ(Art().MenuCounter, 0);
    EXPECT_EQ(Art().NextMenuScreen, 1);
    EXPECT_EQ(Art().NextMenuItem, 3);
    EXPECT_EQ(Art().MenuItemCount, 3);
    EXPECT_EQ(Game().ControlEnabled, 1);
  }

  Enter(gsQuitQuestion);
  Art().MenuItem = 2;
  Art().MenuScreen = 4;
  Art().MenuCounter = 50;
  Game().ControlEnabled = 0;
  Game().StateTicks = 104;
  TakeCalls();
  Art().DrawQuitDialog();
  EXPECT_EQ(Game().State, gsPlay);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(Art().MenuScreen, 4);
  EXPECT_EQ(Art().MenuCounter, 50);
  EXPECT_EQ(Game().ControlEnabled, 0);
}

TEST_F(OverlayTest, TheTitleCardRunsItsCourseOrSkipsToItsEnd) {
  for (const int confirmAt : {0, 5, 40, 69}) {
    SCOPED_TRACE(confirmAt);
    Enter(gsLevelTitle);
    int ticks = 0;
    while (Game().State == gsLevelTitle && ticks < 200) {
      Art().DrawLevelTitle();
      ++ticks;
      if (Game().StateTicks == confirmAt) Game().StateTicks = 70;  // confirm, as the game's tick does
    }
    EXPECT_EQ(Game().State, gsPlay);
    EXPECT_EQ(ticks, confirmAt == 0 ? 76 : confirmAt + 6);
  }
}

TEST_F(OverlayTest, TheCompletedScreenPaysTheBonusOutInTenSteps) {
  Game().NewGame(1, 3, {1, 2, 3});
  Player(2).HeroType = -1;  // left the game: gains nothing
  Player(1).Score = 100;
  Player(3).Score = 0;
  Enter(gsLevelCompleted);
  Game().LevelBonus = 3000;
  for (int i = 0; i < 120; ++i) {
    Game().StateTicks = static_cast<int16_t>(Game().StateTicks + 1);  // as the game's tick does
    Art().DrawLevelCompleted();
    if (Game().StateTicks == 70) {
      EXPECT_EQ(Game().LevelBonus, 3000);
    }
    if (Game().StateTicks == 75) {
      EXPECT_EQ(Game().LevelBonus, 500);
    }
  }
  EXPECT_EQ(Game().LevelBonus, -2000);  // the payout does not stop at zero
  EXPECT_EQ(Player(1).Score, 5100);
  EXPECT_EQ(Player(2).Score, 0);
  EXPECT_EQ(Player(3).Score, 5000);
  EXPECT_EQ(Game().StateTicks, 105);
  EXPECT_EQ(Game().State, gsLevelCompleted);  // only confirm leaves
}

TEST_F(OverlayTest, TheGoPromptBlinksSoundsAndEnds) {
  GameSystem->SoundOn = 1;
  const struct {
    int16_t kind;
    std::vector<int> soundAt;  // t values that play sample 9
  } cases[] = {{gmGoRight, {29, 23, 17, 11, 5}}, {gmGoLeft, {29, 23, 17, 11, 5}}, {gmReady, {}}, {7, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Art().ShowGoMessage(c.kind);
    EXPECT_EQ(Art().GoTimer, 30);
    std::vector<int> soundAt;
    int calls = 0;
    while (Art().GoKind != gmNone && calls < 100) {
      audio.samples.clear();
      Art().DrawGoMessage();
      ++calls;
      if (!audio.samples.empty()) {
        EXPECT_EQ(audio.samples, std::vector<int>{9});
        soundAt.push_back(Art().GoTimer);
      }
    }
    EXPECT_EQ(calls, 30);
    EXPECT_EQ(soundAt, c.soundAt);
  }
}

// The whole path through the game's tick: a message from the script's file, confirmed at the
// hold, closes six ticks later.
TEST_F(OverlayTest, AMessageIsShownUntilConfirmedThroughTheGameTick) {
  SetGameScreens(nullptr);
  dir.Write("data/message.txt", "[HI]\r\n/NOCHAR\r\nRadio\r\nline one\r\n[]\r\n");
  Game().ShowTextMessage("HI", 0, 0);
  ASSERT_EQ(Game().State, gsTextMessage);
  EXPECT_EQ(Art().MessageTitle.str(), "Radio");
  int ticks = 0;
  while (Game().State == gsTextMessage && ticks < 100) {
    Game().KeyConfirm = Game().StateTicks == 5 && ticks > 10;
    Game().Tick();
    ++ticks;
  }
  EXPECT_EQ(Game().State, gsPlay);
  EXPECT_EQ(ticks, 12 + 6);  // the key counts from the twelfth tick, then six out
}

}  // namespace
