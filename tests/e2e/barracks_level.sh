#!/usr/bin/env bash
# The barracks (data/4.lvl, tools/datagen_level4.cpp) from game.ini's start level, one player:
#  1. once play begins the crate stands whole in front of the hero, the hidden container's
#     weapon lies at its place and no "C2P" crate is drawn;
#  2. Z (player 1's button 1), pressed again and again, shakes the crate off its place; within
#     eight presses it has burst and gone and the energy item it held lies in the yard;
#  3. the raft drifts out on the right, and the radio message follows;
#  4. after Return every kind of the garrison shows and player 1's energy bar is shorter than it
#     was;
#  5. Escape (game.ini's Escape on) ends the program with exit status 0; no message box opens
#     and standard error names no missing file or unknown kind.
#
# The screen is grabbed from the virtual display (import -window root) and read by colour: the
# view is fixed at the level's origin, so a level point (x, y) is window pixel (2x, 2y). Each
# enemy kind wears its own colour, read from the table of tools/datagen_enemy_sheets.cpp; the
# crate is the street tileset's (170, 115, 55); the effects sheet paints its pictures in eight
# hues by tile offset, the weapon item (offset 7) blue (70, 130, 240) and the energy item
# (offset 20) grey (160, 160, 170); message text is gold (255, 204, 51) and player 1's energy
# bar red (230, 40, 40), 200 pixels long at full energy on window row 26.
source "$(dirname "$0")/lib.sh"
X_WATCH="$3"
# The boss tests' steps for game.ini's start level and for Escape (their screen reader, the
# third argument there, is not needed here).
set -- "$1" "$2" ""
source "$(dirname "$0")/boss_lib.sh"
SOURCES="$(cd "$(dirname "$0")/../.." && pwd)"

# The kinds' colours: "type R G B" for each row of the sheet table.
declare -A KIND_COLOUR=()
while read -r type r g b; do KIND_COLOUR[$type]="$r,$g,$b"; done < <(
  sed -nE 's/^ *\{([0-9]+), [0-9]+, \{([0-9]+), ([0-9]+), ([0-9]+)\}.*/\1 \2 \3 \4/p' "$SOURCES/tools/datagen_enemy_sheets.cpp")
# The garrison: beetle, small alien, mutant, tentacle, raft's small alien aside, marine,
# sergeant, rough rider, exploding alien, corporal.
GARRISON=(1 2 6 8 11 12 15 17 18)
for k in "${GARRISON[@]}" 9; do [ -n "${KIND_COLOUR[$k]:-}" ] || fail "no colour for kind $k in the sheet table"; done
CRATE="170,115,55"
WEAPON_ITEM="70,130,240"
ENERGY_ITEM="160,160,170"
GOLD="255,204,51"
BAR_RED="230,40,40"

make_program_folder
set_start_level 4
start_game
wait_for_window 20

# Grabs the game window's client area into grab.png.
grab() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended"
  [ -z "$(message_boxes)" ] || fail "a message box is open"
  eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW" 2>/dev/null)" || fail "the window has gone"
  import -silent -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$WORK/grab.png" 2>/dev/null ||
    fail "could not grab the screen"
}

# count X Y W H COLOUR: the pixels of that exact colour in a window rectangle of the last grab.
count() { histogram "$@" | pixels_of "$5"; }
histogram() { convert "$WORK/grab.png" -crop "$3x$4+$1+$2" +repage -format %c histogram:info:- 2>/dev/null; }
# The pixels of a colour in a histogram read from standard input.
pixels_of() { awk -v c="($1)" 'index($0, c) {n += $1} END {print n + 0}'; }

