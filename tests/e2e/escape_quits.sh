#!/usr/bin/env bash
# With game.ini's Escape setting on, the program plays the start level and Escape ends it in
# order (exit 0).
source "$(dirname "$0")/lib.sh"
make_program_folder
start_game
wait_for_window 20
sleep 2
[ -z "$(message_boxes)" ] || fail "a message box is open"
kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended before Escape"
xdotool windowfocus "$GAME_WINDOW"
sleep 0.3
# Held as long as a person holds a key: the game reads Escape while it is down.
xdotool keydown Escape
sleep 0.2
xdotool keyup Escape
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
echo "escape: exit 0"
