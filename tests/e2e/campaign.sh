#!/usr/bin/env bash
# The campaign from end to end: a new game started from the menu plays levels 1 to 8 one after
# another, and the last ends with the outro video and then the outro story.
#
# Each level is shortened in the test's copy of the data: its own start-up label is renamed, and
# a start-up of the test's, in the free entries at the end of its script, brings on a marker
# (the boss whose type is 1000 + the level's number, known by its signature colour), lets it
# stand for a moment, completes the level and then does what the level itself does when it ends
# (its last "go to level" or "outro" command, copied from it). So the chain of levels the test
# sees is the levels' own; only the fights are left out.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/boss_lib.sh"
source "$(dirname "$0")/video_lib.sh"
VIDEO_COLOURS="$4"
make_program_folder
set_status MENU TRUE

# The depot (3) and the barracks (4) are built apart from the other levels: until both are in
# the sample data the campaign cannot be played through, and the run is skipped (CTest's skip
# code 77) rather than failed. Any other level missing fails below.
for n in 3 4; do
  if [ ! -f "$GAME_DIR/data/$n.lvl" ]; then
    echo "SKIP: the sample data has no level $n yet"
    exit 77
  fi
done

# The script types of the bosses 1001 to 1008.
SCRIPT_TYPES=(0 3 7 10 13 16 19 20 21)

# Rewrites data/$1.lvl as described above; prints the level's own ending ("53 <level>" or "85").
shorten_level() {
  local n="$1" file="$GAME_DIR/data/$1.lvl"
  [ -f "$file" ] || fail "there is no level $n"
  awk -v n="$n" -v type="${SCRIPT_TYPES[$n]}" -v out="$file.new" '
    { sub(/\r$/, ""); line[NR] = $0 }
    END {
      first = NR - 1500 + 1            # the 300 script entries, five lines each, end the file
      ending = ""
      for (k = 0; k < 300; k++) {
        at = first + 5 * k
        if (line[at] == 1 && line[at + 1] == "_STARTUP") line[at + 1] = "_LEVEL_STARTUP"
        if (line[at] == 53) ending = "53 " (line[at + 2] + 0)
        if (line[at] == 85) ending = "85"
      }
      if (ending == "") { print "none"; exit }
      # The test start-up in the last nine entries, which a level leaves free.
      split("1|_STARTUP|0|0|0;8|MARKER|0|1|0;11||100|0|0;13||0|0|0;E|;2|MARKER|0|0|0;15||" type "|0|0;18||250|200|0;71||0|0|0", entries, ";")
      for (k = 0; k < 9; k++) {
        at = first + 5 * (291 + k)
        if (line[at] != 0) { print "full"; exit }
        if (entries[k + 1] == "E|") {
          split(ending, e, " ")
          entries[k + 1] = e[1] "||" (e[2] + 0) "|0|0"
        }
        split(entries[k + 1], f, "|")
        for (i = 1; i <= 5; i++) line[at + i - 1] = f[i]
      }
      for (i = 1; i <= NR; i++) printf "%s\r\n", line[i] > out
      print ending
    }' "$file"
}

for n in 1 2 3 4 5 6 7 8; do
  ending="$(shorten_level "$n")"
  case "$ending" in
    none) fail "level $n has no ending of its own" ;;
    full) fail "level $n leaves no free script entries for the test" ;;
  esac
  mv "$GAME_DIR/data/$n.lvl.new" "$GAME_DIR/data/$n.lvl"
  ENDINGS="${ENDINGS:-}${ENDINGS:+, }$n: $ending"
done
echo "the levels end with: $ENDINGS"

start_game
wait_for_window 20

# Return through the menu (title, "Start new game", one player, the first hero), then on every
# level-completed screen; the markers seen, in the order they first show.
SEQUENCE=""
video=""
until=$(( $(date +%s) + 240 ))
while [ "$(date +%s)" -lt "$until" ]; do
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended (levels seen: $SEQUENCE)"
  if grab_screen; then
    case "$(screen_state)" in outro*) video=1; break ;; esac
    for boss in $("$BOSS_SCREEN" "$WORK/screen.rgb" "$SCREEN_W" "$SCREEN_H" | awk '$1 == "boss" {print $2}'); do
      case " $SEQUENCE " in *" $boss "*) ;; *) SEQUENCE="${SEQUENCE:+$SEQUENCE }$boss" ;; esac
    done
  fi
  xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
  xdotool keydown Return
  sleep 0.1
  xdotool keyup Return
  sleep 0.3
done
[ "$SEQUENCE" = "1001 1002 1003 1004 1005 1006 1007 1008" ] || fail "the levels' markers came in the order: '$SEQUENCE'"
echo "levels 1 to 8 followed one another"
[ -n "$video" ] || fail "no outro video after level 8"
wait_for_state outro2 10
echo "the outro video played: $SEEN"
# Then the story over its darkened backdrop: the sun disc (255, 220, 120) at logical (240, 40)
# and the sky at (10, 45), both at a fifth of their light.
story=0
for _ in $(seq 100); do
  if grab_screen && [ "$SCREEN_W" -eq 640 ]; then
    screen_pixel 481 81
    disc_ok=0; near "51 44 24" && disc_ok=1
    screen_pixel 21 91
    sky_ok=0; near "16 10 6" && sky_ok=1
    if [ "$disc_ok" -eq 1 ] && [ "$sky_ok" -eq 1 ]; then story=1; break; fi
  fi
  sleep 0.1
done
[ "$story" -eq 1 ] || fail "no outro story after the video (last: $R $G $B)"
echo "the outro story followed"
[ -z "$(message_boxes)" ] || fail "a message box is open"
escape_until_exit
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
stderr_is_clean
