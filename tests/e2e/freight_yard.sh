#!/usr/bin/env bash
# The freight yard (data/80.lvl) with the second hero: the level's script plays the hero's
# cut-scene movements, and screenshots (the S key) show them by the pose code the hero sheets
# carry (tools/datagen_sheets.cpp, DrawPoseCode): eight squares of 4 x 4 window pixels across
# the chest, 23 to 24 above the feet; a yellow marker on the side the hero faces, then the
# pose's offset in 7 bits away from it, magenta 1 and cyan 0.
#   - the held pose: pose 70 with the feet at level (120, 180), window (240, 360);
#   - the ride: pose 0 at depth 79, carried at least 60 units to the right (in 5 s at full
#     speed);
#   - the end: standing at (200, 200) with controls on; down, up, button 2 (move 4, cost 240)
#     takes player 1's power bar below half at once, and it is full again within a few seconds.
# Standard error stays empty and Escape ends the program with status 0.
source "$(dirname "$0")/lib.sh"
make_program_folder
# [STARTUP]: level 80, hero 2.
sed 's/\r$//' "$BUILD_DIR/game.ini" |
  awk 'prev == "[STARTUP]" {print "80"; getline; print "2"; prev = ""; next} {print; prev = $0}' |
  sed 's/$/\r/' > "$GAME_DIR/game.ini"
start_game
wait_for_window 20
le32() { od -An -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }

shopt -s nullglob
count_shots() { local shots=("$GAME_DIR"/shot*.bmp); echo "${#shots[@]}"; }

# Takes a shot with the S key (held a little over a tick); sets SHOT and its layout. A press
# that finds the window still busy is made again, as a person would.
take_shot() {
  local before after attempt
  before="$(count_shots)"
  after="$before"
  for attempt in 1 2 3 4 5; do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended"
    xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
    xdotool keydown s
    sleep 0.1
    xdotool keyup s
    for _ in $(seq 30); do
      after="$(count_shots)"
      [ "$after" -gt "$before" ] && break 2
      sleep 0.1
    done
  done
  [ "$after" -gt "$before" ] || fail "no new shot<N>.bmp after pressing S five times"
  SHOT="$(ls -t "$GAME_DIR"/shot*.bmp | head -n 1)"
  sleep 0.3  # written in one go; give a slow disk its moment
  OFFSET="$(le32 "$SHOT" 10)"
  WIDTH="$(le32 "$SHOT" 18)"
  HEIGHT="$(le32 "$SHOT" 22)"
  [ "$WIDTH" -eq 640 ] && [ "$HEIGHT" -eq 480 ] || fail "$(basename "$SHOT") is ${WIDTH}x${HEIGHT}"
  ROW=$(( (WIDTH * 3 + 3) / 4 * 4 ))
}

# A window row (0 at the top) of the shot as one character a pixel: Y yellow, M magenta,
# C cyan (the pose code's colours), P the power bar's purple, . anything else.
row_codes() {
  local at=$(( OFFSET + (HEIGHT - 1 - $1) * ROW ))
  od -An -t u1 -v -j "$at" -N $(( WIDTH * 3 )) "$SHOT" | tr -s ' ' '\n' | grep -v '^$' | awk '
    { v[NR % 3] = $1 }
    NR % 3 == 0 {
      b = v[1]; g = v[2]; r = v[0]; c = "."
      if (r > 200 && g > 200 && b < 60) c = "Y"
      else if (r > 200 && g < 60 && b > 200) c = "M"
      else if (r < 60 && g > 200 && b > 200) c = "C"
      else if (r > 150 && g < 120 && b > 180) c = "P"
      printf "%s", c
    }
    END { print "" }'
}

# Reads a pose code from a row string: sets POSE and FEET_X (the feet's window x); false when
# the row holds no whole code.
decode_pose() {
  local line="$1" prefix first last c dir k ch pose=0
  [[ "$line" == *Y* ]] || return 1
  prefix="${line%%Y*}"; first=${#prefix}
  prefix="${line%Y*}"; last=${#prefix}
  [ $(( last - first )) -le 4 ] || return 1
  c=$(( (first + last) / 2 ))
  if [ "$c" -ge 28 ] && [[ "${line:$((c - 4)):1}" == [MC] ]]; then
    dir=-1; FEET_X=$(( c - 13 ))   # facing right: the code lies left of the marker
  elif [[ "${line:$((c + 4)):1}" == [MC] ]]; then
    dir=1; FEET_X=$(( c + 15 ))    # facing left, the picture mirrored
  else
    return 1
  fi
  for k in 1 2 3 4 5 6 7; do
    ch="${line:$((c + dir * 4 * k)):1}"
    case "$ch" in
      M) pose=$(( pose | (1 << (7 - k)) )) ;;
      C) ;;
      *) return 1 ;;
    esac
  done
  POSE=$pose
}

