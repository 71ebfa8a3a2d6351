#!/usr/bin/env bash
# The level editor with the real mouse and keys: Make Levels, a new pack, ground painted with two
# brushes and a rectangle by mouse drags, an enemy placed, the level tried and left with Esc, the pack
# saved. The pack's files must hold what was drawn. Screenshots: $SHOTS (default the scratch folder).
# usage: level_editor_test.sh GAME GAME_DIR
set -u
GAME=$1 GAME_DIR=$2
. "$(dirname "$0")/xvfb_session.sh"
need import
WORK=$(mktemp -d)
SHOTS=${SHOTS:-$WORK}
start_x
start_game "$WORK/audio.log" --window --seed 1 --config-dir "$WORK"
xdotool windowfocus --sync "$WINDOW"
tap() { xdotool key --window "$WINDOW" "$@"; sleep 0.2; }
# A drag from field cell ($2, $3) to ($4, $5) with button $1, a few steps along.
drag() {
    local b=$1 x0=$2 y0=$3 x1=$4 y1=$5 i
    xdotool mousemove --window "$WINDOW" $((56 + 8 * x0 - 4)) $((44 + 8 * y0 - 4))
    sleep 0.1
    xdotool mousedown "$b"
    sleep 0.1
    for i in 1 2 3 4 5 6; do
        xdotool mousemove --window "$WINDOW" $((56 + 8 * (x0 + (x1 - x0) * i / 6) - 4)) \
            $((44 + 8 * (y0 + (y1 - y0) * i / 6) - 4))
        sleep 0.05
    done
    sleep 0.1
    xdotool mouseup "$b"
    sleep 0.1
}

tap space
tap Up
tap Up        # Make Levels, just above Exit
tap Return
tap Return    # New Pack
[ -d "$WORK/packs/Pack 1" ] || { echo "FAIL: New Pack made no folder"; ls -R "$WORK"; exit 1; }
drag 1 10 10 40 10                  # a line with the smallest brush
tap 3
drag 1 10 30 10 50                  # a thick one down
tap r
drag 1 50 20 70 40                  # a claimed rectangle
drag 3 55 25 60 30                  # and a hole in it
tap F4
xdotool mousemove --window "$WINDOW" $((56 + 8 * 30)) $((44 + 8 * 45)) click 1
sleep 0.3
import -window "$WINDOW" "$SHOTS/editor.png"
tap t
sleep 1.5
import -window "$WINDOW" "$SHOTS/editor-try.png"
grep -q 'StartGame.ogg' "$WORK/audio.log" || { echo "FAIL: Try started no game"; exit 1; }
tap Escape
sleep 0.3
import -window "$WINDOW" "$SHOTS/editor-back.png"
tap ctrl+s
sleep 0.3
end_game || { echo "FAIL: the game ended badly"; cat "$WORK/game.out"; exit 1; }

PACK="$WORK/packs/Pack 1"
grep -q '^Name=Pack 1' "$PACK/pack.ini" || { echo "FAIL: pack.ini"; cat "$PACK/pack.ini"; exit 1; }
grep -q '^4 ' "$PACK/game.dat" || { echo "FAIL: no spinner in game.dat"; cat "$PACK/game.dat"; exit 1; }
# The map's cells, as fields.dat holds them: '.' open, '#' claimed, rows 3..62 of columns 3..84.
python3 - "$PACK/fields.dat" <<'PY' || exit 1
import sys
data = open(sys.argv[1], 'rb').read()
assert len(data) == 660, len(data)
def open_cell(x, y):
    r = y - 3
    if x <= 82:
        return data[(x - 3) // 8 * 60 + r] >> ((x - 3) % 8) & 1
    return data[600 + r] >> (x - 83) & 1
checks = [((10, 10), 0), ((40, 10), 0), ((25, 10), 0), ((25, 11), 1), ((8, 40), 0), ((12, 40), 0),
          ((13, 40), 1), ((50, 20), 0), ((70, 40), 0), ((65, 35), 0), ((57, 27), 1), ((71, 40), 1)]
bad = [(c, want) for c, want in checks if open_cell(*c) != want]
if bad:
    print("FAIL: cells not as drawn (cell, open wanted):", bad)
    sys.exit(1)
PY
echo "ok: a level drawn with the mouse, tried and saved"
