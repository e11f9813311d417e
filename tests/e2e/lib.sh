# Shared steps of the end-to-end tests: a private copy of the program folder, the program
# started under the virtual display, its window found, its message boxes answered, its end
# awaited. Sourced by the test scripts, which run inside xvfb-run.
set -euo pipefail

BUILD_DIR="$1"
X_CLOSE="$2"
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
# One drawing thread in the software renderer: fewer threads for the leak checker to stop at exit.
export LP_NUM_THREADS=0
# Leaks inside the system's display and sound libraries are theirs, not the game's.
# The thread-local storage of unloaded display drivers is not scanned: the leak checker's walk
# over it can fault once the driver is gone.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/lsan.supp:print_suppressions=0:use_tls=0"
unset SDL_VIDEODRIVER

WORK="$(mktemp -d)"
GAME_PID=""
cleanup() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then kill -9 "$GAME_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -f "$WORK/stderr.txt" ]; then echo "--- program stderr:" >&2; cat "$WORK/stderr.txt" >&2; fi
  exit 1
}

# A program folder of our own: the program and a copy of the sample data beside it.
make_program_folder() {
  GAME_DIR="$WORK/game"
  mkdir -p "$GAME_DIR"
  cp "$BUILD_DIR/vantrel" "$GAME_DIR/"
  cp "$BUILD_DIR/game.ini" "$GAME_DIR/"
  for d in data level sound sprites; do
    if [ -d "$BUILD_DIR/$d" ]; then cp -r "$BUILD_DIR/$d" "$GAME_DIR/"; fi
  done
}

start_game() {
  (cd "$GAME_DIR" && exec ./vantrel) 2>"$WORK/stderr.txt" &
  GAME_PID=$!
}

# Waits up to $1 seconds for the game window; sets GAME_WINDOW.
wait_for_window() {
  local limit=$(( $1 * 10 ))
  for _ in $(seq "$limit"); do
    GAME_WINDOW="$(xdotool search --name '^Vantrel$' 2>/dev/null | head -n 1 || true)"
    if [ -n "$GAME_WINDOW" ]; then return 0; fi
    kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended before its window appeared"
    sleep 0.1
  done
  fail "no game window after $1 s"
}

# Waits until the file holds a line matching the pattern.
wait_for_line() {
  local file="$1" pattern="$2" limit=$(( $3 * 10 ))
  for _ in $(seq "$limit"); do
    if [ -f "$file" ] && grep -q -- "$pattern" "$file"; then return 0; fi
    sleep 0.1
  done
  fail "no line '$pattern' in $(basename "$file") after $3 s"
}

# Message boxes: named top-level windows without a class, whatever their caption (the game
# window's class is "vantrel").
message_boxes() {
  xwininfo -root -tree 2>/dev/null | awk '/^     0x[0-9a-f]+ ".*": \(\)/ {print $1}' | while read -r id; do
    if [ "$((id))" != "$((${GAME_WINDOW:-0}))" ]; then echo "$id"; fi
  done
}

# Answers every box open now, as a person would; adds them to BOXES_ANSWERED.
answer_open_boxes() {
  for id in $(message_boxes); do
    sleep 0.3
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key Return 2>/dev/null || true
    BOXES_ANSWERED=$((BOXES_ANSWERED + 1))
    sleep 0.3
  done
}

# Answers every box that shows up, as a person would, until the program ends or $1 s pass.
# Sets BOXES_ANSWERED and EXIT_STATUS.
answer_boxes_until_exit() {
  local limit=$(( $1 * 10 ))
  BOXES_ANSWERED=0
  for _ in $(seq "$limit"); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then break; fi
    answer_open_boxes
    sleep 0.1
  done
  wait_for_exit 1
}

# Waits up to $1 seconds for the program to end; sets EXIT_STATUS.
wait_for_exit() {
  local limit=$(( $1 * 10 ))
  for _ in $(seq "$limit"); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      set +e
      wait "$GAME_PID"
      EXIT_STATUS=$?
      set -e
      GAME_PID=""
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not end within $1 s"
}

close_from_desktop() {
  "$X_CLOSE" "$GAME_WINDOW"
}

# Holds a key for a moment as a person does: the game reads held keys once a tick.
press() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended before $1 was pressed"
  xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
  sleep 0.2
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
}

# Screenshots: the S key writes shot<N>.bmp beside the program.
shopt -s nullglob
count_shots() { local shots=("$GAME_DIR"/shot*.bmp); echo "${#shots[@]}"; }
le32() { od -An -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }

# Takes a shot with the S key; sets SHOT to the newest file (empty when none came) and
# OFFSET, WIDTH, HEIGHT and ROW for pixel.
take_shot() {
  local before after
  before="$(count_shots)"
  press s
  for _ in $(seq 20); do
    after="$(count_shots)"
    [ "$after" -gt "$before" ] && break
    sleep 0.1
  done
  SHOT=""
  [ "$after" -gt "$before" ] || return 0
  SHOT="$(ls -t "$GAME_DIR"/shot*.bmp | head -n 1)"
  # The file is complete once it is as long as its header says.
  for _ in $(seq 50); do
    local size
    size="$(stat -c %s "$SHOT")"
    [ "$size" -ge 54 ] && [ "$size" -eq "$(le32 "$SHOT" 2)" ] && break
    sleep 0.1
  done
  OFFSET="$(le32 "$SHOT" 10)"
  WIDTH="$(le32 "$SHOT" 18)"
  HEIGHT="$(le32 "$SHOT" 22)"
  ROW=$(( (WIDTH * 3 + 3) / 4 * 4 ))
}

# Sets R G B of the shot's pixel under a point of the logical screen (320 x 240, doubled).
# The BMP: pixel data offset at byte 10, width at 18, height at 22 (positive: rows bottom-up),
# 24 bits a pixel in B G R order, rows padded to four bytes.
pixel() {
  local px=$(( $1 * 2 + 1 )) py=$(( $2 * 2 + 1 ))
  [ "$px" -lt "$WIDTH" ] && [ "$py" -lt "$HEIGHT" ] || fail "($1, $2) lies outside the picture"
  local at=$(( OFFSET + (HEIGHT - 1 - py) * ROW + px * 3 ))
  read -r B G R < <(od -An -t u1 -j "$at" -N 3 "$SHOT")
}