# The crate's picture around its place (level (100, 190), window x 172 to 228), read $1 times
# $2 ms apart by the watcher: one line "pixels leftmost rightmost" of the crate's colour a read.
CRATE_BOX=(140 300 120 100)
watch_crate() { "$X_WATCH" "$GAME_WINDOW" "${CRATE_BOX[@]}" ${CRATE//,/ } "$1" "$2"; }

# What the raft does meanwhile: seen in the right half of the view.
RAFT_RIGHT=0
watch_raft() { [ "$(count 320 250 320 230 "${KIND_COLOUR[9]}")" -gt 40 ] && RAFT_RIGHT=1; return 0; }

# 1. The scene: the crate whole at its place, the cache's weapon, no crate for two players.
REST=""
for _ in $(seq 120); do
  grab
  span="$(watch_crate 1 0)" || fail "could not watch the crate"
  if [ "${span%% *}" -gt 1000 ]; then REST="$span"; break; fi
  sleep 0.5
done
[ -n "$REST" ] || fail "no crate in front of the hero"
echo "the crate stands at window x ${REST#* }"
# The cache lays its weapon down on the first tick of play: it may still be falling.
for _ in $(seq 10); do
  [ "$(count 470 380 60 60 "$WEAPON_ITEM")" -gt 200 ] && break
  sleep 0.2
  grab
done
[ "$(count 470 380 60 60 "$WEAPON_ITEM")" -gt 200 ] || fail "the hidden container's weapon does not lie at level (250, 205)"
[ "$(count 0 0 640 480 "$CRATE")" -eq "${REST%% *}" ] || fail "a second crate shows: the crate for two players is drawn"
[ "$(count 0 250 640 230 "$ENERGY_ITEM")" -eq 0 ] || fail "an energy item lies about before the crate burst"
FULL_BAR="$(count 0 26 640 1 "$BAR_RED")"
echo "player 1's energy bar: $FULL_BAR pixels"
[ "$FULL_BAR" -gt 100 ] || fail "no energy bar for player 1"

# 2. The blows. Unstruck, the crate stands still.
[ "$(watch_crate 30 10 | sort -u)" = "$REST" ] || fail "the crate moves before it is struck"
shaken=0
gone=0
item=0
for press in $(seq 8); do
  # The crate is watched through the press and a while after: a shake lasts nine ticks.
  watch_crate 60 10 > "$WORK/crate.txt" &
  watcher=$!
  xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
  xdotool keydown z
  sleep 0.2
  xdotool keyup z
  wait "$watcher" || fail "could not watch the crate"
  while read -r span; do
    if [ "${span%% *}" -eq 0 ]; then
      gone=1
    elif [ "${span#* }" != "${REST#* }" ]; then  # moved off its place
      shaken=1
    fi
  done < "$WORK/crate.txt"
  grab
  watch_raft
  [ "$(count 0 250 640 230 "$ENERGY_ITEM")" -gt 200 ] && item=1
  echo "press $press: crate at last $(tail -n 1 "$WORK/crate.txt"), shaken $shaken, gone $gone, item $item"
  [ "$gone" -eq 1 ] && [ "$item" -eq 1 ] && break
done
[ "$shaken" -eq 1 ] || fail "the blows never shook the crate off its place"
[ "$gone" -eq 1 ] || fail "the crate still stands after eight presses"
[ "$item" -eq 1 ] || fail "no energy item came out of the crate"

# 3. The raft drifts out on the right; the message follows once it has gone.
message=0
for _ in $(seq 180); do
  grab
  watch_raft
  if [ "$(count 40 330 560 110 "$GOLD")" -gt 1000 ]; then message=1; break; fi
  sleep 0.5
done
[ "$RAFT_RIGHT" -eq 1 ] || fail "no raft seen on the right"
[ "$message" -eq 1 ] || fail "no radio message"
[ "$(count 0 0 640 480 "${KIND_COLOUR[9]}")" -eq 0 ] || fail "the raft is still in the view with the message"
echo "the raft drifted out; the message shows"

# 4. The garrison and the hero's energy.
for _ in $(seq 10); do
  [ "$(count 40 330 560 110 "$GOLD")" -gt 1000 ] || break
  xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
  xdotool keydown Return
  sleep 0.2
  xdotool keyup Return
  sleep 0.3
  grab
done
declare -A SEEN=()
started=$(date +%s)
while [ $(( $(date +%s) - started )) -lt 90 ]; do
  grab
  histogram 0 0 640 480 > "$WORK/colours.txt"
  for k in "${GARRISON[@]}"; do [ "$(pixels_of "${KIND_COLOUR[$k]}" < "$WORK/colours.txt")" -gt 40 ] && SEEN[kind$k]=1; done
  bar="$(count 0 26 640 1 "$BAR_RED")"
  [ "$bar" -gt 0 ] && [ "$bar" -lt "$FULL_BAR" ] && SEEN[hurt]=1
  [ "${#SEEN[@]}" -eq $(( ${#GARRISON[@]} + 1 )) ] && break
  sleep 0.2
done
echo "seen after $(( $(date +%s) - started )) s: ${!SEEN[*]}"
[ "${#SEEN[@]}" -eq $(( ${#GARRISON[@]} + 1 )) ] || fail "not everything showed: ${!SEEN[*]}"

# 5. Escape ends the program.
escape_until_exit
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
stderr_is_clean
echo "barracks: exit 0"
