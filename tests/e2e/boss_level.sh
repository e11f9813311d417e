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
seen=0
while [ $(( $(date +%s) - started )) -lt 20 ]; do
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended"
  if read_screen && boss_shows "$BOSS" && bar_shows; then seen=1; break; fi
  sleep 0.5
done
[ "$seen" -eq 1 ] || fail "level $LEVEL: no boss $BOSS with its bar within 20 s (last seen: bosses '$BOSSES', bar '$BAR')"
echo "level $LEVEL: boss $BOSS and its bar show $(( $(date +%s) - started )) s after the window"
[ -z "$(message_boxes)" ] || fail "a message box is open"
escape_until_exit
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
stderr_is_clean
echo "level $LEVEL: exit 0"
