// The joystick player's poll: a software joystick's buttons and stick reaching the player's
// button and direction states and the game's menu key flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_class_game.h"
#include "game/game_class_player.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "input_fixture.h"

namespace {

// Runs a virtual joystick through the player's poll and compares the outcome as short texts. SetUp
// maps game buttons 1 to 3 onto joystick buttons 3, 5 and 7, and Start publishes the fixture's
// input object in the global Input. Each Tick polls, records a Snapshot and then clears the
// one-tick flags, so a test changes the stick, ticks and looks at the last text.
class PlayerJoystickTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    GameSystem = &system;
    system.JoystickButtons[1] = 3;
    system.JoystickButtons[2] = 5;
    system.JoystickButtons[3] = 7;
    system.JoystickPlayer = 1;
    player().Init(1);
  }
  void TearDown() override {
    // The globals are borrowed pointers. Input must be reset before the base class deletes the
    // object it points to.
    Input = nullptr;
    GameSystem = nullptr;
    InputTest::TearDown();
  }
  void Start(bool withJoystick = true) {
    // Attaching comes first, because StartInput enumerates the joysticks present at that moment.
    if (withJoystick) stick = &AttachJoystick(2, 8, 0);
    StartInput();
    Input = input;
  }
  TPlayer& player() { return *game.Players[1]; }
  // One tick as the game runs it for the joystick player.
  void Tick() {
    // PollJoystick also refreshes the device, which is why no test here calls Update after moving
    // the stick.
    player().PollJoystick();
    // The snapshot has to be taken before the two clearing calls, which would wipe the pressed
    // states and menu flags.
    seen.push_back(Snapshot());
    player().ClearPressed();
    game.ClearJoystickMenuKeys();
  }
  // Held, pressed and directions of the player, then the menu flags, as one text.
  std::string Snapshot() {
    const TPlayer& p = player();
    std::string text;
    for (int b = 1; b <= 3; ++b) text += std::to_string(p.Held[b]);
    text += " ";
    for (int b = 1; b <= 3; ++b) text += std::to_string(p.Pressed[b]);
    text += " ";
    // Each flag takes one place, its letter or a dash, so button 1 newly pressed with the stick
    // left reads "100 100 L--- L---C".
    auto flag = [&text](bool on, char letter) { text += on ? letter : '-'; };
    flag(p.Left, 'L');
    flag(p.Right, 'R');
    flag(p.Up, 'U');
    flag(p.Down, 'D');
    text += " ";
    flag(game.KeyLeft, 'L');
    flag(game.KeyRight, 'R');
    flag(game.KeyUp, 'U');
    flag(game.KeyDown, 'D');
    flag(game.KeyConfirm, 'C');
    return text;
  }

  TSystem system;
  TGame game;
  platform::VirtualJoystick* stick = nullptr;
  std::vector<std::string> seen;
};

}  // namespace

TEST_F(PlayerJoystickTest, ButtonsReachHeldAndPressedOnce) {
  Start();
  struct Step {
    int button;  // joystick button changed before the tick (-1 none)
    bool down;
    const char* expected;
  };
  const Step steps[] = {
      {-1, false, "000 000 ---- -----"},
      {3, true, "100 100 ---- ----C"},   // game button 1 also confirms in the menus
      {-1, false, "100 000 ---- ----C"},  // held on: pressed only once
      {5, true, "110 010 ---- ----C"},
      {3, false, "010 000 ---- -----"},
      {3, true, "110 100 ---- ----C"},   // released in between: pressed again
      {7, true, "111 001 ---- ----C"},
      {0, true, "111 000 ---- ----C"},   // a button the game does not use
  };
  for (const auto& step : steps) {
    // A step of -1 changes nothing, so whatever was held stays held for another tick.
    if (step.button >= 0) stick->SetButton(step.button, step.down);
    Tick();
    EXPECT_EQ(seen.back(), step.expected) << "after button " << step.button;
  }
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(PlayerJoystickTest, StickReachesTheDirectionsAndMenuFlags) {
  Start();
  const struct {
    // The last row moves about 6000 / 32768 = 0.18 of the full way, less than the dead band of
    // 0.2, so no direction is set.
    int16_t x, y;
    const char* expected;
  } moves[] = {
      {-32768, 0, "000 000 L--- L----"},     {32767, 0, "000 000 -R-- -R---"},
      {0, -32768, "000 000 --U- --U--"},     {0, 32767, "000 000 ---D ---D-"},
      {-32768, -32768, "000 000 L-U- L-U--"}, {32767, -32768, "000 000 -RU- -RU--"},
      {-32768, 32767, "000 000 L--D L--D-"}, {32767, 32767, "000 000 -R-D -R-D-"},
      {-6000, 6000, "000 000 ---- -----"},   // inside the dead band
  };
  for (const auto& move : moves) {
    stick->SetAxis(0, move.x);
    stick->SetAxis(1, move.y);
    Tick();
    EXPECT_EQ(seen.back(), move.expected) << move.x << "," << move.y;
  }
}

TEST_F(PlayerJoystickTest, ControlOffClearsThePlayerButFeedsTheMenu) {
  Start();
  stick->SetButton(3, true);
  stick->SetAxis(0, -32768);
  Tick();
  EXPECT_EQ(seen.back(), "100 100 L--- L---C");
  // Button and stick stay held, so the player's states go to zero only because control is off,
  // while the menu flags are still filled.
  game.ControlEnabled = 0;
  Tick();
  EXPECT_EQ(seen.back(), "000 000 ---- L---C");
  EXPECT_EQ(player().Armed[1], 0);  // stays as it was
}

TEST_F(PlayerJoystickTest, FocusLossLetsEveryButtonGo) {
  Start();
  stick->SetButton(3, true);
  stick->SetAxis(1, 32767);
  Tick();
  EXPECT_EQ(seen.back(), "100 100 ---D ---DC");
  focused = false;
  Tick();
  EXPECT_EQ(seen.back(), "000 000 ---- -----");
  // Losing the focus counts as a release and arms the button again, so the same held button gives
  // a new press when the focus returns.
  EXPECT_EQ(player().Armed[1], 1);
  focused = true;
  Tick();
  EXPECT_EQ(seen.back(), "100 100 ---D ---DC");
}

TEST_F(PlayerJoystickTest, BadButtonCodeIsReportedOnceAndReadsUnpressed) {
  Start();
  // The poll reads the mapping on each tick, so a change after Start takes effect. The bad code
  // disables game button 2 alone; button 1 keeps working.
  system.JoystickButtons[2] = 99;
  stick->SetButton(3, true);
  // A direct query would report the code every time, but five polls must leave a single box and a
  // single console line.
  for (int tick = 0; tick < 5; ++tick) Tick();
  EXPECT_EQ(seen.back(), "100 000 ---- ----C");
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "ZEX_Input: Undefined joystick button index!");
  const auto lines = InputLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "  ERROR: ZEX_Input: Undefined joystick button index!"), 1);
}

TEST_F(PlayerJoystickTest, NoJoystickOrNoInputObjectGivesNoInput) {
  Start(false);
  // A negative code goes unreported here because no joystick is active to check it.
  system.JoystickButtons[3] = -5;
  // The states are set beforehand to show that the poll actively clears them, both without a
  // joystick and, further down, without an input object.
  player().Held[1] = 1;
  player().Left = 1;
  Tick();
  EXPECT_EQ(seen.back(), "000 000 ---- -----");
  Input = nullptr;
  player().Right = 1;
  Tick();
  EXPECT_EQ(seen.back(), "000 000 ---- -----");
  EXPECT_TRUE(boxes.Boxes.empty());
}
