// Start-up lines of the input module, the device layer and joystick reading through the
// machine's input system, with software joysticks standing in for real ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/zex_timer.h"
#include "input_fixture.h"

// Starts the input module and checks its console lines, message boxes and button answers.
// Joysticks must be attached before StartInput, because the start is what enumerates them. After
// that a test either moves a virtual stick and calls Update to poll it, or writes straight into
// the device buffers (State, Keys) and queries without Update, since a poll would refill those
// buffers. Errors are observed in two places, the lines of console.txt and the recorded boxes.
TEST_F(InputTest, StartWithoutJoystick) {
  StartInput();
  const std::vector<std::string> expected = {
      kSeparator, "Initializing Module: ZEX Input", " ", "ZEX Input: Keyboard initialized!",
      "ZEX Input: Joystick Devices found: 0", kSeparator, " ",
  };
  EXPECT_EQ(InputLines(), expected);
  EXPECT_TRUE(input->UseKeyboard);
  EXPECT_FALSE(input->UseMouse);
  EXPECT_TRUE(input->UseJoystick);
  // JoystickHigh is the highest index in use, not a count, so no joystick gives -1. UseJoystick
  // still stays true, as it tells that joystick input was requested and the input system started.
  EXPECT_EQ(input->JoystickHigh, -1);
  EXPECT_EQ(input->Form, nullptr);
  EXPECT_FALSE(input->ParentIs<ZEXObject>());
  input->Update();
  // Code 40 is undefined, yet no box follows: an inactive joystick answers false before it looks
  // at the code.
  for (int32_t code = 0; code <= 40; ++code) EXPECT_FALSE(input->Joystick0()->Button(code)) << code;
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(InputTest, StartWithJoysticksAndMouse) {
  AttachJoystick();
  AttachJoystick();
  StartInput(true);
  const std::vector<std::string> expected = {
      kSeparator,
      "Initializing Module: ZEX Input",
      " ",
      "ZEX Input: Keyboard initialized!",
      "ZEX Input: Mouse initialized!",
      "ZEX Input: Joystick Devices found: 2",
      "ZEX Input: Joystick ID:0 initialized!",
      "ZEX Input: Joystick ID:1 initialized!",
      kSeparator,
      " ",
  };
  EXPECT_EQ(InputLines(), expected);
  EXPECT_TRUE(input->Joysticks[1]->Active);
  EXPECT_FALSE(input->Joysticks[2]->Active);
  // Slot i of Joysticks and slot i of JoyDevices belong together; a slot beyond the joysticks
  // found stays inactive with a null device.
  EXPECT_EQ(input->Joysticks[1]->Device, JoyDevices[1]);
  EXPECT_EQ(JoyDevices[2], nullptr);
}

TEST_F(InputTest, AtMostFourJoysticksAreTaken) {
  for (int i = 0; i < 5; ++i) AttachJoystick();
  StartInput();
  // Five are attached and indices 0 to 3 are taken, so the highest index is 3 while the console
  // line counts 4.
  EXPECT_EQ(input->JoystickHigh, 3);
  for (auto* joy : JoyDevices) ASSERT_NE(joy, nullptr);
  EXPECT_EQ(InputLines()[4], "ZEX Input: Joystick Devices found: 4");
  // A second enumeration keeps the device objects it has.
  TDIJoy* first = JoyDevices[0];
  EXPECT_EQ(EnumJoysticks(), 4);
  EXPECT_EQ(JoyDevices[0], first);
}

TEST_F(InputTest, StartWithoutInputSystem) {
  // The factory must be replaced before StartInput, because Init asks it for the input system.
  // TearDown puts the default back.
  platform::SetInputSystemFactory([](std::string*) { return std::shared_ptr<platform::InputSystem>(); });
  AttachJoystick();
  StartInput();
  const std::vector<std::string> expected = {
      kSeparator, "Initializing Module: ZEX Input", " ", "  ERROR: ZEX_Input: Could not initialize Direct Input!",
      kSeparator, " ",
  };
  EXPECT_EQ(InputLines(), expected);
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "ZEX_Input: Could not initialize Direct Input!");
  // Keyboard and joystick were requested, but the failed start switches every device off. The
  // calls below then find nothing to poll or to check and add no second box.
  EXPECT_FALSE(input->UseKeyboard || input->UseMouse || input->UseJoystick);
  input->Update();
  EXPECT_FALSE(input->Joystick0()->Button(0));
  EXPECT_FALSE(input->Joystick0()->Button(40));
  EXPECT_EQ(boxes.Boxes.size(), 1u);
}

