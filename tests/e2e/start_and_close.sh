#!/usr/bin/env bash
# The program starts on the sample data, writes its engine log, and ends in order (exit 0)
# when its window is closed from the desktop.
source "$(dirname "$0")/lib.sh"
make_program_folder
start_game
wait_for_window 20
wait_for_line "$GAME_DIR/console.txt" "ZEX Input: Joystick Devices found:" 20
sleep 1
[ -z "$(message_boxes)" ] || fail "a message box is open"
close_from_desktop
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
tr -d '\r' < "$GAME_DIR/console.txt" > "$WORK/console.lf"
diff -u "$(dirname "$0")/expected_console.txt" "$WORK/console.lf" || fail "console.txt differs"
grep -c $'\r$' "$GAME_DIR/console.txt" >/dev/null || fail "console.txt lines do not end in CR LF"
echo "start and close: exit 0"
