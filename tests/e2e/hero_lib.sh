# Shared steps of the heroes' end-to-end tests, sourced after lib.sh: game.ini's start level and
# hero, keys held for a tick, screenshots taken with the S key and read by hero_shot (the
# heroes' pose codes and player 1's bars; see hero_shot.cpp).
#   $3  the hero_shot program    $4  the hero type (1 to 3)
SHOT_READER="$3"
HERO="$4"

# game.ini's [STARTUP] level and hero: the two lines after the section header.
start_at() {
  sed 's/\r$//' "$BUILD_DIR/game.ini" |
    awk -v level="$1" -v hero="$2" \
      'prev == "[STARTUP]" {print level; getline; print hero; prev = ""; next} {print; prev = $0}' |
    sed 's/$/\r/' > "$GAME_DIR/game.ini"
}

# A key held for about a tick (the game reads keys once a tick).
press() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended"
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
}

shopt -s nullglob
count_shots() {
  local shots=("$GAME_DIR"/shot*.bmp)
  echo "${#shots[@]}"
}

# Takes $1 shots (default 1) one right after another and reads them. SHOTS holds one entry a
# shot, in order: its pose lines and its bars line, joined by ";". Sets POSE_LIST to the first
# hero pose of each shot ("pose facing x y", "-" when none) and the bars of the last shot.
burst() {
  local n="${1:-1}" before after i f
  before="$(count_shots)"
  for _ in $(seq "$n"); do
    press s
  done
  for _ in $(seq 50); do
    after="$(count_shots)"
    [ "$after" -ge $(( before + n )) ] && break
    sleep 0.1
  done
  [ "$after" -ge $(( before + n )) ] || fail "only $(( after - before )) of $n shots written"
  sleep 0.3  # each is written in one go; give a slow disk its moment
  SHOTS=()
  for i in $(seq $(( before + 1 )) $(( before + n ))); do
    f="$(ls "$GAME_DIR"/shot*.bmp | sort -V | sed -n "${i}p")"
    SHOTS+=("$("$SHOT_READER" "$f" | paste -sd ';')")
  done
  LAST_SHOT="$f"
  read_shot "${SHOTS[-1]}"
}

# Reads one shot's entry: POSE FACING HX HY of its first hero pose (POSE -1 when none), and
# ENERGY GAUGE LOW_GAUGE POWER AMMO, the bars' lengths in logical units.
read_shot() {
  local entry="$1" line
  POSE=-1 FACING="" HX=-1 HY=-1
  IFS=';' read -r -a lines <<< "$entry"
  for line in "${lines[@]}"; do
    case "$line" in
      pose*) [ "$POSE" -lt 0 ] && read -r _ POSE FACING HX HY <<< "$line" ;;
      bars*) read -r _ ENERGY GAUGE LOW_GAUGE POWER AMMO <<< "$line" ;;
    esac
  done
}

# True when some shot of the last burst shows a pose from $1 to $2; sets the shot's values.
some_shot_shows() {
  local entry
  for entry in "${SHOTS[@]}"; do
    read_shot "$entry"
    if [ "$POSE" -ge "$1" ] && [ "$POSE" -le "$2" ]; then return 0; fi
  done
  return 1
}

# Polls with single shots, at most $1 times, until the condition (a command string) holds.
poll_until() {
  local tries="$1" what="$2"
  shift 2
  for _ in $(seq "$tries"); do
    burst 1
    if eval "$*"; then return 0; fi
    sleep 0.3
  done
  fail "$what (last: pose $POSE $FACING at ($HX, $HY), bars $ENERGY $GAUGE $LOW_GAUGE $POWER $AMMO, $(basename "$LAST_SHOT"))"
}

near() { [ "$1" -ge $(( $2 - $3 )) ] && [ "$1" -le $(( $2 + $3 )) ]; }

quit_with_escape() {
  press Escape
  wait_for_exit 20
  [ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
  [ ! -s "$WORK/stderr.txt" ] || fail "the program wrote to standard error"
}
