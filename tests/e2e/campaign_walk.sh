#!/usr/bin/env bash
# The first campaign level with the hero given as $4: past the title card (Return), Z, X and C
# each show their blow, and holding Right for about 3 s walks the hero right and the camera
# follows it (without the camera the hero would stand at the view's right edge); read from the
# pose codes of screenshots (the S key). Standard error stays empty and Escape ends the program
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
# Each button shows its blow where the hero starts, before the first wave of enemies has come
# near (pressed again when a press is lost).
press_and_see z ${PUNCH} 2 "punch"
echo "punch seen (pose $POSE)"
if [ "$HERO" -eq 2 ]; then
  HOLD_KEY=1 press_and_see x ${OWN} 2 "own weapon"
else
  press_and_see x ${OWN} 3 "own weapon"
fi
echo "own weapon seen (pose $POSE)"
press_and_see c ${JUMP} 3 "jump attack"
echo "jump attack seen (pose $POSE)"
watch_for 20 '[ "$POSE" -ge 0 ] && [ "$POSE" -le 3 ]' || fail "the hero does not stand after its blows ($(last_seen))"
start_x=$HX

# Walking on, the hero keeps its place in the view while the view scrolls with it; without the
# camera it would go on to the view's right edge. A shot may miss the hero's pose code (rain
# drops fall across it), so each look is a short burst.
xdotool keydown Right
sleep 2.5
burst 3
some_shot_shows 4 11 || fail "the hero does not walk while Right is held ($(last_seen))"
first_x=$HX
sleep 0.3
burst 3
some_shot_shows 4 11 || fail "the hero does not walk on while Right is held ($(last_seen))"
xdotool keyup Right
for x in "$first_x" "$HX"; do
  [ "$x" -ge 120 ] && [ "$x" -le 220 ] || fail "the walking hero is at x $x of the view (from $start_x): the camera does not follow"
done
near "$HX" "$first_x" 12 || fail "the walking hero went from x $first_x to $HX of the view: the camera does not follow"
echo "walked right: at x $first_x and then $HX of the view, the camera following"

quit_with_escape
echo "campaign level 1 with hero $HERO: walked and struck"
