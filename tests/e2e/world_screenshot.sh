#!/usr/bin/env bash
# The start level on the sample data, photographed with the S key: the picture shows the back
# layer, a decoration sprite over it and a front-layer picture over that, at the points where
# the harbour's first lamp stands behind the crane beam. Only the right depth order and layer
# split give all three.
#
# The start view (camera at the origin): the quay floor (grey, back layer) from y 128 down; the
# lamp decoration at (300, 140), its yellow lamp head covering (306, 147) and (312, 147); the
# dark blue crane beam (front layer) across x 182 to 310 at y 145 to 151. Rain falls over
# everything, so colours are judged by which channel leads, with room for a drop's light.
source "$(dirname "$0")/lib.sh"
make_program_folder
start_game
wait_for_window 20
sleep 3
[ -z "$(message_boxes)" ] || fail "a message box is open"

# The level opens on its title card (76 ticks after loading) and sprites show once play begins,
# so like a person, take another shot while the picture does not show the scene yet.
SHOT=""
for attempt in $(seq 30); do
  take_shot
  [ -n "$SHOT" ] || continue
  BITS="$(od -An -t u2 -j 28 -N 2 "$SHOT" | tr -d ' ')"
  [ "$WIDTH" -eq 640 ] && [ "$HEIGHT" -eq 480 ] || fail "$(basename "$SHOT") is ${WIDTH}x${HEIGHT}, not 640x480"
  [ "$BITS" -eq 24 ] || fail "$(basename "$SHOT") has $BITS bits a pixel"
  # The scene shows once the lamp (a sprite) is drawn: red leads at (312, 147).
  pixel 312 147
  [ $(( R - B )) -gt 40 ] && break
  sleep 1
done
[ -n "$SHOT" ] || fail "no shot<N>.bmp after pressing S"
echo "checking $(basename "$SHOT")"

# The back layer alone: the quay's grey floor (no channel leads by much).
pixel 303 180
echo "back layer at (303, 180): $R $G $B"
[ $(( R - B )) -lt 30 ] && [ $(( B - R )) -lt 30 ] && [ "$R" -gt 30 ] || fail "no floor at (303, 180): $R $G $B"
# The decoration over the back layer: red leads (the yellow lamp head).
pixel 312 147
echo "sprite over the back layer at (312, 147): $R $G $B"
[ $(( R - B )) -gt 40 ] || fail "no lamp over the floor at (312, 147): $R $G $B"
# The front layer over the decoration: blue leads (the crane beam).
pixel 306 147
echo "front layer over the sprite at (306, 147): $R $G $B"
[ $(( B - R )) -gt 40 ] || fail "the crane beam is not in front of the lamp at (306, 147): $R $G $B"
# The front layer beside the sprite, over the floor.
pixel 250 148
echo "front layer over the back layer at (250, 148): $R $G $B"
[ $(( B - R )) -gt 40 ] || fail "no crane beam at (250, 148): $R $G $B"

close_from_desktop
wait_for_exit 20
[ "$EXIT_STATUS" -eq 0 ] || fail "exit status $EXIT_STATUS"
echo "world screenshot: layers in order"
