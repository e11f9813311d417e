#!/usr/bin/env bash
# The first campaign level with the hero given as $4: past the title card and the first message
# (Return), Z, X and C each show their blow, and holding Right for about 3 s walks the hero right
# and the camera follows it; read from the pose codes of screenshots (the S key).
# Standard error stays empty and Escape ends the program with status 0.
# The first wave comes in a few seconds after the message, and the blows and the walk together
# take longer than that on a loaded machine: the level is played twice, the blows in the first
# seconds of one play and the walk in the first seconds of the other, both on an empty quay.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/hero_lib.sh"
make_program_folder
start_at 1 "$HERO"

case "$HERO" in
  1) PUNCH="12 17"; OWN="28 31"; JUMP="36 44" ;;
  2) PUNCH="12 18"; OWN="28 41"; JUMP="42 49" ;;
  3) PUNCH="12 17"; OWN="33 47"; JUMP="48 53" ;;
  *) fail "no hero $HERO" ;;
esac
standing() { [ "$POSE" -ge 0 ] && [ "$POSE" -le 3 ]; }
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN {printf "%.1f", b - a}'; }
past() { awk -v a="$1" -v b="$(now)" -v s="$2" 'BEGIN {exit !(b - a >= s)}'; }

# Starts the program and passes the title card and the first message (Return) until the hero
# stands in play.
enter_play() {
  start_game
  wait_for_window 20
  xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true
  local seen=""
  for _ in $(seq 40); do
    press Return
    burst 1
    if standing; then seen=1; break; fi
    sleep 0.5
  done
  [ -n "$seen" ] || fail "no hero standing in play"
  start_x=$HX
  echo "in play: the hero stands at ($HX, $HY)"
}

enter_play
# Each button shows its blow, seen in a burst of shots (pressed again when a press is lost).
press_and_see z ${PUNCH} 2 "punch"
echo "punch seen (pose $POSE)"
jump_attack() {
  press_and_see c ${JUMP} 2 "jump attack"
  echo "jump attack seen (pose $POSE)"
}
# The second hero takes a moment to put its gun away, so its jump attack comes first; the others
# jump last, as the jump takes them forward.
[ "$HERO" -eq 2 ] && jump_attack
if [ "$HERO" -eq 2 ]; then
  # The second hero's gun fires while X is held.
  fired=""
  for attempt in 1 2 3; do
    xdotool keydown x
    sleep 0.1
    burst 2
    xdotool keyup x
    if some_shot_shows ${OWN}; then fired=1; break; fi
    echo "  press $attempt of x: own weapon not seen yet ($(last_seen))"
    sleep 1
  done
  [ -n "$fired" ] || fail "no own weapon seen"
else
  press_and_see x ${OWN} 2 "own weapon"
fi
echo "own weapon seen (pose $POSE)"
[ "$HERO" -eq 2 ] || jump_attack

quit_with_escape

enter_play
# Walking on, the hero keeps its place in the view while the view scrolls with it; without the
# camera it would go on to the view's right edge. Shots are taken through the walk, and each
# walking pose seen is kept with the hero's place in the view (a shot may miss the pose code
# when rain drops fall across it). Right is held for at least 3 s and until the last two places
# seen are the same: the hero has come up to the camera's place in the middle of the view and
# walks on there.
xdotool keydown Right
held="$(now)"
sleep 0.8
places=()
kept() { [ "${#places[@]}" -ge 2 ] && near "${places[-1]}" "${places[-2]}" 4; }
while ! { past "$held" 3 && kept; } && ! past "$held" 6; do
  burst 1
  if some_shot_shows 4 11; then
    echo "  walking at x $HX of the view, $(since "$held") s into the walk"
    places+=("$HX")
  fi
done
echo "  Right held for $(since "$held") s"
xdotool keyup Right
kept || fail "no two walking poses at one place of the view while Right is held ($(last_seen))"
[ "${places[-1]}" -ge 120 ] && [ "${places[-1]}" -le 220 ] ||
  fail "the walking hero stays at x ${places[-1]} of the view (from $start_x): the camera does not follow"
lo=${places[-2]} hi=${places[-1]}
echo "walked right from x $start_x: kept at x $lo to $hi of the view, the camera following"

quit_with_escape
echo "campaign level 1 with hero $HERO: walked and struck"
