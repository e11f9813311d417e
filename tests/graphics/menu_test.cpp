/*
 * Drives the menu tick by tick and checks what it does to the shared game state. A test typically
 * places the art system on a screen, raises key flags on the game object, calls DrawMenu once for
 * each tick, and reads back the menu fields, the recorded samples and the recorded drawing.
 * MenuCounter carries the timing: a screen takes input at 100, a switch pushes the counter past
 * 100, and the following screen then runs up to 100 again, except that the title waits at 99.
 * Samples, drawings and key flags pile up within a test, so loops and later steps clear them
 * before looking again.
 */
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "game/game_class_game.h"

namespace world_testing {
namespace {

class MenuTest : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    // AfterTheVideo overwrites this state with gsVideo, so that the return to gsMenu is really
    // EndVideo's work.
    Game().State = gsMenu;
  }
  // A screen waiting for input with an item marked.
  void At(uint8_t screen, int16_t item, int16_t count) {
    Art().MenuScreen = screen;
    // With the next screen equal to the current one, a different NextMenuScreen after a tick can
    // only come from that tick.
    Art().NextMenuScreen = screen;
    Art().MenuItem = item;
    Art().MenuItemCount = count;
    // 100 is the resting value at which keys are taken; a switch started in a tick shows as 101
    // right after it.
    Art().MenuCounter = 100;
  }
  // Ticks until the counter rests at 100 again (or at most n ticks).
  void Settle(int n = 40) {
    // The counter is tested before each tick, so a resting menu gets no tick at all. Running out
    // of ticks is not reported; the caller has to check where the menu ended.
    for (int i = 0; i < n && Art().MenuCounter != 100; ++i) Art().DrawMenu();
  }
  void ClearKeys() {
    TGame& g = Game();
    // These are the game's own flags. The players' Right and Pressed, which the hero screen reads,
    // stay as they are.
    g.KeyConfirm = g.KeyEscape = g.KeyUp = g.KeyDown = g.KeyLeft = g.KeyRight = 0;
  }
};

TEST_F(MenuTest, KeysOnTheScreensSwitchAsTheyShould) {
  enum Key { Confirm, Escape };
  struct Case {
    const char* what;
    uint8_t screen;
    int16_t item, count;
    Key key;
    uint8_t next;
    // The two are compared with different kinds of field: nextItem with NextMenuItem, which waits
    // for the switch, but nextCount with MenuItemCount, which already holds the new screen's count
    // after the first tick.
    int16_t nextItem, nextCount;
    int sample;
  };
  const Case cases[] = {
      {"main: start", 1, 1, 3, Confirm, 3, 1, 3, 73},
      {"main: options", 1, 2, 3, Confirm, 6, 1, 4, 73},
      {"main: quit", 1, 3, 3, Confirm, 2, 0, 1, 73},
      {"main: escape quits", 1, 2, 3, Escape, 2, 1, 1, 60},
      {"new game: back", 3, 3, 3, Confirm, 1, 1, 3, 73},
      {"new game: escape", 3, 2, 3, Escape, 1, 1, 3, 60},
      {"heroes: escape", 4, 1, 1, Escape, 1, 1, 3, 60},
      {"options: back", 6, 4, 4, Confirm, 1, 2, 3, 73},
      {"options: escape", 6, 1, 4, Escape, 1, 2, 3, 60},
  };
  for (const Case& c : cases) {
    ClearKeys();
    // Without this, back() below could find the sample of an earlier row and hide a missing sound.
    audio.samples.clear();
    At(c.screen, c.item, c.count);
    // Matters for the hero screen row: one player with an unconfirmed hero keeps the screen from
    // moving on to 5 by itself.
    Game().PlayerCount = 1;
    Game().Players[1]->HeroType = 1;
    Game().Players[1]->HeroConfirmed = 0;
    (c.key == Confirm ? Game().KeyConfirm : Game().KeyEscape) = 1;
    Art().DrawMenu();
    EXPECT_EQ(Art().MenuCounter, 101) << c.what;
    EXPECT_EQ(Art().NextMenuScreen, c.next) << c.what;
    EXPECT_EQ(Art().NextMenuItem, c.nextItem) << c.what;
    EXPECT_EQ(Art().MenuItemCount, c.nextCount) << c.what;
    // Calling back() on an empty vector is undefined, so this must be an ASSERT, which ends the
    // test.
    ASSERT_FALSE(audio.samples.empty()) << c.what;
    EXPECT_EQ(audio.samples.back(), c.sample) << c.what;
    EXPECT_EQ(Game().KeyConfirm, 0) << c.what;
  }
}

