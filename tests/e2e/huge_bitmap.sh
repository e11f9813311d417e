#!/usr/bin/env bash
# A sprite sheet whose bitmap header claims 100000 x 100000 pixels is refused at once with the
# sheet's message, before anything of that size is read or allocated; the game goes on.
source "$(dirname "$0")/lib.sh"
make_program_folder
# Width at byte 18 and height at byte 22, little-endian: 100000 is 0x000186A0.
for at in 18 22; do
  printf '\xa0\x86\x01\x00' | dd of="$GAME_DIR/sprites/textures/effects.tex" bs=1 seek="$at" conv=notrunc status=none
done
start_game
wait_for_window 20
wait_for_line "$WORK/stderr.txt" 'Texture sheet "effects" not loaded: .*100000 x 100000' 30
BOXES_ANSWERED=0
for _ in $(seq 50); do
  answer_open_boxes
  [ "$BOXES_ANSWERED" -gt 0 ] && break
  sleep 0.1
done
[ "$BOXES_ANSWERED" -eq 1 ] || fail "$BOXES_ANSWERED boxes for the refused sheet"
sleep 2
kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended after the refused sheet"
[ -z "$(message_boxes)" ] || fail "a further message box is open"
close_from_desktop
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
echo "huge bitmap: refused in one box, the game went on"
