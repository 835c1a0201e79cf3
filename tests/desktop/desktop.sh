# The real program on a display and in a home of its own: what it shows, and a mouse for it. Sourced by a test.

readonly screen_width=800 screen_height=800 # On which the window is 375 x 667, a pixel for each unit.
readonly patience=180                       # Seconds that anything may take, on however busy a machine.

scratch=$(mktemp -d)
export HOME=$scratch XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
export QTWEBENGINE_DISABLE_SANDBOX=1 # It cannot start in every container, and the only page is our own.
unset XDG_{DATA,CACHE,CONFIG}_HOME QT_{SCALE_FACTOR,SCREEN_SCALE_FACTORS,FONT_DPI,IM_MODULE} {http,all}_proxy
server_dir=$HOME/.local/share/tollundra-server
app='' display=''

clean_up() {
    kill $app $display 2>/dev/null || true
    wait
    rm -rf "$scratch" 2>/dev/null || true
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*"
    tail -n 60 "$scratch"/*.log "$server_dir/server.log" || true
    cp "$scratch/Xvfb_screen0" desktop-failure.xwd && echo "The screen is in $PWD/desktop-failure.xwd"
    exit 1
} >&2

# within SECONDS CONDITION...
within() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        [[ -z $app ]] || kill -0 "$app" 2>/dev/null || fail "the app has ended"
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

await() { within $patience "$@" || fail "waited in vain for: $*"; }

not() { ! "$@"; }

# Without key repeat, which would double a letter whose release comes late, and without a cursor to hide pixels.
start_display() {
    Xvfb -displayfd 3 -screen 0 ${screen_width}x${screen_height}x24 -dpi 96 -fbdir "$scratch" -r -nocursor -noreset \
        3>"$scratch/display" &>"$scratch/display.log" &
    display=$!
    await grep -qs . "$scratch/display"
    export DISPLAY=:$(<"$scratch/display")
}

# start_app PROGRAM [OPTION...]. With no window manager, the window lies in the screen's corner.
start_app() {
    "$@" &>>"$scratch/app.log" &
    app=$!
}

# stop_app SIGNAL
stop_app() {
    kill -s "$1" "$app"
    wait "$app" 2>/dev/null || true
    app=''
}

# pixel_is X Y RRGGBB, give or take rounding. The screen's file ends with its pixels, of four bytes each.
pixel_is() {
    local screen=$scratch/Xvfb_screen0 seen shift difference
    local offset=$(($(stat -c %s "$screen") - 4 * ((screen_height - $2) * screen_width - $1)))
    seen=$(od -An -tu4 -N4 -j $offset "$screen")
    for shift in 0 8 16; do
        difference=$(((seen >> shift & 255) - (16#$3 >> shift & 255)))
        ((${difference#-} <= 4)) || return 1
    done
}

# Whether a sight stays, and is no frame of a transition.
steady() { "$1" && sleep 0.4 && "$1"; }

# steer_to GOAL "SIGHT X Y"...: clicks the place that goes with the first sight on the screen, until the goal holds.
# The app ignores clicks during its transitions, so one that has changed nothing is made again after a while.
steer_to() {
    echo "${SECONDS}s: on to $1"
    within $patience arrived_or_click "$@" || fail "never got to: $1"
}

arrived_or_click() {
    local move sight x y
    steady "$1" && return
    for move in "${@:2}"; do
        read -r sight x y <<<"$move"
        steady "$sight" || continue
        xdotool mousemove "$x" "$y" click 1
        within 3 not "$sight" || true
        break
    done
    return 1
}