// The key stays raised over four ticks: 3 to 2, 2 to 1, then two ticks at the top that neither
// wrap nor sound, hence two samples for four ticks.
TEST_F(MenuTest, HeldUpWalksToTheFirstItemAndStops) {
  At(1, 3, 3);
  Game().KeyUp = 1;
  for (int i = 0; i < 4; ++i) Art().DrawMenu();
  EXPECT_EQ(Art().MenuItem, 1);
  EXPECT_EQ(std::count(audio.samples.begin(), audio.samples.end(), 59), 2);
  Game().KeyUp = 0;
  Game().KeyDown = 1;
  Art().DrawMenu();
  EXPECT_EQ(Art().MenuItem, 2);
}

// Confirm steps up and wraps (Lives 5 to 1, Difficulty 2 to 0, Continues 5 to 0), while left and
// right stop at the ends (Lives stays 5 on right and 1 on left).
TEST_F(MenuTest, OptionsStepTheirValues) {
  struct Case {
    int16_t item, before;
    bool confirm, left, right;
    int16_t after;
  };
  const Case cases[] = {
      {2, 5, true, false, false, 1}, {2, 5, false, false, true, 5}, {2, 1, false, true, false, 1},
      {1, 2, true, false, false, 0}, {1, 0, false, true, false, 0}, {1, 1, false, false, true, 2},
      {3, 5, true, false, false, 0}, {3, 0, false, false, true, 1}, {3, 3, false, true, false, 2},
  };
  for (const Case& c : cases) {
    ClearKeys();
    At(6, c.item, 4);
    // A reference to the chosen field lets the same name set the value before the tick and read
    // the result after it.
    int16_t& value = c.item == 1 ? Game().Difficulty : c.item == 2 ? Game().Lives : Game().Continues;
    value = c.before;
    Game().KeyConfirm = c.confirm;
    Game().KeyLeft = c.left;
    Game().KeyRight = c.right;
    Art().DrawMenu();
    EXPECT_EQ(value, c.after) << "item " << c.item << " from " << c.before;
    // Left and right are consumed by the tick, so one press is one step, unlike up and down, which
    // keep moving while held.
    EXPECT_EQ(Game().KeyLeft + Game().KeyRight, 0);
  }
}

TEST_F(MenuTest, OptionLabels) {
  At(6, 1, 4);
  Game().Lives = 4;
  Game().Continues = 0;
  // 7 has no name: the index is capped at 3, the empty string, so the label ends after the colon
  // and space. The check after the loop sees this last pass.
  for (int16_t difficulty : {0, 1, 2, 7}) {
    canvas.Drawn.clear();
    Game().Difficulty = difficulty;
    Art().DrawMenu();
    const std::vector<std::string> names = {"Easy", "Normal", "Hard", ""};
    EXPECT_EQ(canvas.Labels()[0], "Difficulty: " + names[std::min<int>(difficulty, 3)]);
  }
  EXPECT_EQ(canvas.Labels(), (std::vector<std::string>{"Difficulty: ", "Lives: 4", "Continues: 0", "Back"}));
}

