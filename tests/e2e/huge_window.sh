#!/usr/bin/env bash
# game.ini asks for a window of 16384 x 16384: refused for the default window of 640 x 480,
# with a line on standard error, and the game plays in it.
source "$(dirname "$0")/lib.sh"
make_program_folder
sed -i '/^\[SCREENMODE\]/{n;n;s/.*/16384\r/;n;s/.*/16384\r/}' "$GAME_DIR/game.ini"
[ "$(grep -c '^16384' "$GAME_DIR/game.ini")" -eq 2 ] || fail "game.ini does not ask for 16384 x 16384"
start_game
wait_for_window 20
wait_for_line "$WORK/stderr.txt" 'a window of 16384 x 16384 is larger than the display' 30
grep -q '640 x 480 is used instead' "$WORK/stderr.txt" || fail "the line does not name the size used"
for _ in $(seq 100); do
  size="$(xwininfo -id "$GAME_WINDOW" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
  [ "$size" = "640x480" ] && break
  sleep 0.1
done
[ "$size" = "640x480" ] || fail "the window is $size"
[ -z "$(message_boxes)" ] || fail "a message box is open"
close_from_desktop
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
echo "huge window: the default window"
