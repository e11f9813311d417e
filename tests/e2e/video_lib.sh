# Shared steps of the video tests, sourced after lib.sh: the start screen set in game.ini, the
# sample videos' colours (from the table their generator draws with), and what the screen shows,
# read from the virtual display itself (import -window root), so a picture counts only once it
# has really been put on the screen.
VIDEO_COLOURS="$3"

# Sets game.ini's start screen and its Escape-quits setting ([STATUS] lines 1 and 2).
set_status() {
  sed -i "/^\[STATUS\]/{n;s/.*/$1\r/;n;s/.*/$2\r/}" "$GAME_DIR/game.ini"
  grep -q "^$1"$'\r'"\$" "$GAME_DIR/game.ini" || fail "game.ini does not start at $1"
}

# The colour of second $2 of video $1 (title, outro), or of the bar ("bar -"): "R G B".
video_colour() { "$VIDEO_COLOURS" | awk -v v="$1" -v s="$2" '$1 == v && $2 == s {print $3, $4, $5}'; }

# Grabs the game window's client area as it is on the screen into $WORK/screen.rgb (8 bits a
# channel, rows from the top); sets SCREEN_W and SCREEN_H.
grab_screen() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW" 2>/dev/null)" || return 1
  import -silent -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -depth 8 "rgb:$WORK/screen.rgb" 2>/dev/null || return 1
  SCREEN_W="$WIDTH"
  SCREEN_H="$HEIGHT"
}

# Sets R G B of a pixel of the last grab.
screen_pixel() {
  read -r R G B < <(od -An -t u1 -j $(( ($2 * SCREEN_W + $1) * 3 )) -N 3 "$WORK/screen.rgb")
}

# True when R G B lies within 24 of the colour "$1".
near() {
  local r g b
  read -r r g b <<< "$1"
  [ $(( R > r ? R - r : r - R )) -le 24 ] && [ $(( G > g ? G - g : g - G )) -le 24 ] && [ $(( B > b ? B - b : b - B )) -le 24 ]
}

# True when the points of the last grab all over the 640 x 480 client area, away from the
# video's bar (rows 192 to 287), show the colour "$1".
client_area_is() {
  [ "$SCREEN_W" -eq 640 ] && [ "$SCREEN_H" -eq 480 ] || return 1
  local point
  for point in "1 1" "638 1" "1 478" "638 478" "320 10" "320 470" "10 120" "630 120" "10 380" "630 380"; do
    screen_pixel $point
    near "$1" || return 1
  done
}

# True when the last grab shows the menu's title picture: its dark sky and its orange horizon.
shows_title_picture() {
  [ "$SCREEN_W" -eq 640 ] && [ "$SCREEN_H" -eq 480 ] || return 1
  screen_pixel 20 20
  near "21 10 63" || return 1
  screen_pixel 320 342
  near "255 170 60"
}

# What the last grab shows: "title0".."title2", "outro0".."outro2" (a video's seconds),
# "menu" (the title picture) or "other".
screen_state() {
  local video second
  for video in title outro; do
    for second in 0 1 2; do
      if client_area_is "$(video_colour "$video" "$second")"; then echo "$video$second"; return; fi
    done
  done
  if shows_title_picture; then echo menu; return; fi
  echo other
}

# Holds a key for a tick and more, as a person does.
press() {
  xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
}

# Milliseconds of the clock.
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Grabs the screen until it shows state $1 or $2 seconds pass; sets STATE, and adds to SEEN each
# state the screen changed to ("title0 title1 ..."; in-between pictures count as nothing).
SEEN=""
LAST_STATE=""
wait_for_state() {
  local until=$(( $(now_ms) + $2 * 1000 ))
  while [ "$(now_ms)" -lt "$until" ]; do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended (waiting for $1; seen: $SEEN)"
    if grab_screen; then
      STATE="$(screen_state)"
      if [ "$STATE" != other ] && [ "$STATE" != "$LAST_STATE" ]; then
        SEEN="${SEEN:+$SEEN }$STATE"
        LAST_STATE="$STATE"
      fi
      [ "$STATE" = "$1" ] && return 0
    fi
    sleep 0.05
  done
  fail "the screen did not show $1 within $2 s (seen: ${SEEN:-nothing})"
}

# Sets R G B of a pixel of a 24-bit BMP file, rows counted from the top: the pixel data starts
# at the offset in byte 10, the height in byte 22 is positive for rows stored bottom-up, and rows
# are padded to four bytes.
bmp_pixel() {
  local offset width height
  offset=$(od -An -t u4 -j 10 -N 4 "$1" | tr -d ' ')
  width=$(od -An -t u4 -j 18 -N 4 "$1" | tr -d ' ')
  height=$(od -An -t u4 -j 22 -N 4 "$1" | tr -d ' ')
  local row=$(( (width * 3 + 3) / 4 * 4 ))
  read -r B G R < <(od -An -t u1 -j $(( offset + (height - 1 - $3) * row + $2 * 3 )) -N 3 "$1")
}