TEST_F(MenuTest, TitleOpensTheMainMenuWithItsPlatesSliding) {
  At(0, 1, 1);
  Art().MenuCounter = 0;
  Level().TickCycle = 2;  // even: the idle count stands still
  Game().KeyEscape = 1;  // the title takes no escape
  // More ticks than the 99 needed to arrive, which shows that the title stops at 99 and waits.
  for (int i = 0; i < 120; ++i) Art().DrawMenu();
  EXPECT_EQ(Art().MenuScreen, 0);
  EXPECT_EQ(Art().MenuCounter, 99);
  Game().KeyEscape = 0;
  Game().KeyConfirm = 1;
  Art().DrawMenu();
  Game().KeyConfirm = 0;  // released while the plates come in: no effect
  // Starts at 1 because the confirming tick above already counts; the limit of 40 ends the loop if
  // the screen never changes.
  int ticks = 1;
  while (Art().MenuScreen == 0 && ticks < 40) {
    Art().DrawMenu();
    ++ticks;
  }
  EXPECT_EQ(Art().MenuScreen, 1);
  // No item is marked while the plates come in; the first one is marked once the counter has
  // settled.
  EXPECT_EQ(Art().MenuItem, 0);
  canvas.Drawn.clear();
  Art().DrawMenu();
  const TDrawn* plate = canvas.FindTile(3);
  ASSERT_NE(plate, nullptr);
  EXPECT_GT(plate->X, 160);  // still coming in from the right
  Settle();
  EXPECT_EQ(Art().MenuItem, 1);
  EXPECT_EQ(Art().MenuScreen, 1);
}

TEST_F(MenuTest, FromTheTitleTheMainMenuWalksDownToOptionsAndQuit) {
  dir.Write("data/intro.txt", "RCTTHE START\nED \n");
  for (const char* entry : {"end of the title video", "end of a story"}) {
    SCOPED_TRACE(entry);
    ClearKeys();
    audio.samples.clear();
    // Wrapped in a std::string because comparing two const char pointers would compare addresses,
    // not text.
    if (std::string(entry) == "end of a story") {
      Art().StartStory("intro", 0);
      Art().EndStory();
    } else {
      Art().AfterVideo = 1;
      Art().EndVideo();
    }
    ASSERT_EQ(Art().MenuScreen, 0);
    Game().KeyConfirm = 1;
    // The key is dropped after the first tick, so a single press has to carry the menu from the
    // title to the resting main menu.
    for (int i = 0; i < 60 && !(Art().MenuScreen == 1 && Art().MenuCounter == 100); ++i) {
      Art().DrawMenu();
      Game().KeyConfirm = 0;
    }
    ASSERT_EQ(Art().MenuScreen, 1);
    ASSERT_EQ(Art().MenuCounter, 100);
    EXPECT_EQ(Art().MenuItem, 1);
    Game().KeyDown = 1;  // held: one item a tick
    Art().DrawMenu();
    EXPECT_EQ(Art().MenuItem, 2);  // "Options"
    Art().DrawMenu();
    EXPECT_EQ(Art().MenuItem, 3);  // "Quit"
    Art().DrawMenu();
    EXPECT_EQ(Art().MenuItem, 3);
    EXPECT_EQ(std::count(audio.samples.begin(), audio.samples.end(), 59), 2);
    Game().KeyDown = 0;
    Game().KeyConfirm = 1;
    Art().DrawMenu();
    EXPECT_EQ(Art().NextMenuScreen, 2);  // the quit screen
  }
}

TEST_F(MenuTest, IdleTitleAndMainMenuMoveOn) {
  At(0, 1, 1);
  Art().MenuCounter = 99;
  Art().MenuIdle = 0;
  Level().TickCycle = 1;  // odd: every tick counts as idle
  // 79 idle ticks leave the title in place and the 80th makes it go.
  for (int i = 0; i < 79; ++i) Art().DrawMenu();
  EXPECT_EQ(Art().MenuCounter, 99);
  Art().DrawMenu();
  EXPECT_GT(Art().MenuCounter, 100);
  At(1, 1, 3);
  // One short of the main menu's limit: the next idle tick makes 100 and leads to screen 7.
  Art().MenuIdle = 99;
  Art().DrawMenu();
  EXPECT_EQ(Art().NextMenuScreen, 7);
}

