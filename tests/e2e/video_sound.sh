#!/usr/bin/env bash
# The title video's sound track plays through the game's audio device: with SDL's disk audio
# driver the mixed output goes to a file, which must not be silent over the video's first two
# seconds (no theme plays at the title: the sound is the video's).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/video_lib.sh"
make_program_folder
set_status TITLE FALSE
export SDL_AUDIODRIVER=disk
export SDL_DISKAUDIOFILE="$WORK/mixed.raw"
start_game
wait_for_window 20
wait_for_state title0 20
from=$(stat -c %s "$WORK/mixed.raw" 2>/dev/null || echo 0)
sleep 2
to=$(stat -c %s "$WORK/mixed.raw" 2>/dev/null || echo 0)
close_from_desktop
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
[ "$to" -gt "$from" ] || fail "no sound output was written during the video"
# The output of those two seconds.
audible=$(tail -c +"$(( from + 1 ))" "$WORK/mixed.raw" | head -c "$(( to - from ))" | tr -d '\000' | wc -c)
echo "video sound: $audible of $(( to - from )) output bytes are not silent"
[ "$audible" -gt $(( (to - from) / 2 )) ] || fail "the output is (nearly) silent"
