#!/usr/bin/env bash
# game.ini asks for a window of 16384 x 16384: refused for the default window of 640 x 480,
# with a line on standard error, and the game plays in it. The same once a full-screen mode of
# that size is refused and the question to go on in a window is answered yes.
source "$(dirname "$0")/lib.sh"
make_program_folder
sed -i '/^\[SCREENMODE\]/{n;n;s/.*/16384\r/;n;s/.*/16384\r/}' "$GAME_DIR/game.ini"
[ "$(grep -c '^16384' "$GAME_DIR/game.ini")" -eq 2 ] || fail "game.ini does not ask for 16384 x 16384"

# Runs the program until its window is the default one, then closes it from the desktop.
# $1: the number of message boxes to answer on the way.
plays_in_the_default_window() {
  local boxes="$1" size=""
  start_game
  # Found by its class: a window set up for full screen has the caption "!" until it is one.
  GAME_WINDOW=""
  for _ in $(seq 200); do
    GAME_WINDOW="$(xdotool search --class '^vantrel$' 2>/dev/null | head -n 1 || true)"
    [ -n "$GAME_WINDOW" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended before its window appeared"
    sleep 0.1
  done
  [ -n "$GAME_WINDOW" ] || fail "no game window after 20 s"
  BOXES_ANSWERED=0
  for _ in $(seq 300); do
    [ "$BOXES_ANSWERED" -lt "$boxes" ] && answer_open_boxes
    size="$(xwininfo -id "$GAME_WINDOW" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
    if [ "$BOXES_ANSWERED" -ge "$boxes" ] && [ "$size" = "640x480" ] &&
       grep -q 'a window of 16384 x 16384 is larger than the display' "$WORK/stderr.txt"; then
      break
    fi
    kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended"
    sleep 0.1
  done
  grep -q 'a window of 16384 x 16384 is larger than the display' "$WORK/stderr.txt" ||
    fail "no line says the window is too large"
  grep -q '640 x 480 is used instead' "$WORK/stderr.txt" || fail "the line does not name the size used"
  [ "$size" = "640x480" ] || fail "the window is $size"
  [ "$BOXES_ANSWERED" -eq "$boxes" ] || fail "$BOXES_ANSWERED boxes answered, not $boxes"
  [ -z "$(message_boxes)" ] || fail "a message box is open"
  close_from_desktop
  wait_for_exit 20
  [ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
}

plays_in_the_default_window 0
echo "huge window: the default window"

# Full screen at that size: the display has no such mode; the question is answered yes.
sed -i '/^\[SCREENMODE\]/{n;s/.*/TRUE\r/}' "$GAME_DIR/game.ini"
grep -A1 '^\[SCREENMODE\]' "$GAME_DIR/game.ini" | grep -q '^TRUE' || fail "game.ini does not ask for full screen"
plays_in_the_default_window 1
grep -q 'This FullScreen Mode Is Not Supported' "$WORK/stderr.txt" || fail "the full-screen mode was not refused"
echo "huge full-screen mode refused, answered yes: the default window"