# The pose of a hero whose feet stand at depth $1 (height 0, camera at the origin): its code's
# window rows are 2 y - 47 and 2 y - 46. Sets POSE and FEET_X; false without one.
pose_at_depth() {
  local y=$1 r
  for r in $(( 2 * y - 47 )) $(( 2 * y - 46 )); do
    decode_pose "$(row_codes "$r")" && return 0
  done
  return 1
}

# Player 1's power bar: 80 units from logical (30, 23), drawn by the fraction of 300 it shows;
# its pure rows are window rows 48 to 51. Sets BAR to the row string.
read_power_bar() { BAR="$(row_codes 49)"; }
bar_at() { [ "${BAR:$(( 2 * (30 + $1) + 1 )):1}" = P ]; }

xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || true
[ -z "$(message_boxes)" ] || fail "a message box is open"

# The held pose, once the title card and the jump off the platform are over.
found=""
for _ in $(seq 60); do
  take_shot
  if pose_at_depth 180 && [ "$POSE" -eq 70 ]; then found=1; break; fi
  sleep 0.3
done
[ -n "$found" ] || fail "no hero holding pose 70 at depth 180 in $(basename "$SHOT")"
echo "holding pose 70, feet at window x $FEET_X"
[ "$FEET_X" -ge 239 ] && [ "$FEET_X" -le 241 ] || fail "the held pose stands at window x $FEET_X, not 240"

# The ride: pose 0 on the train's roof at depth 79, moving right with the train.
found=""
for _ in $(seq 60); do
  take_shot
  if pose_at_depth 79 && [ "$POSE" -eq 0 ]; then found=1; break; fi
  sleep 0.3
done
[ -n "$found" ] || fail "no hero riding at depth 79 in $(basename "$SHOT")"
first_x=$FEET_X
# 5 s of riding carry it about 100 units at 20 ticks a second; a loaded machine runs fewer
# ticks, so the shots go on until it is 60 units further, while it still rides.
sleep 5
moved=""
for _ in $(seq 20); do
  take_shot
  pose_at_depth 79 && [ "$POSE" -eq 0 ] || fail "the hero stopped riding before it was 60 units further ($(basename "$SHOT"))"
  if [ $(( FEET_X - first_x )) -ge 120 ]; then moved=1; break; fi
  sleep 0.5
done
echo "riding from window x $first_x to $FEET_X"
[ -n "$moved" ] || fail "the rider moved only $(( (FEET_X - first_x) / 2 )) units"

# Back on the ground, it walks to (200, 200); then the player has the controls.
found=""
for _ in $(seq 60); do
  take_shot
  if pose_at_depth 200 && [ "$FEET_X" -ge 399 ] && [ "$FEET_X" -le 401 ] && [ "$POSE" -le 3 ]; then
    found=1
    break
  fi
  sleep 0.3
done
[ -n "$found" ] || fail "no hero standing at (200, 200) in $(basename "$SHOT")"
echo "standing at (200, 200), pose $POSE"
sleep 1  # the script gives the controls back in the tick after the walk ends
read_power_bar
bar_at 78 || fail "the power bar is not full before the special move"

# Down, up, button 2 (X), each held about a tick: special move 4, which costs 240 of 300.
fired=""
for attempt in 1 2 3; do
  for key in Down Up x; do
    xdotool keydown "$key"
    sleep 0.1
    xdotool keyup "$key"
  done
  take_shot
  read_power_bar
  if bar_at 2 && ! bar_at 40; then fired=1; break; fi
  echo "attempt $attempt: the power bar still reaches half"
  sleep 4
done
[ -n "$fired" ] || fail "the special move did not take the power bar below half"
echo "power bar below half after the special move"
full=""
for _ in $(seq 20); do
  sleep 0.5
  take_shot
  read_power_bar
  if bar_at 78; then full=1; break; fi
done
[ -n "$full" ] || fail "the power bar did not fill again"
echo "power bar full again"

xdotool keydown Escape
sleep 0.2
xdotool keyup Escape
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
[ ! -s "$WORK/stderr.txt" ] || fail "the program wrote to standard error"
echo "freight yard: hold, ride, walk and special move seen"
