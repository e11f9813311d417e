#!/usr/bin/env bash
# A level whose theme will not play and whose script asks at once for a message from a
# malformed message file: both failures come in the tick that starts the level. Once the box is
# answered the program ends in order, with a failure status, instead of freezing.
source "$(dirname "$0")/lib.sh"
make_program_folder

# The level file's script entry after its "_STARTUP" label (five lines: command, name, three
# parameters) is replaced.
set_first_entry() {
  local file="$1" command="$2" name="$3" p1="$4"
  local at
  at="$(grep -n -m 1 -x $'_STARTUP\r' "$file" | cut -d: -f1)"
  [ -n "$at" ] || fail "no _STARTUP label in $(basename "$file")"
  local first=$(( at + 4 ))
  sed -i "${first}s/.*/${command}\r/; $((first + 1))s/.*/${name}\r/; $((first + 2))s/.*/${p1}\r/" "$file"
}
set_first_entry "$GAME_DIR/data/1.lvl" 53 "" 2       # level 1 goes on to level 2 at once
set_first_entry "$GAME_DIR/data/2.lvl" 34 DOCKS 1    # level 2 shows a message at once
echo "not music" > "$GAME_DIR/sound/theme2.mp3"     # level 2's theme
sed -i 's|^/1\r$|/x\r|' "$GAME_DIR/data/message.txt"  # the message's first variant marker
grep -q '^/x' "$GAME_DIR/data/message.txt" || fail "message.txt has no bad marker"

start_game
wait_for_window 20
answer_boxes_until_exit 60
grep -q "Cannot play MP3 stream!" "$WORK/stderr.txt" || fail "the theme's failure was not reported"
grep -q "message.txt, line [0-9]*: a variant marker needs a digit" "$WORK/stderr.txt" ||
  fail "the message file's error was not reported"
[ "$EXIT_STATUS" -ne 0 ] || fail "exit status 0 after fatal errors"
echo "fatal errors: exit $EXIT_STATUS after $BOXES_ANSWERED box(es)"
