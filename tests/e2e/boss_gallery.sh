#!/usr/bin/env bash
# The boss gallery (game.ini's start level 90), nobody at the keys: a grab of the screen every
# second shows each boss's signature colour ($4 onwards: the boss types) with the boss bar's
# red at window pixel (24, 466) while the boss is on; within 3 minutes the end board in its one
# colour fills the view. No message box opens, standard error names no missing file or unknown
# kind, and Escape (game.ini's Escape on) then ends the program with exit 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/boss_lib.sh"
shift 3
EXPECTED=("$@")
make_program_folder
set_start_level 90
start_game
wait_for_window 20
started=$(date +%s)
declare -A seen_with_bar=()
board_seen=""
while [ $(( $(date +%s) - started )) -lt 180 ]; do
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended"
  [ -z "$(message_boxes)" ] || fail "a message box is open"
  if read_screen; then
    # A line whenever what shows changes: a record of the run for a look afterwards.
    now="bosses: ${BOSSES:-none}; bar: $(bar_shows && echo yes || echo no)"
    [ "$now" = "${last:-}" ] || echo "$(( $(date +%s) - started )) s: $now"
    last="$now"
    if bar_shows; then
      for boss in $BOSSES; do seen_with_bar[$boss]=$(( $(date +%s) - started )); done
    fi
    # The board covers the world; only the status display is drawn over it.
    if [ "$BOARD" -ge 75 ]; then
      board_seen=$(( $(date +%s) - started ))
      break
    fi
  fi
  sleep 1
done
missing=""
for boss in "${EXPECTED[@]}"; do
  if [ -n "${seen_with_bar[$boss]:-}" ]; then
    echo "boss $boss shown with its bar (last at $(( seen_with_bar[$boss] )) s)"
  else
    missing="$missing $boss"
  fi
done
if [ -n "$missing" ] || [ -z "$board_seen" ]; then
  convert -size 640x480 -depth 8 "rgb:$WORK/screen.rgb" "$BUILD_DIR/Testing/boss_gallery.png" 2>/dev/null || true
  fail "bosses never seen with their bar:${missing:- none}; end board after ${board_seen:-never} s (last: board $BOARD %, bosses '$BOSSES', bar '$BAR')"
fi
echo "the end board fills the view after $board_seen s"
[ -z "$(message_boxes)" ] || fail "a message box is open"
escape_until_exit
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
stderr_is_clean
echo "gallery: exit 0"
