#!/usr/bin/env bash
# Started at the title video with Escape-quits off: the video fills the client area, its colours
# showing in order; S saves a shot of it; at its end the menu's title picture shows, as at a
# start at the menu. No box, nothing on standard error, and a close from the desktop ends the
# program with exit 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/video_lib.sh"
make_program_folder
set_status TITLE FALSE
start_game
wait_for_window 20
started=$(now_ms)
wait_for_state title0 20
echo "the title video's first colour shows $(( $(now_ms) - started )) ms after the window"
wait_for_state title1 3
press s
wait_for_state title2 3
video_end=$(now_ms)
wait_for_state menu 4
echo "the title picture shows $(( $(now_ms) - video_end )) ms after the video's last colour"
[ "$SEEN" = "title0 title1 title2 menu" ] || fail "the screen showed: $SEEN"

shot="$GAME_DIR/shot0.bmp"
[ -f "$shot" ] || fail "S during the video wrote no shot0.bmp"
[ ! -f "$GAME_DIR/shot1.bmp" ] || fail "one S wrote two shots"
ok=0
for colour in "$(video_colour title 1)" "$(video_colour title 2)"; do
  all=1
  for point in "2 2" "637 2" "2 477" "637 477" "320 60" "320 420"; do
    bmp_pixel "$shot" $point
    near "$colour" || all=0
  done
  [ "$all" -eq 1 ] && ok=1
done
bmp_pixel "$shot" 2 2
[ "$ok" -eq 1 ] || fail "the shot does not show the video (a corner is $R $G $B)"

[ -z "$(message_boxes)" ] || fail "a message box is open"
close_from_desktop
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
[ ! -s "$WORK/stderr.txt" ] || fail "the program wrote to standard error"
echo "title video: $SEEN; the shot shows the video; exit 0"
