#include <array>
#include <cstdint>

#include "game/game_class_game.h"
#include "game/game_class_player.h"
#include "game/game_class_system.h"
#include "game/main.h"
#include "input/input_main.h"

namespace {

// The joystick button codes of game.ini are checked where the joystick first takes them (and
// again whenever they change): a code the joystick does not know is reported once and then
// reads as never pressed, instead of raising an error dialog on every tick.
struct ButtonCodeCheck {
  std::array<int32_t, 3> Codes = {-1, -1, -1};
  bool Checked = false;
  bool Reported = false;
};

ButtonCodeCheck& CodeCheck() {
  static ButtonCodeCheck check;
  return check;
}

std::array<int32_t, 3> ConfiguredButtons() {
  std::array<int32_t, 3> codes = {-1, -1, -1};
  if (GameSystem != nullptr) {
    for (int b = 1; b <= 3; ++b) codes[static_cast<std::size_t>(b - 1)] = GameSystem->JoystickButtons[b];
  }
  return codes;
}

}  // namespace

void TPlayer::PollJoystick() {
  // Without an input object or a joystick the joystick player simply gets no input.
  ZIJoystick* joystick = nullptr;
  if (Input != nullptr) {
    Input->Update();
    joystick = Input->Joystick0();
  }
  const std::array<int32_t, 3> codes = ConfiguredButtons();
  ButtonCodeCheck& check = CodeCheck();
  if (!check.Checked || check.Codes != codes) {
    check = ButtonCodeCheck{codes, true, false};
  }
  // Reported only where a joystick would read the code: an absent joystick reads nothing.
  if (!check.Reported && joystick != nullptr && joystick->Active) {
    for (const int32_t code : codes) {
      if (!ZIJoystick::IsValidCode(code)) {
        check.Reported = true;
        Input->Error("Undefined joystick button index!");
        break;
      }
    }
  }
  auto down = [joystick](int32_t code) {
    return joystick != nullptr && ZIJoystick::IsValidCode(code) && joystick->Button(code);
  };

  const bool left = down(jcLeft), right = down(jcRight), up = down(jcUp), downward = down(jcDown);
  std::array<bool, 3> buttons{};
  for (std::size_t b = 0; b < buttons.size(); ++b) buttons[b] = down(codes[b]);

  if (game_ == nullptr || game_->ControlEnabled != 0) {
    Left = left ? 1 : 0;
    Right = right ? 1 : 0;
    Up = up ? 1 : 0;
    Down = downward ? 1 : 0;
    for (int b = 1; b <= 3; ++b) ButtonEvent(b, buttons[static_cast<std::size_t>(b - 1)]);
    for (int b = 1; b <= 3; ++b) Held[b] = buttons[static_cast<std::size_t>(b - 1)] ? 1 : 0;
  } else {
    Left = Right = Up = Down = 0;
    Pressed.Fill(0);
    Held.Fill(0);
  }

  // The joystick feeds the menu flags too; it only sets them (the end of the tick clears them).
  if (game_ != nullptr) {
    if (left) game_->KeyLeft = 1;
    if (right) game_->KeyRight = 1;
    if (up) game_->KeyUp = 1;
    if (downward) game_->KeyDown = 1;
    if (buttons[0]) game_->KeyConfirm = 1;
  }
}
