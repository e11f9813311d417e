#!/usr/bin/env bash
# A FIFO in place of the loading picture: opening it would block for good. It is reported, and
# once the box is answered the game starts and plays.
source "$(dirname "$0")/lib.sh"
make_program_folder
rm "$GAME_DIR/level/loading.bmp"
mkfifo "$GAME_DIR/level/loading.bmp"
start_game
wait_for_window 20
wait_for_line "$WORK/stderr.txt" 'loading.bmp.*not a regular file' 30
BOXES_ANSWERED=0
for _ in $(seq 50); do
  answer_open_boxes
  [ "$BOXES_ANSWERED" -gt 0 ] && break
  sleep 0.1
done
[ "$BOXES_ANSWERED" -ge 1 ] || fail "the loading picture's failure was shown in no box"
# The game goes on: the start level's tick runs (its console log has the start-up behind it)
# and the program still answers.
sleep 2
kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended"
[ -z "$(message_boxes)" ] || fail "a further message box is open"
take_shot
[ -n "$SHOT" ] || fail "the game takes no screenshot: it does not run"
close_from_desktop
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
echo "FIFO loading picture: reported, the game went on"
