#!/usr/bin/env bash
# session.sh CMAKE SOURCE_DIR BUILD_DIR KIVRUN_WINDOW PROGRAM (under a virtual display):
# starts the installed session as a new user: the window manager and the desktop come up; the
# run window of PROGRAM, which draws no frame of its own, gets a plain one that resizes it, moves
# it, holds the focus and closes it; when qaros quits, the session ends and the window manager with it.
cmake=$1 source_dir=$2 build_dir=$3 kivrun_window=$4 program=$5
. "$(dirname "$0")/common.sh"
make_work_folder
install_into "$work/stage"

as_new_user "$work/home" "$work/stage/usr/bin/qaros-session" >"$work/session.log" 2>&1 &
session=$!
stop_session() {
    kill "$session" 2>/dev/null || true
    cat "$work/session.log" >&2
    rm -rf "$work"
}
trap stop_session EXIT

window_manager() {
    xprop -root -notype _NET_SUPPORTING_WM_CHECK | sed -n 's/.*window id # //p'
}
openbox_runs() {
    local id
    id=$(window_manager)
    [[ -n $id ]] && xprop -id "$id" -notype _NET_WM_NAME | grep -q '"Openbox"'
}
wait_until openbox_runs || fail "no window manager came up"

# The desktop: qaros's window over the whole width of the screen, with no frame
# of the window manager's above it.
placement() { xwininfo -id "$1" | sed -n 's/ *Absolute upper-left [XY]: *//p; s/ *Width: //p' | paste -sd ' '; }
screen_width=$(xwininfo -root | sed -n 's/ *Width: //p')
desktop_shows() {
    local id
    for id in $(xdotool search --onlyvisible --classname '^qaros$'); do
        [[ $(placement "$id") == "0 0 $screen_width" ]] && echo "$id" && return 0
    done
    return 1
}
# A window that goes while the search walks the tree fails the search: it is tried again.
desktop=
found_desktop() { desktop=$(desktop_shows); }
timeout=60 wait_until found_desktop || fail "the desktop did not show"
desktop_focused() { [[ $(xdotool getactivewindow) == "$desktop" ]]; }
wait_until desktop_focused || fail "the desktop did not take the focus"

# A run window without a skin, framed by the window manager.
"$kivrun_window" --install-folder "$work/run" "$program" >"$work/run.log" 2>&1 &
runner=$!
run_window() { xdotool search --onlyvisible --pid "$runner" | head -n 1 | grep .; }
wait_until run_window || fail "the run window did not show"
window=$(run_window)
root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
frame() { xwininfo -tree -id "$window" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'; }
framed() {
    [[ $(frame) != "$root" ]] && xwininfo -id "$window" | grep -q 'IsViewable' \
        && xprop -id "$window" -notype _NET_FRAME_EXTENTS | grep -q ' = '
}
wait_until framed || fail "the run window got no frame"
read -r left right top bottom < <(xprop -id "$window" -notype _NET_FRAME_EXTENTS | sed 's/.* = //; s/,//g')
((top > 0)) || fail "the run window's frame has no title bar"
# A plain frame: as thin along the bottom as on the sides, with no strip below the window.
((bottom == left && right == left)) \
    || fail "the run window's frame is $bottom pixels thick along its bottom and $left, $right on its sides"
# On the screen, what the frame draws below the window is its border line alone, in the colour of its sides.
frame_colours() { # X Y WIDTH HEIGHT: the colours of that area of the frame, one a line
    import -window "$(frame)" png:- | convert - -crop "$3x$4+$1+$2" +repage -unique-colors txt:- \
        | sed -n 's/.* \(#[0-9A-F]*\) .*/\1/p'
}
client_height=$(xwininfo -id "$window" | sed -n 's/ *Height: //p')
client_width=$(xwininfo -id "$window" | sed -n 's/ *Width: //p')
side=$(frame_colours 0 $((top + client_height / 2)) 1 1)
below=$(frame_colours 0 $((top + client_height)) $((left + client_width + right)) "$bottom")
[[ $below == "$side" ]] || fail "below the run window the frame draws $(echo $below), beside it $side"

# It stays resizable: its bottom edge, dragged down, makes it taller.
height() { xwininfo -id "$window" | sed -n 's/ *Height: //p'; }
read -r x y width < <(placement "$window")
tall=$(height)
edge_x=$((x + width / 2)) edge_y=$((y + tall + bottom - 1))
xdotool mousemove "$edge_x" "$edge_y" mousedown 1 mousemove "$edge_x" $((edge_y + 20))
taller() {
    xdotool mousemove "$edge_x" $((edge_y + 39)) mousemove "$edge_x" $((edge_y + 40))
    (($(height) == tall + 40))
}
wait_until taller || fail "the run window's bottom edge did not resize it: $tall pixels high, then $(height)"
xdotool mouseup 1

# Dragged by its title bar, it moves, and it holds the focus.
position() { placement "$window" | cut -d ' ' -f 1,2; }
read -r x y width < <(placement "$window")
grab_x=$((x + width / 2)) grab_y=$((y - top / 2))
frame=$(frame)
xdotool mousemove "$grab_x" "$grab_y"
on_title_bar() { [[ $(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p') == "$((frame))" ]]; }
wait_until on_title_bar || fail "the run window's title bar is not under the pointer"
# The window manager starts the move at the first motion past its threshold and
# follows the motions after it: the pointer goes on until the window is there.
xdotool mousedown 1 mousemove $((grab_x + 60)) $((grab_y + 40))
target_x=$((grab_x + 120)) target_y=$((grab_y + 80))
follows() {
    xdotool mousemove $((target_x - 1)) "$target_y" mousemove "$target_x" "$target_y"
    [[ $(position) == "$((x + 120)) $((y + 80))" ]]
}
wait_until follows || fail "the run window did not follow its title bar: from $x $y to $(position)"
xdotool mouseup 1
focused() { [[ $(xdotool getactivewindow) == "$window" ]]; }
wait_until focused || fail "the run window did not take the focus"

# The window manager's close ends the run. A key that comes while the window
# manager still ends the move is lost, so a user presses it again after a while,
# as long as the run window holds the focus.
runner_ended() { ! kill -0 "$runner"; }
for attempt in 1 2 3 4 5; do
    if [[ $(xdotool getactivewindow) == "$window" ]] && xwininfo -id "$window" | grep -q IsViewable; then
        xdotool key alt+F4
    fi
    timeout=2 wait_until runner_ended && break
done
wait_until runner_ended || fail "the run window did not close: $(cat "$work/run.log")"
wait "$runner" || fail "the run ended with status $?: $(cat "$work/run.log")"

# When qaros quits, the session ends and takes the window manager with it. A
# terminating signal makes qaros quit as its own quitting does, with status 0.
kill -TERM "$(xdotool getwindowpid "$desktop")"
session_ended() { ! kill -0 "$session"; }
wait_until session_ended || fail "the session did not end with qaros"
status=0
wait "$session" || status=$?
((status == 0)) || fail "the session ended with status $status, not qaros's 0"
! openbox_runs || fail "the window manager outlived the session"
trap 'rm -rf "$work"' EXIT
echo "session checked"
