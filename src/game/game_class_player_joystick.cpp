#include "game/game_class_player.h"

// The joystick comes with the input module; until then the joystick player gets no input.
void TPlayer::PollJoystick() {}