TEST_F(MenuTest, HeroSelectionConfirmsFreeHeroesOnly) {
  At(3, 2, 3);
  Game().KeyConfirm = 1;
  Art().DrawMenu();
  EXPECT_EQ(Game().PlayerCount, 2);
  EXPECT_EQ(Game().Players[2]->HeroType, 2);
  ClearKeys();
  for (int i = 0; i < 40 && !(Art().MenuScreen == 4 && Art().MenuCounter == 100); ++i) Art().DrawMenu();
  ASSERT_EQ(Art().MenuScreen, 4);
  TPlayer& p1 = *Game().Players[1];
  TPlayer& p2 = *Game().Players[2];
  p1.Right = 1;
  Art().DrawMenu();
  EXPECT_EQ(p1.HeroType, 2);
  EXPECT_EQ(p1.Right, 0);
  // Both on hero 2, both press: player 1 takes it, player 2 waits.
  p1.Pressed[1] = 1;
  p2.Pressed[1] = 1;
  Art().DrawMenu();
  EXPECT_EQ(p1.HeroConfirmed, 1);
  EXPECT_EQ(p2.HeroConfirmed, 0);
  // Player 2 must let go and move off the taken hero before a new press can count.
  p2.Pressed[1] = 0;
  p2.Right = 1;
  canvas.Drawn.clear();
  Art().DrawMenu();
  const TDrawn* taken = canvas.FindLabel("P 1");
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->X, 160);
  EXPECT_NE(canvas.FindTile(7), nullptr);  // hero 2's picture once taken
  p2.Pressed[1] = 1;
  Art().DrawMenu();
  EXPECT_EQ(p2.HeroConfirmed, 1);
  EXPECT_EQ(Art().MenuCounter, 100);  // the switch comes on the tick after
  Art().DrawMenu();
  EXPECT_EQ(Art().NextMenuScreen, 5);
}

TEST_F(MenuTest, QuitScreenAsksTheProgramToEnd) {
  // The quit screen needs no key: its first tick at rest sets the request.
  At(2, 1, 1);
  Art().DrawMenu();
  EXPECT_EQ(GameSystem->QuitRequested, 1);
}

TEST_F(MenuTest, ItemStyles) {
  struct Case {
    int16_t marked, item;
    uint8_t style;
  };
  // Style 1 goes to the marked item and 2 to the others. A mark of 0 stands for item 1 and a mark
  // of -1 for item 3.
  for (const Case& c : {Case{0, 1, 1}, Case{0, 3, 2}, Case{-1, 3, 1}, Case{-1, 1, 2}, Case{2, 2, 1}, Case{2, 1, 2}}) {
    Art().MenuItem = c.marked;
    EXPECT_EQ(Art().GetItemStyle(c.item), c.style) << c.marked << " " << c.item;
  }
}

}  // namespace
}  // namespace world_testing

namespace world_testing {
namespace {

// The end of the title video (and a start-up at the menu) opens the title screen; the end of
// the outro video opens the outro story.
TEST_F(MenuTest, AfterTheVideo) {
  Game().State = gsVideo;
  // A key still down when the video ends must be cleared, or it would also confirm on the title.
  Game().KeyConfirm = 1;
  // Leftovers of an earlier menu visit, which the title's entry has to replace.
  Art().MenuScreen = 4;
  Art().MenuCounter = 100;
  Art().AfterVideo = 1;
  Art().EndVideo();
  EXPECT_EQ(Game().State, gsMenu);
  EXPECT_EQ(Art().MenuScreen, 0);
  EXPECT_EQ(Art().MenuCounter, 1);  // entering, one tick drawn
  EXPECT_EQ(Game().KeyConfirm, 0);
  ASSERT_NE(canvas.FindTile(1), nullptr);

  dir.Write("data/outro.txt", "RCTTHE END\nED \n");
  Game().State = gsVideo;
  Art().AfterVideo = 2;
  Art().EndVideo();
  EXPECT_EQ(Game().State, gsStory);
  EXPECT_EQ(Art().StoryMode, 1);
  EXPECT_EQ(Art().StoryLineCount, 2);
  Art().EndStory();
  EXPECT_EQ(Game().State, gsMenu);
  EXPECT_EQ(Art().MenuScreen, 0);
}

}  // namespace
}  // namespace world_testing
