#!/usr/bin/env bash
# The program plays its level theme through the real mixer: with SDL's disk audio driver the
# mixed output goes to a file, which must not be silent once the level runs.
source "$(dirname "$0")/lib.sh"
make_program_folder
export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE="$WORK/mixed.raw"
start_game
wait_for_window 20
sleep 4
[ -z "$(message_boxes)" ] || fail "a message box is open"
close_from_desktop
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
[ -s "$WORK/mixed.raw" ] || fail "no sound output was written"
total=$(stat -c %s "$WORK/mixed.raw")
audible=$(tr -d '\000' < "$WORK/mixed.raw" | wc -c)
echo "sound: $audible of $total output bytes are not silent"
[ "$audible" -gt $(( total / 10 )) ] || fail "the output is (nearly) silent"