TEST_F(InputTest, JoystickButtonsAndStickThroughTheDevice) {
  platform::VirtualJoystick& stick = AttachJoystick(2, 12, 1);
  StartInput();
  ZIJoystick& joy = *input->Joystick0();
  // The object list holds 2 axes, 1 hat and 12 buttons, 15 entries in all.
  EXPECT_EQ(JoyDevices[0]->Objects.size(), 2u + 1u + 12u);

  stick.SetButton(11, true);
  stick.SetAxis(0, -32768);  // full left
  stick.SetAxis(1, 32767);   // full down
  // Changes to the virtual stick become visible only through Update, which copies them into the
  // device state. The signed -32768 arrives there as raw 0, which reads as -1.0.
  input->Update();
  EXPECT_TRUE(joy.Button(11));
  EXPECT_FALSE(joy.Button(10));
  EXPECT_TRUE(joy.Button(jcLeft));
  EXPECT_TRUE(joy.Button(jcDown));
  EXPECT_TRUE(joy.Button(jcDownLeft));
  EXPECT_FLOAT_EQ(joy.AxisX(), -1.0f);

  // Without the input focus the joystick reads as let go, and again once the focus is back.
  focused = false;
  input->Update();
  EXPECT_FALSE(joy.Button(11));
  EXPECT_FALSE(joy.Button(jcLeft));
  EXPECT_EQ(joy.AxisY(), 0.0f);
  focused = true;
  input->Update();
  EXPECT_TRUE(joy.Button(11));

  // A joystick pulled out reads as let go.
  joysticks.clear();
  // Clearing the vector destroyed the virtual joystick, so the reference stick dangles from here
  // on and must not be used again.
  input->Update();
  EXPECT_FALSE(joy.Button(11));
  EXPECT_FALSE(joy.Button(jcDownLeft));
}

