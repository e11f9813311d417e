#!/usr/bin/env bash
# With game.ini's Escape setting on, the program plays the start level and Escape ends it in
# order (exit 0).
source "$(dirname "$0")/lib.sh"
make_program_folder
start_game
wait_for_window 20
sleep 1
[ -z "$(message_boxes)" ] || fail "a message box is open"
# Held as long as a person holds a key: the game reads Escape while it is down. Like a person,
# press again when the first press came while the game was still loading.
for attempt in 1 2 3 4 5 6 7 8 9 10; do
  kill -0 "$GAME_PID" 2>/dev/null || break
  xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
  sleep 0.2
  xdotool keydown Escape
  sleep 0.2
  xdotool keyup Escape
  for _ in $(seq 20); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
done
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
echo "escape: exit 0"
