#!/usr/bin/env bash
# A campaign boss level started from game.ini ($4, its first boss type $5): within 20 s of the
# window its first boss is on the screen, its signature colour showing, with the boss bar's red
# at window pixel (24, 466). No message box, no missing file or unknown kind named on standard
# error, and Escape (game.ini's Escape on) ends the program with exit 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/boss_lib.sh"
LEVEL="$4"
BOSS="$5"
make_program_folder
set_start_level "$LEVEL"
start_game
wait_for_window 20
started=$(date +%s)
boss_seen=""
bar_seen=""
while [ $(( $(date +%s) - started )) -lt 20 ]; do
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended"
  if read_screen; then
    if boss_shows "$BOSS" && [ -z "$boss_seen" ]; then boss_seen=$(( $(date +%s) - started )); fi
    if bar_shows && [ -z "$bar_seen" ]; then bar_seen=$(( $(date +%s) - started )); fi
    [ -n "$boss_seen" ] && [ -n "$bar_seen" ] && break
  fi
  sleep 0.5
done
if [ -z "$boss_seen" ] || [ -z "$bar_seen" ]; then
  # The last grab, kept for a look at what the screen showed.
  convert -size 640x480 -depth 8 "rgb:$WORK/screen.rgb" "$BUILD_DIR/Testing/boss_level_$LEVEL.png" 2>/dev/null || true
  fail "level $LEVEL: boss $BOSS seen after ${boss_seen:-never}, its bar after ${bar_seen:-never} (last: bosses '$BOSSES', bar '$BAR')"
fi
echo "level $LEVEL: boss $BOSS shows after $boss_seen s and its bar after $bar_seen s"
[ -z "$(message_boxes)" ] || fail "a message box is open"
escape_until_exit
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
stderr_is_clean
echo "level $LEVEL: exit 0"
