#!/usr/bin/env bash
# Started at the menu with Escape's quitting off, the program shows the title picture; Return
# opens the main menu, Down walks it through "Options" to "Quit", and Return there opens the
# quit screen, which ends the program in order (exit 0).
source "$(dirname "$0")/lib.sh"
make_program_folder
sed -i '/^\[STATUS\]/{n;s/.*/MENU\r/;n;s/.*/FALSE\r/}' "$GAME_DIR/game.ini"
grep -q '^MENU' "$GAME_DIR/game.ini" || fail "game.ini does not start at the menu"
grep -A2 '^\[STATUS\]' "$GAME_DIR/game.ini" | grep -q '^FALSE' || fail "game.ini still lets Escape quit"
start_game
wait_for_window 20
[ -z "$(message_boxes)" ] || fail "a message box is open"

# The marked item of the main menu in a shot, 0 when the main menu is not shown: the three item
# plates (blue grey, 40 60 110) stand at y 120, 155 and 190 from x 68 to 252, and the marked
# item's label is drawn in the pulsing yellow (red and green high, blue low), the others in grey.
marked_item() {
  local item x
  for item in 1 2 3; do
    pixel 72 $(( 85 + 35 * item ))
    if [ $(( B - R )) -lt 40 ] || [ "$G" -lt 40 ] || [ "$G" -gt 90 ]; then echo 0; return; fi
  done
  for item in 1 2 3; do
    for x in $(seq 112 6 208); do
      pixel "$x" $(( 85 + 35 * item ))
      if [ "$R" -gt 170 ] && [ "$G" -gt 150 ] && [ "$B" -lt 120 ]; then echo "$item"; return; fi
    done
  done
  echo 0
}

# Waits until a shot shows one of the given items marked; sets MARKED.
wait_for_marked() {
  local wanted="$1" again="${2:-}"
  for attempt in $(seq 40); do
    take_shot
    MARKED=0
    [ -n "$SHOT" ] && MARKED="$(marked_item)"
    case " $wanted " in *" $MARKED "*) return 0 ;; esac
    # Like a person, press again when the first press went unseen (the title is still up).
    if [ -n "$again" ] && [ "$MARKED" -eq 0 ] && [ $(( attempt % 5 )) -eq 0 ]; then open_main_menu; fi
    sleep 0.3
  done
  fail "no shot shows item $wanted of the main menu marked (last: $MARKED)"
}

# Up on the title starts its idle count anew (the main menu hands over to the intro story after
# some ten seconds without Up or Down, counted from the title on); Return fades the title out
# and the main menu's plates slide in.
open_main_menu() {
  press Up
  press Return
}
open_main_menu
wait_for_marked 1 again
echo "main menu: \"Start new game\" marked"
# Down moves one item a tick while it is held: it marks "Options" or, held for two ticks,
# passes it to "Quit".
press Down
wait_for_marked "2 3"
echo "main menu: item $MARKED marked after Down"
if [ "$MARKED" -eq 2 ]; then
  press Down
  wait_for_marked 3
fi
echo "main menu: \"Quit\" marked"
press Return
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
echo "menu: quit from the main menu, exit 0"
