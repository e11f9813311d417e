#!/usr/bin/env bash
# Escape a second into the title video (Escape-quits off) skips the rest of it: the menu's title
# picture shows at once and the video's last second never does.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/video_lib.sh"
make_program_folder
set_status TITLE FALSE
start_game
wait_for_window 20
wait_for_state title0 20
wait_for_state title1 3
pressed=$(now_ms)
press Escape
wait_for_state menu 2
echo "the title picture shows $(( $(now_ms) - pressed )) ms after Escape"
[ "$SEEN" = "title0 title1 menu" ] || fail "the screen showed: $SEEN"
[ -z "$(message_boxes)" ] || fail "a message box is open"
kill -0 "$GAME_PID" 2>/dev/null || fail "Escape ended the program"
close_from_desktop
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
echo "title video skipped: $SEEN"
