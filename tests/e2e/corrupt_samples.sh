#!/usr/bin/env bash
# A hundred samples that will not load: one box, then the program ends in order with a failure
# status; the other failures go to standard error only.
source "$(dirname "$0")/lib.sh"
make_program_folder
count=0
for sample in "$GAME_DIR"/sound/*.wav; do
  echo "not a sound" > "$sample"
  count=$((count + 1))
done
[ "$count" -eq 100 ] || fail "$count samples in the sample data, not 100"
start_game
wait_for_window 20
answer_boxes_until_exit 60
[ "$BOXES_ANSWERED" -eq 1 ] || fail "$BOXES_ANSWERED boxes for the corrupt samples"
[ "$(grep -c 'Cannot load WAV file!' "$WORK/stderr.txt")" -eq 100 ] || fail "not every corrupt sample was reported"
[ "$EXIT_STATUS" -ne 0 ] || fail "exit status 0 after fatal errors"
echo "corrupt samples: one box, exit $EXIT_STATUS"
