#!/usr/bin/env bash
# The first campaign level with the hero given as $4: past the title card (Return), holding
# Right for 3 s walks the hero right and the camera follows it (without the camera the hero
# would stand at the view's right edge); Z, X and C each show their blow, read from the pose
# codes of screenshots (the S key). Standard error stays empty and Escape ends the program
# with status 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/hero_lib.sh"
make_program_folder
start_at 1 "$HERO"
start_game
wait_for_window 20
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true

case "$HERO" in
  1) PUNCH="12 17"; OWN="28 31"; JUMP="36 44" ;;
  2) PUNCH="12 18"; OWN="28 41"; JUMP="42 49" ;;
  3) PUNCH="12 17"; OWN="33 47"; JUMP="48 53" ;;
  *) fail "no hero $HERO" ;;
esac
standing() { [ "$POSE" -ge 0 ] && [ "$POSE" -le 3 ]; }

seen=""
for _ in $(seq 40); do
  press Return
  burst 1
  if standing; then seen=1; break; fi
  sleep 0.5
done
[ -n "$seen" ] || fail "no hero standing in play"
echo "in play: the hero stands at ($HX, $HY)"
start_x=$HX

xdotool keydown Right
sleep 3
burst 1
xdotool keyup Right
[ "$POSE" -ge 4 ] && [ "$POSE" -le 11 ] || fail "the hero does not walk after 3 s of Right (pose $POSE)"
[ "$HX" -ge 120 ] && [ "$HX" -le 220 ] || fail "the walking hero is at x $HX of the view (from $start_x): the camera does not follow"
echo "walked right: at x $HX of the view, the camera following"

# Each button shows its blow; enemies may be about and interrupt one, so each is tried thrice.
blow() {
  local key="$1" range="$2" name="$3"
  for attempt in 1 2 3; do
    press "$key"
    burst 4
    if some_shot_shows ${range}; then
      echo "$name seen (pose $POSE)"
      sleep 1.5
      return 0
    fi
    sleep 2
  done
  fail "no $name seen"
}
blow z "$PUNCH" "punch"
blow x "$OWN" "own weapon"
blow c "$JUMP" "jump attack"

quit_with_escape
echo "campaign level 1 with hero $HERO: walked and struck"
