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

# Polls with single shots, at most $1 times, until the condition (a command string) holds;
# false when it never does. Each shot's reading is traced, for a look at a failed run.
watch_for() {
  local tries="$1"
  shift
  for _ in $(seq "$tries"); do
    burst 1
    echo "  shot: pose $POSE $FACING ($HX, $HY), bars $ENERGY $GAUGE $LOW_GAUGE $POWER $AMMO"
    if eval "$*"; then return 0; fi
    sleep 0.3
  done
  return 1
}

last_seen() {
  echo "last: pose $POSE $FACING at ($HX, $HY), bars $ENERGY $GAUGE $LOW_GAUGE $POWER $AMMO, $(basename "$LAST_SHOT")"
}

# Polls as watch_for does, and fails with the message $2 when the condition never holds.
poll_until() {
  local tries="$1" what="$2"
  shift 2
  watch_for "$tries" "$@" || fail "$what ($(last_seen))"
}

# A heavily loaded machine can stall the game for longer than a key is held, and the press is
# then lost, as a person's tap can be. These press again, at most three times in all, when
# what the press does has not come.
#   press_until KEY TRIES WHAT CONDITION: polls up to TRIES shots after each press.
press_until() {
  local key="$1" tries="$2" what="$3" attempt
  shift 3
  for attempt in 1 2 3; do
    press "$key"
    if watch_for "$tries" "$@"; then return 0; fi
    echo "  press $attempt of $key: $what not yet"
  done
  fail "$what ($(last_seen))"
}
#   press_and_see KEY FIRST LAST SHOTS WHAT: a burst of SHOTS shots after each press until one
#   of them shows a pose from FIRST to LAST. With HOLD_KEY set the key is held down through the
#   burst (the second hero's gun shows its firing pictures only while button 2 is held). With
#   WAIT_STANDING set, each press waits until the hero stands again (after a blow of an enemy,
#   say), as a player waits to act.
press_and_see() {
  local key="$1" first="$2" last="$3" shots="$4" what="$5" attempt
  for attempt in 1 2 3 4 5; do
    if [ -n "${WAIT_STANDING:-}" ]; then
      watch_for 40 '[ "$POSE" -ge 0 ] && [ "$POSE" -le 3 ]' || fail "the hero does not stand again ($(last_seen))"
    fi
    if [ -n "${HOLD_KEY:-}" ]; then
      xdotool keydown "$key"
      burst "$shots"
      xdotool keyup "$key"
    else
      press "$key"
      burst "$shots"
    fi
    if some_shot_shows "$first" "$last"; then return 0; fi
    echo "  press $attempt of $key: $what not seen yet ($(last_seen))"
    [ "$attempt" -lt 3 ] || [ -n "${WAIT_STANDING:-}" ] || break
    sleep 1
  done
  fail "no $what seen"
}

near() { [ "$1" -ge $(( $2 - $3 )) ] && [ "$1" -le $(( $2 + $3 )) ]; }

quit_with_escape() {
  press Escape
  wait_for_exit 20
  [ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
  [ ! -s "$WORK/stderr.txt" ] || fail "the program wrote to standard error"
}

# A failing run keeps its last shot in the working folder (the build's tests/e2e under ctest)
# for a look at what the screen showed.
eval "plain_$(declare -f fail)"
fail() {
  if [ -n "${LAST_SHOT:-}" ] && [ -f "$LAST_SHOT" ]; then
    cp "$LAST_SHOT" "$PWD/$(basename "$0" .sh)_hero${HERO}_last.bmp" 2>/dev/null || true
  fi
  plain_fail "$@"
}
