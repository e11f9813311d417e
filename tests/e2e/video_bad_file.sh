#!/usr/bin/env bash
# A title video the player cannot play (a text file) is passed over: the menu's title picture
# shows within moments and one line on standard error names the file; no box. A missing title
# video is a fatal error: the "File ... not found!" box, then a failure status.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/video_lib.sh"
make_program_folder
set_status TITLE FALSE
video="$GAME_DIR/data/video/title.avi"
echo "This is a text file, not a video." > "$video"
start_game
wait_for_window 20
started=$(now_ms)
wait_for_state menu 20
echo "the title picture shows $(( $(now_ms) - started )) ms after the window"
[ -z "$(message_boxes)" ] || fail "a message box is open"
close_from_desktop
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
[ "$(wc -l < "$WORK/stderr.txt")" -eq 1 ] || fail "standard error does not hold one line"
grep -qF "$video" "$WORK/stderr.txt" || fail "standard error does not name the file"
echo "a text file as the title video: $(cat "$WORK/stderr.txt")"

rm "$video"
GAME_WINDOW=""
start_game
wait_for_window 20
answer_boxes_until_exit 40
[ "$BOXES_ANSWERED" -ge 1 ] || fail "no box for the missing video"
[ "$EXIT_STATUS" -ne 0 ] || fail "exit status 0 after a fatal error"
grep -qF "File \"$video\" not found!" "$WORK/stderr.txt" || fail "no file-check message"
echo "a missing title video: exit $EXIT_STATUS after $BOXES_ANSWERED box(es)"
