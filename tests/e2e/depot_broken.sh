#!/usr/bin/env bash
# Three broken copies of the depot (data/3.lvl) as the start level, each a fatal error with its
# message on standard error and, once the box is answered, exit status 1:
#   - a wave that names a definition block "NOPE" that the script does not hold;
#   - a wave whose block "EMPTY" sets no enemy type (its command 15 emptied);
#   - a level without walls: the first enemy placed in the walk band finds none.
source "$(dirname "$0")/lib.sh"

# [STARTUP]: level 3, hero 1.
start_level_3() {
  sed 's/\r$//' "$BUILD_DIR/game.ini" |
    awk 'prev == "[STARTUP]" {print "3"; getline; print "1"; prev = ""; next} {print; prev = $0}' |
    sed 's/$/\r/' > "$GAME_DIR/game.ini"
}

# Rewrites data/3.lvl through an awk program that sees the file without its CR line ends.
rewrite_level() {
  local level="$GAME_DIR/data/3.lvl"
  sed 's/\r$//' "$level" | awk "$1" | sed 's/$/\r/' > "$level.new"
  mv "$level.new" "$level"
}

run_broken() {
  local name="$1" message="$2"
  make_program_folder
  start_level_3
  rewrite_level "$3"
  start_game
  wait_for_window 20
  answer_boxes_until_exit 60
  [ "$EXIT_STATUS" -eq 1 ] || fail "$name: exit status $EXIT_STATUS"
  grep -qF "$message" "$WORK/stderr.txt" || fail "$name: no '$message' on standard error"
  [ "$BOXES_ANSWERED" -ge 1 ] || fail "$name: no box was shown"
  echo "$name: '$message', $BOXES_ANSWERED box(es), exit 1"
  rm -rf "$GAME_DIR" "$WORK/stderr.txt"
}

# Script entries are five lines: command, name, P1, P2, P3. The first wave the script creates
# is "MARINE1" (command 8); its definition block follows later (command 2).
run_broken "missing block" 'Enemy Creation for "NOPE" not found!' \
  'prev == "8" && $0 == "MARINE1" && !done {print "NOPE"; done = 1; prev = ""; next} {print; prev = $0}'

run_broken "block without a type" 'No Typus defined for "EMPTY"!' '
  $0 == "MARINE1" { print "EMPTY"; if (prev == "2") header = NR; prev = $0; next }
  header && NR == header + 4 { print "0"; header = 0; prev = $0; next }  # the next entry: 15 becomes 0
  { print; prev = $0 }'

# Walls are seven lines: name, kind, solid, x1, y1, x2, y2; the depot's edges are named so.
run_broken "no walls" 'Out of wall bounds!' \
  '(prev == "BACK" || prev == "FRONT") {print "0"; prev = ""; next} {print; prev = $0}'
