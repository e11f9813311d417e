#!/usr/bin/env bash
# Started at the menu, the program shows the title picture; Return opens the main menu, whose
# Escape leaves the game in order (exit 0).
source "$(dirname "$0")/lib.sh"
make_program_folder
sed -i '/^\[STATUS\]/{n;s/.*/MENU\r/}' "$GAME_DIR/game.ini"
grep -q '^MENU' "$GAME_DIR/game.ini" || fail "game.ini does not start at the menu"
start_game
wait_for_window 20
sleep 2
[ -z "$(message_boxes)" ] || fail "a message box is open"
kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended at the title"
press() {
  xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
  sleep 0.2
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
}
# Return fades the title out and the main menu's plates slide in; then Escape.
press Return
sleep 3
kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended in the menu"
for attempt in 1 2 3 4 5; do
  kill -0 "$GAME_PID" 2>/dev/null || break
  press Escape
  for _ in $(seq 30); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
done
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
echo "menu: exit 0"
