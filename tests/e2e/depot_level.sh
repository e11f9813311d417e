#!/usr/bin/env bash
# The depot (data/3.lvl, tools/datagen_level3.cpp) from game.ini's start level: the waves come
# in, the train stops and its marines jump off, the foreman brings its boss bar, the sign falls
# and lies, the porter walks to its second point; the script knocks every enemy out and they
# vanish, their clubs lie in the yard, "DEPOT CLEAR" shows; Return closes it, the level-completed
# screen follows, and Escape ends the program with status 0. No message box opens.
#
# Screenshots (the S key) about every second are read by colour (shot_colours): each enemy kind
# wears its own colour (tools/datagen_enemy_sheets.cpp), as do the sign, the porter and the
# club lying on the floor; the boss bar is red at window pixel (24, 466); text labels are gold.
# The view is fixed at the level's origin, so a level point (x, y) is window pixel (2x, 2y).
source "$(dirname "$0")/lib.sh"
SHOT_COLOURS="$3"
make_program_folder
# [STARTUP]: level 3, hero 1.
sed 's/\r$//' "$BUILD_DIR/game.ini" |
  awk 'prev == "[STARTUP]" {print "3"; getline; print "1"; prev = ""; next} {print; prev = $0}' |
  sed 's/$/\r/' > "$GAME_DIR/game.ini"
start_game
wait_for_window 20

# A screenshot that must come (lib.sh's take_shot leaves SHOT empty when none came).
shot() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended"
  take_shot
  [ -n "$SHOT" ] || fail "no new shot<N>.bmp after pressing S"
}

hold_key() {
  xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
}

# The colours looked for: the kinds that enter (small alien 2, alien soldier 4, claw alien 5,
# mutant 6, marine 11, spit alien 14), the boss bar, the sign lying broken, the porter near its
# second point (140, 209), the club (weapon 1's item) in the yard, gold text in the message box
# and on the level-completed screen.
KINDS=(2 4 5 6 11 14)
declare -A KIND_COLOUR=([2]="120 220 80" [4]="40 140 60" [5]="200 60 160" [6]="180 180 60" [11]="110 130 50"
                        [14]="230 140 180")
measure() {
  local queries=()
  for k in "${KINDS[@]}"; do queries+=(0 0 640 480 ${KIND_COLOUR[$k]} 10); done
  queries+=(22 464 27 469 230 40 40 40)        # boss bar
  queries+=(0 240 640 470 0 110 96 10)         # the sign lying broken
  queries+=(250 330 310 420 150 40 200 10)     # the porter at its second point
  queries+=(0 280 640 470 240 200 60 6)        # the club lying
  queries+=(40 380 600 445 255 204 51 12)      # the message's gold text (a club is near its colour)
  queries+=(160 100 480 140 255 204 51 12)     # "Level Completed!"
  queries+=(0 300 640 470 ${KIND_COLOUR[11]} 10)  # a marine in the yard: off the train
  mapfile -t COUNTS < <("$SHOT_COLOURS" "$SHOT" "${queries[@]}")
  [ "${#COUNTS[@]}" -eq 13 ] || fail "could not read $(basename "$SHOT")"
  rm -f "$SHOT"
}
kind_count() { local i; for i in "${!KINDS[@]}"; do [ "${KINDS[$i]}" = "$1" ] && echo "${COUNTS[$i]}"; done; }
no_box() { [ -z "$(message_boxes)" ] || fail "a message box is open"; }

# The waves, the train, the boss bar, the sign and the porter.
declare -A SEEN=()
for _ in $(seq 120); do
  no_box
  shot
  measure
  for k in "${KINDS[@]}"; do [ "$(kind_count "$k")" -gt 40 ] && SEEN[kind$k]=1; done
  [ "${COUNTS[6]}" -ge 12 ] && SEEN[bossbar]=1
  [ "${COUNTS[7]}" -gt 40 ] && SEEN[sign]=1
  [ "${COUNTS[8]}" -gt 60 ] && SEEN[porter]=1
  [ "${COUNTS[12]}" -gt 40 ] && SEEN[marine_off_train]=1
  [ "${#SEEN[@]}" -eq 10 ] && break
  sleep 0.5
done
echo "seen: ${!SEEN[*]}"
[ "${#SEEN[@]}" -eq 10 ] || fail "not everything came on: ${!SEEN[*]}"

# The knock-out: every enemy colour gone while the clubs lie, then the message.
gone=0
message=0
for _ in $(seq 60); do
  no_box
  shot
  measure
  total=0
  for i in "${!KINDS[@]}"; do total=$(( total + COUNTS[i] )); done
  echo "after the knock-out: kinds $total club ${COUNTS[9]} message ${COUNTS[10]}"
  if [ "${COUNTS[10]}" -gt 40 ]; then message=1; break; fi
  if [ "$total" -lt 10 ] && [ "${COUNTS[9]}" -gt 30 ]; then gone=1; fi
  sleep 0.3
done
[ "$gone" -eq 1 ] || fail "the enemies did not all vanish leaving their clubs in the yard"
[ "$message" -eq 1 ] || fail "no \"DEPOT CLEAR\" message"
echo "enemies gone, clubs lying, message shown"

# Return closes the message; the level-completed screen follows.
completed=0
for _ in $(seq 40); do
  no_box
  [ "${COUNTS[10]}" -gt 40 ] && hold_key Return
  sleep 0.5
  shot
  measure
  if [ "${COUNTS[11]}" -gt 50 ]; then completed=1; break; fi
done
[ "$completed" -eq 1 ] || fail "no level-completed screen after the message"
echo "level completed"

for _ in 1 2 3 4 5; do
  kill -0 "$GAME_PID" 2>/dev/null || break
  hold_key Escape
  for _ in $(seq 20); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
done
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
if grep -q -i "not found\|not loaded\|unknown" "$WORK/stderr.txt"; then fail "standard error names a problem"; fi
echo "depot: played through, exit 0"
