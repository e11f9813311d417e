#!/usr/bin/env bash
# Without game.ini the program reports the missing file and ends in order with a failure status.
source "$(dirname "$0")/lib.sh"
make_program_folder
rm "$GAME_DIR/game.ini"
start_game
wait_for_window 20
answer_boxes_until_exit 40
[ "$EXIT_STATUS" -ne 0 ] || fail "exit status 0 after a fatal error"
grep -q "File \"$GAME_DIR/game.ini\" not found!" "$WORK/stderr.txt" || fail "no file-check message on standard error"
# The box is answered when it shows; a box that cannot be shown falls back to standard error,
# so the message there and the status are what the run requires.
echo "missing game.ini: exit $EXIT_STATUS after $BOXES_ANSWERED box(es)"
