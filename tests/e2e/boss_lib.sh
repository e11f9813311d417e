# Shared steps of the boss tests, sourced after lib.sh: what the screen shows of the bosses, read
# from the virtual display itself (import -window root) by the boss_screen helper, which knows
# every boss's signature colour from the sample data's table.
BOSS_SCREEN="$3"

# Sets the start level in game.ini ([STARTUP] line 1).
set_start_level() {
  sed -i "/^\[STARTUP\]/{n;s/.*/$1\r/}" "$GAME_DIR/game.ini"
  grep -q "^$1"$'\r'"\$" "$GAME_DIR/game.ini" || fail "game.ini does not start at level $1"
}

# Grabs the game window's client area and reads it; sets BAR ("R G B" at window (24, 466)),
# BOSSES (the boss types whose colour shows, separated by blanks) and BOARD (the per cent of
# the grab in the gallery's end board colour).
read_screen() {
  local X Y WIDTH HEIGHT SCREEN WINDOW report
  BAR=""
  BOSSES=""
  BOARD=0
  eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW" 2>/dev/null)" || return 1
  import -silent -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -depth 8 "rgb:$WORK/screen.rgb" 2>/dev/null || return 1
  report="$("$BOSS_SCREEN" "$WORK/screen.rgb" "$WIDTH" "$HEIGHT")" || return 1
  BAR="$(awk '$1 == "bar" {print $2, $3, $4}' <<< "$report")"
  BOSSES="$(awk '$1 == "boss" {printf "%s ", $2}' <<< "$report")"
  BOARD="$(awk '$1 == "board" && $3 > 0 {print int($2 * 100 / $3)}' <<< "$report")"
  BOARD="${BOARD:-0}"
}

# True when the last read shows the boss bar's red at (24, 466).
bar_shows() {
  local r g b
  read -r r g b <<< "$BAR"
  [ -n "$r" ] && [ "$r" -gt 180 ] && [ "$g" -lt 90 ] && [ "$b" -lt 90 ]
}

# True when the last read shows the colour of boss type $1.
boss_shows() { [[ " $BOSSES" == *" $1 "* ]]; }

# Holds Escape until the program ends (game.ini's Escape on), pressing again as a person would
# when a press came at a moment the game did not read it.
escape_until_exit() {
  for _ in $(seq 10); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
    sleep 0.2
    xdotool keydown Escape
    sleep 0.2
    xdotool keyup Escape
    for _ in $(seq 20); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
  done
  wait_for_exit 20
}

# Fails when standard error names a missing file or an unknown kind.
stderr_is_clean() {
  if grep -qiE "not found|missing|unknown|cannot" "$WORK/stderr.txt"; then fail "standard error: $(head -n 5 "$WORK/stderr.txt")"; fi
}
