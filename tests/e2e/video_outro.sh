#!/usr/bin/env bash
# Started at the outro video: it plays its colours in order, then the outro story scrolls over
# its darkened backdrop (the sun disc above the story's clip, where no text passes).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/video_lib.sh"
make_program_folder
set_status OUTRO FALSE
start_game
wait_for_window 20
wait_for_state outro0 20
wait_for_state outro2 4
[ "$SEEN" = "outro0 outro1 outro2" ] || fail "the screen showed: $SEEN"
# The backdrop's sun disc (255, 220, 120) at logical (240, 40) and its sky at (10, 45), both at
# a fifth of their light.
story=0
for _ in $(seq 60); do
  if grab_screen && [ "$SCREEN_W" -eq 640 ]; then
    screen_pixel 481 81
    disc_ok=0; near "51 44 24" && disc_ok=1
    screen_pixel 21 91
    sky_ok=0; near "16 10 6" && sky_ok=1
    if [ "$disc_ok" -eq 1 ] && [ "$sky_ok" -eq 1 ]; then story=1; break; fi
  fi
  sleep 0.1
done
[ "$story" -eq 1 ] || fail "no outro story after the video (last: $R $G $B)"
[ -z "$(message_boxes)" ] || fail "a message box is open"
close_from_desktop
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
echo "outro video: $SEEN, then the story"
