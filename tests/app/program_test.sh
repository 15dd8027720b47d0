#!/usr/bin/env bash
# Starts the real game on the current display, sees it draw, and asks it to end. Run it under xvfb-run.
# Usage: program_test.sh PLOMBIX
set -euo pipefail
plombix=$1
folder=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$folder"' EXIT
# Away from the desktop's save folder, sound and message bus.
export XDG_DATA_HOME=$folder XDG_RUNTIME_DIR=$folder ALSOFT_DRIVERS=null DBUS_SESSION_BUS_ADDRESS=disabled:
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "$1" >&2
    exit 1
}

# Usage: expect_refusal WORDS [ENV_ARGUMENT...]
expect_refusal() {
    local said
    if said=$(env "${@:2}" timeout 60 "$plombix" 2>&1); then fail "It ran without $1"; fi
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "Expected one line about '$1', but got: $said"
}

read -r display_width display_height < <(xdotool getdisplaygeometry)

# The screen is black until the game draws on it, and of one colour while the first picture is being made.
colours() { xwd -root -silent | tail -c $((display_width * display_height * 4)) | od -An -tx4 -w4 -v | sort -u | wc -l; }

wait_for_picture() {
    while (($(colours) < 1000)); do
        kill -0 "$game" || fail "The game ended by itself"
        ((SECONDS < 300)) || fail "The game drew nothing"
        sleep 0.2
    done
}

expect_refusal "display" -u DISPLAY
expect_refusal "OpenGL ES 3.0" MESA_GLES_VERSION_OVERRIDE=2.0

# The whole window lies on the display, whatever its size.
expect_window_on_display() {
    local window x y width height
    window=$(xdotool search --sync --onlyvisible --name '^Plombix$' | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    x=$X y=$Y width=$WIDTH height=$HEIGHT
    ((x >= 0 && y >= 0 && x + width <= display_width && y + height <= display_height)) ||
        fail "The window, ${width}x${height} at ${x},${y}, does not fit a ${display_width}x${display_height} display"
}

# Without a sound device, which a sound configuration that knows of no card gives on any machine, it says so once and
# the sound libraries say nothing.
touch "$folder/no-cards.conf"
ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=$folder/no-cards.conf "$plombix" 2>"$folder/said" &
game=$!
wait_for_picture
expect_window_on_display
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "The game ended with status $status"
about_sound=$(grep -i -E 'sound|audio|alsa|AL lib|pcm' "$folder/said" || true)
[[ $about_sound == *"the game plays silently." && $about_sound != *$'\n'* ]] ||
    fail "Expected one line saying the game plays silently, but got: $(<"$folder/said")"