TEST_F(InputTest, AxisDeadZoneAndDirections) {
  AttachJoystick();
  StartInput();
  ZIJoystick& joy = *input->Joystick0();
  TDIJoy& device = *JoyDevices[0];
  // Raw values straight into the state buffer: the axis arithmetic alone.
  const struct {
    int32_t x;
    // The values follow x / 32767 - 1, with a dead band of 0.2 cut out and the rest divided by
    // 0.8. For 10000 that is -0.6948, then -0.4948, then -0.6185. The top value 65535 ends
    // slightly above 1 because the divisor is 32767.
    float axis;
    // A direction counts from an axis value of about 0.25, measured after the dead band: 19660
    // gives -0.250008 and is left, 19661 gives -0.249969 and is not.
    bool left, right;
  } cases[] = {
      {0, -1.0f, true, false},
      {10000, -0.618518651f, true, false},
      {19660, -0.250007629f, true, false},
      {19661, -0.249969482f, false, false},
      {20000, -0.237037271f, false, false},
      {26213, -2.28881836e-05f, false, false},
      {26214, 0.0f, false, false},
      {32767, 0.0f, false, false},
      {39320, 0.0f, false, false},
      {45873, 0.249969482f, false, false},
      {45874, 0.250007629f, false, true},
      {65535, 1.00003815f, false, true},
  };
  for (const auto& c : cases) {
    device.State.X = c.x;
    EXPECT_FLOAT_EQ(joy.AxisX(), c.axis) << c.x;
    EXPECT_EQ(joy.Button(jcLeft), c.left) << c.x;
    EXPECT_EQ(joy.Button(jcRight), c.right) << c.x;
  }
  device.State.X = 32767;

  // The diagonals need both of their directions; InvertY swaps up and down.
  const struct {
    int32_t x, y;
    bool upLeft, upRight, downLeft, downRight;
  } diagonals[] = {
      {0, 0, true, false, false, false},     {65535, 0, false, true, false, false},
      {0, 65535, false, false, true, false}, {65535, 65535, false, false, false, true},
      {0, 32767, false, false, false, false}, {32767, 0, false, false, false, false},
  };
  for (const auto& d : diagonals) {
    device.State.X = d.x;
    device.State.Y = d.y;
    EXPECT_EQ(joy.Button(jcUpLeft), d.upLeft) << d.x << "," << d.y;
    EXPECT_EQ(joy.Button(jcUpRight), d.upRight) << d.x << "," << d.y;
    EXPECT_EQ(joy.Button(jcDownLeft), d.downLeft) << d.x << "," << d.y;
    EXPECT_EQ(joy.Button(jcDownRight), d.downRight) << d.x << "," << d.y;
  }
  device.State.Y = 0;
  EXPECT_TRUE(joy.Button(jcUp));
  // The inversion is applied when the button is queried, so the raw 0 still in State.Y turns from
  // up to down without another Update.
  joy.SetInvert(false, true, false);
  EXPECT_FALSE(joy.Button(jcUp));
  EXPECT_TRUE(joy.Button(jcDown));
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(InputTest, UnknownJoystickCodeIsReportedOnEveryQuery) {
  AttachJoystick();
  StartInput();
  // With dialogs off the errors go to the console alone, where two queries must leave two equal
  // lines at the end.
  engine->SetShowErrorDialogs(false);
  for (int call = 0; call < 2; ++call) EXPECT_FALSE(input->Joystick0()->Button(40));
  const auto lines = InputLines();
  EXPECT_EQ(lines[lines.size() - 1], "  ERROR: ZEX_Input: Undefined joystick button index!");
  EXPECT_EQ(lines[lines.size() - 2], "  ERROR: ZEX_Input: Undefined joystick button index!");
  // An inactive joystick checks nothing.
  EXPECT_FALSE(input->Joysticks[3]->Button(40));
  EXPECT_EQ(InputLines().size(), lines.size());
}

TEST_F(InputTest, DeviceLayerChecksAndCooperation) {
  // NoEffect is a success code although nothing was done, so DICheck must let it pass.
  EXPECT_NO_THROW(DICheck(platform::input_result::NoEffect, "Acquire"));
  try {
    DICheck(platform::input_result::Fail, "CreateDevice");
    ADD_FAILURE() << "no exception";
  } catch (const EDIError& error) {
    EXPECT_EQ(std::string(error.what()), "CreateDevice: " + platform::InputResultText(platform::input_result::Fail));
  }
  EXPECT_EQ(DIErrorText(static_cast<platform::InputResult>(0x80001234u)), "Unrecognized Error: $80001234");
  // Both throws depend on the input system not existing yet, so they have to stay above
  // InitDirectInput.
  EXPECT_THROW(CheckDirectInput(), EDIError);
  EXPECT_THROW(TDIKeyboard(), EDIError);

  AttachJoystick();
  InitDirectInput();
  TDIJoy joy;
  EXPECT_TRUE(joy.CoopChanged);
  // A new device starts with the flag set. It is cleared by hand here to show that setting the
  // same level leaves it alone and a different level raises it.
  joy.CoopChanged = false;
  joy.SetCoopLevel(joy.CoopLevel);
  EXPECT_FALSE(joy.CoopChanged);
  joy.SetCoopLevel(platform::CoopNonExclusive | platform::CoopBackground);
  EXPECT_TRUE(joy.CoopChanged);
  // Before Setup there is no device to read, and Update answers with a result code instead of
  // throwing.
  EXPECT_EQ(joy.Update(), platform::input_result::NotInitialized);

  std::vector<platform::InputDeviceInstance> found;
  DirectInputObject->EnumJoysticks([&](const platform::InputDeviceInstance& instance) {
    found.push_back(instance);
    return true;
  });
  ASSERT_EQ(found.size(), 1u);
  joy.Setup(found[0]);
  EXPECT_EQ(joy.ProductName, "Virtual Joystick");
  // A window that cannot be cooperated with fails at the first acquire, and again after.
  DICooperativeWindow = nullptr;
  EXPECT_THROW(joy.Acquire(), EDIError);
  // The flag survives the failed acquire, so the next attempt sets the cooperation level again.
  EXPECT_TRUE(joy.CoopChanged);
  DICooperativeWindow = [] { return false; };
  // The window function returns false, meaning no focus, but the background level set above still
  // allows reading. Success also clears CoopChanged.
  EXPECT_FALSE(platform::InputFailed(joy.Update()));  // background: read without the focus
  EXPECT_FALSE(joy.CoopChanged);
  ReleaseDirectInput();
}

TEST_F(InputTest, CooperationFailureDuringPollIsReportedOnce) {
  AttachJoystick();
  StartInput();
  // The cooperation level is applied when Update acquires a device, so removing the window after
  // StartInput still makes each of the three ticks fail, with one box for all of them.
  DICooperativeWindow = nullptr;
  for (int tick = 0; tick < 3; ++tick) input->Update();
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text,
            "ZEX_Input: SetCooperativeLevel: " + platform::InputResultText(platform::input_result::InvalidParam));
  DICooperativeWindow = [this] { return focused; };
  input->Update();
  EXPECT_FALSE(JoyDevices[0]->CoopChanged);
}

