#!/usr/bin/env bash
# The training ground (data/81.lvl) with the hero given as $4: screenshots (the S key) read by
# hero_shot show the hero by its pose code and player 1's bars, step by step:
#   - standing at (60, 200), gun 101 at its feet;
#   - Z takes the gun (carrying poses, the ammunition bar full), Z fires half of it, Z empties
#     it and the gun flies off (the ammunition bar gone);
#   - X: the first hero swings its burning weapon and its gauge drops, the second holds X for
#     a stream of bullets and reloads on a second press, the third fires one shell of four;
#   - C: the jump attack rises and lands;
#   - held Right: the hero stops at the post over the launcher shell; Z takes the shell; Right
#     takes it to the launcher stand: it jumps back to x 100 and crouches, the shell used up;
#   - down, up, X: special move 4, and the power bar below half.
# Standard error stays empty and Escape ends the program with status 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/hero_lib.sh"
make_program_folder
start_at 81 "$HERO"
start_game
wait_for_window 20
xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true

# Pose ranges on each hero's sheet.
case "$HERO" in
  1) CARRY="53 56"; OWN="28 31"; JUMP="36 44"; CROUCH="70 71"; MOVE4="96 98" ;;
  2) CARRY="58 61"; OWN="28 29"; JUMP="42 49"; CROUCH="77 78"; MOVE4="104 110" ;;
  3) CARRY="62 65"; OWN="33 40"; JUMP="48 53"; CROUCH="79 80"; MOVE4="111 114" ;;
  *) fail "no hero $HERO" ;;
esac
in_range() { [ "$POSE" -ge "${1% *}" ] && [ "$POSE" -le "${1#* }" ]; }
standing() { [ "$POSE" -ge 0 ] && [ "$POSE" -le 3 ]; }
# The gauge bar's length, in its usual or its low colour.
gauge_bar() { echo $(( GAUGE > LOW_GAUGE ? GAUGE : LOW_GAUGE )); }

poll_until 60 "no hero standing at (60, 200)" 'standing && near $HX 60 2 && near $HY 200 2'
echo "standing at ($HX, $HY), pose $POSE"

# Gun 101: ten rounds, five a press.
press_until z 8 "the gun is not in the hands" 'in_range "$CARRY" && [ "$AMMO" -ge 79 ]'
press_until z 8 "the ammunition bar is not at half" 'in_range "$CARRY" && near $AMMO 40 2'
press_until z 8 "the empty gun is still there" 'standing && [ "$AMMO" -eq 0 ]'
echo "gun 101 taken, fired and thrown away"

# The hero's own weapon on button 2.
case "$HERO" in
  1)
    # The swing takes 45 of the 100 and the gauge refills by itself (about 10 a second), so
    # the lowest bar seen during and just after the swing is read.
    press_and_see x ${OWN} 6 "burning swing"
    low=80
    for entry in "${SHOTS[@]}"; do
      read_shot "$entry"
      [ "$(gauge_bar)" -lt "$low" ] && low="$(gauge_bar)"
    done
    poll_until 20 "not standing after the swing" 'standing'
    [ "$(gauge_bar)" -lt "$low" ] && low="$(gauge_bar)"
    [ "$low" -ge 36 ] && [ "$low" -le 64 ] || fail "the gauge bar is at least $low of 80 during the swing"
    GAUGE="$low"
    ;;
  2)
    xdotool keydown x
    sleep 1
    burst 1
    xdotool keyup x
    in_range "$OWN" || fail "no gun fired while X is held (pose $POSE)"
    poll_until 20 "not standing after the gun" 'standing'
    [ "$GAUGE" -le 72 ] || fail "the gauge bar is $GAUGE of 80 after a second of fire"
    press_until x 12 "the second press did not reload" 'standing && [ "$GAUGE" -ge 79 ]'
    ;;
  3)
    press_and_see x ${OWN} 3 "shotgun shot"
    poll_until 20 "a shell is not gone" 'standing && near $GAUGE 60 1'
    ;;
esac
echo "own weapon used, gauge bar $GAUGE"

# The jump attack: up and down again.
jumped=""
for attempt in 1 2 3; do
  press c
  burst 6
  for entry in "${SHOTS[@]}"; do
    read_shot "$entry"
    if in_range "$JUMP" && [ "$HY" -le 190 ]; then jumped=1; fi
  done
  [ -n "$jumped" ] && break
  echo "  press $attempt of c: no jump attack in the air seen yet"
  sleep 1
done
[ -n "$jumped" ] || fail "no jump attack seen in the air"
poll_until 20 "not back on the ground" 'standing && near $HY 200 2'
echo "jumped and landed at ($HX, $HY)"

# To the post, over the launcher shell.
xdotool keydown Right
poll_until 30 "the hero does not stop at the post" '[ "$POSE" -ge 4 ] && [ "$POSE" -le 11 ] && near $HX 117 3'
xdotool keyup Right
press_until z 8 "the shell is not in the hands" 'in_range "$CARRY" && [ "$AMMO" -ge 79 ]'
# Right: it walks at the launcher stand, jumps back to x 100 and crouches to fire it.
crouched=""
for attempt in 1 2 3; do
  press Right
  burst 4
  if some_shot_shows ${CROUCH}; then crouched=1; break; fi
  # A lost press leaves the hero with the shell where it stood.
  in_range "$CARRY" && [ "$AMMO" -ge 79 ] && near $HX 117 3 || break
  echo "  press $attempt of Right: the hero still holds the shell at the post"
done
[ -n "$crouched" ] || fail "no crouch at the launcher seen ($(last_seen))"
near "$HX" 100 2 || fail "the launcher crouch is at x $HX"
poll_until 20 "the shell is not used up" 'standing && near $HX 100 2 && [ "$AMMO" -eq 0 ]'
echo "the launcher fired from x $HX"

# Down, up, X within a few ticks: special move 4, costing 240 of the 300 (the bar refills
# within a few seconds, so a move whose pictures the shots missed is tried again).
fired=""
for attempt in 1 2 3; do
  press Down
  press Up
  press x
  burst 2
  if some_shot_shows ${MOVE4} && [ "$POWER" -gt 0 ] && [ "$POWER" -lt 40 ]; then fired=1; break; fi
  echo "  attempt $attempt: $(last_seen)"
  sleep 4
done
[ -n "$fired" ] || fail "special move 4 not seen with the power bar below half"
echo "special move 4: power bar at $POWER of 80, pose $POSE"

quit_with_escape
echo "training ground with hero $HERO: all seen"
