#!/usr/bin/env bash
# A hundred samples that will not load: one box, then the program ends in order with a failure
# status; the other failures go to standard error only.
source "$(dirname "$0")/lib.sh"
make_program_folder
# The samples wave.ini names: the lines after its header up to the first empty one.
names="$(tr -d '\r' < "$GAME_DIR/sound/wave.ini" | awk '/^\[WAVE_FILENAMES\]$/ {on = 1; next} on && $0 == "" {on = 0} on')"
count=0
while read -r name; do
  echo "not a sound" > "$GAME_DIR/sound/$name.wav"
  count=$((count + 1))
done <<< "$names"
[ "$count" -eq 100 ] || fail "wave.ini names $count samples, not 100"
start_game
wait_for_window 20
answer_boxes_until_exit 60
[ "$BOXES_ANSWERED" -eq 1 ] || fail "$BOXES_ANSWERED boxes for the corrupt samples"
[ "$(grep -c 'Cannot load WAV file!' "$WORK/stderr.txt")" -eq 100 ] || fail "not every corrupt sample was reported"
[ "$EXIT_STATUS" -ne 0 ] || fail "exit status 0 after fatal errors"
echo "corrupt samples: one box, exit $EXIT_STATUS"