TEST_F(InputTest, BindingTable) {
  // The joystick has to be present because an inactive one would not report the code 2040 in the
  // table.
  AttachJoystick();
  StartInput();
  engine->SetShowErrorDialogs(false);
  ASSERT_NE(KeyboardDevice, nullptr);
  KeyboardDevice->Keys[0x1E] = 0x80;  // the key of A is down
  auto bind = [&](int32_t first, int32_t second) {
    TInputButton button;
    button.Codes = {first, second};
    button.Enabled = true;
    input->Buttons.Items.push_back(button);
    // High must follow the size of Items, since it is the last valid index; with one binding it is
    // 0.
    input->Buttons.High = static_cast<int32_t>(input->Buttons.Items.size()) - 1;
    return input->Buttons.High;
  };
  const struct {
    int32_t first, second;
    bool pressed;
    // Both codes are range checked before any device is asked, so 5000 spoils the binding in
    // either position even while A is down. 2040 passes that check and fails only at the device,
    // which is reached only if the first code is not pressed.
    int errors;  // error lines written by one test
  } cases[] = {
      {-1, -1, false, 0},     {0x1E, -1, true, 0},   {-1, 0x1E, true, 0},  {0x1F, -1, false, 0},
      {0x1E, 5000, false, 1}, {5000, 0x1E, false, 1}, {0x1E, 2040, true, 0},  // second device not asked
      {0x1F, 2040, false, 1}, {300, -1, false, 0},   {1000, -1, false, 0},  // mouse not in use
  };
  for (const auto& c : cases) {
    const int32_t index = bind(c.first, c.second);
    const auto before = InputLines().size();
    EXPECT_EQ(input->ButtonPressed(index), c.pressed) << c.first << "," << c.second;
    EXPECT_EQ(InputLines().size() - before, static_cast<std::size_t>(c.errors)) << c.first << "," << c.second;
  }
  EXPECT_FALSE(input->ButtonPressed(99));
  // The key is still down and this binding was pressed in the table, so the cleared flag alone
  // must make the answer false.
  input->Buttons.Items[1].Enabled = false;
  EXPECT_FALSE(input->ButtonPressed(1));
}

TEST_F(InputTest, BindingRefreshAndRepeatTimer) {
  StartInput();
  TInputButton button;
  button.Codes = {0x39, -1};
  button.Enabled = true;
  input->Buttons.Items = {button};
  input->Buttons.High = 0;
  // The reference points into the vector, so Items must not be reassigned or grown while state is
  // in use.
  TInputButton& state = input->Buttons.Items[0];

  KeyboardDevice->Keys[0x39] = 0x80;
  input->UpdateButtons();
  EXPECT_TRUE(state.Down);
  EXPECT_FALSE(state.WasDown);
  // The first refresh of a new press loads the timer with 0.5. Each later refresh while held takes
  // off Delta, and letting go sets it to 0.
  EXPECT_FLOAT_EQ(state.RepeatTimer, 0.5f);
  input->UpdateButtons();
  EXPECT_TRUE(state.WasDown);
  EXPECT_FLOAT_EQ(state.RepeatTimer, 0.5f - engine->Timer->Delta);
  KeyboardDevice->Keys[0x39] = 0;
  input->UpdateButtons();
  EXPECT_FALSE(state.Down);
  EXPECT_TRUE(input->IsDown(0) == false);
  EXPECT_EQ(state.RepeatTimer, 0.0f);
}

TEST_F(InputTest, MouseButtonsAndWheelNeedTheFocus) {
  StartInput(true);
  ZIMouse& mouse = *input->Mouse;
  ASSERT_TRUE(mouse.Active);
  ASSERT_NE(MouseDevice, nullptr);
  MouseDevice->State.Wheel = 120;
  MouseDevice->State.Buttons[0] = 0x80;
  // Wheel and button are already set in the buffer, so only the missing focus can make these two
  // queries false.
  mouse.HasFocus = false;
  EXPECT_FALSE(mouse.Button(33));
  EXPECT_FALSE(mouse.Button(0));
  mouse.HasFocus = true;
  // A positive wheel value reads as button 33, while 34 stays up.
  EXPECT_TRUE(mouse.Button(33));
  EXPECT_FALSE(mouse.Button(34));
  EXPECT_TRUE(mouse.Button(0));
  // Code 7 is valid and merely up, so it reports nothing; 35 is past the last known code and
  // brings the box.
  EXPECT_FALSE(mouse.Button(7));
  EXPECT_TRUE(boxes.Boxes.empty());
  EXPECT_FALSE(mouse.Button(35));
  ASSERT_EQ(boxes.Boxes.size(), 1u);
  EXPECT_EQ(boxes.Boxes[0].Text, "ZEX_Input: Undefined mouse button index!");
}
