#!/bin/sh
# Plays the real executable on a virtual X server with real mouse and key events: it starts, is resized, takes
# the first tutorial steps, is heard, saves on SIGTERM, resumes, and quits through the back key. Its class is
# the name of its desktop entry, which a desktop needs to group and label it. Then the bonus mouse runs
# across a home of two pets, and a click on it where it was drawn catches it.
#
# Nothing here counts on the machine's speed. Each step waits for something that the game writes, and input
# that may have come too early is repeated more slowly. Only the click on the mouse is timed, as a player's
# would be, and a mouse that a slow look or frame let go is tried again.
#
# Usage: real_window.sh FOLDER_OF_THE_EXECUTABLES DESKTOP_ID
set -eu

bin=$1
desktop_id=$2
size=800x600
work=$(mktemp -d)
data=$work/data
server=
game=

clean_up() {
    kill -KILL $game 2>/dev/null || true
    kill $server 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap clean_up EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAILED: $1" >&2
    tail -n 40 "$work"/*.log >&2
    exit 1
}

has_ended() { ! kill -0 "$game" 2>/dev/null; }

# insist ACTION CONDITION...: repeats the action, with ever longer pauses, until the condition holds.
insist() {
    action=$1
    shift
    for pause in 0.3 0.3 0.5 0.5 1 1 2 2 4 4 8 8 16 16 32 32 64; do
        if "$@"; then return; fi
        if [ -n "$game" ] && has_ended; then break; fi
        "$action"
    done
    "$@" || fail "gave up waiting for: $*"
}

idle() { sleep "$pause"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null || true; idle; }
has_passed_step() { grep -qs "TutorialStepCompleted.*\"StepID\":$1}" "$data/analytics.jsonl"; }

# centre_of NAME COMMANDS [OPTIONS]: where that object is after those commands, by a rehearsal with no window.
centre_of() {
    printf "ready\nwait 1\n$2\nwait 1\nui\n" | "$bin/playtest" --size $size ${3-} 2>"$work/rehearsal.log" |
        grep -o "\"name\":\"$1\",\"rect\":\[[-0-9,]*" | tr '[' , |
        awk -F, '{ centre = int($3 + $5 / 2) " " int($4 + $6 / 2) } END { print centre; exit NR == 0 }' ||
        fail "the rehearsal did not find $1"
}

# launch NAME AWAITED_LINE [OPTION]
launch() {
    "$bin/zummerby" --data-dir "$data" --size 640x360 ${3-} 2>"$work/$1.log" &
    game=$!
    insist idle grep -qs "$2" "$work/$1.log"
    window=$(xdotool search --name '^Zummerby$')
    xdotool windowmove "$window" 0 0 windowsize "$window" ${size%x*} ${size#*x} windowfocus "$window"
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# look: where the mouse's grey coat is in the window, as seen_count, seen_x, seen_y and seen_width, at the
# moment seen_at. Fails when the window could not be read.
look() {
    seen_at=$(now_ms)
    set -- $(xwd -silent -id "$window" | convert xwd:- -fill black +opaque '#c4bccb' -fill white -opaque '#c4bccb' \
        -format '%[fx:floor(mean*w*h+0.5)] %@' info: 2>/dev/null | tr 'x+' '  ')
    [ $# -eq 5 ] || return 1
    seen_count=$1 seen_width=$2 seen_x=$(($4 + $2 / 2)) seen_y=$(($5 + $3 / 2))
}

is_mouse_seen() { look && [ "$seen_count" -gt 0 ]; }
close_greeting() { click $greeting; }

# A player sees the mouse running, and the press comes down this long after that frame was shown.
LATE_MS=200

# Waits until the mouse runs fast, over 220 pixels a second, in the middle of the window, and clicks on the
# hind end of its coat where it was seen, that late. True when it is gone a moment later.
click_running_mouse() {
    look || fail 'cannot read the window'
    [ "$seen_count" -gt 300 ] || return 1
    first_x=$seen_x first_at=$seen_at
    look || fail 'cannot read the window'
    [ "$seen_count" -gt 300 ] && [ "$seen_at" -gt "$first_at" ] || return 1
    speed=$(((seen_x - first_x) * 1000 / (seen_at - first_at)))
    [ "${speed#-}" -gt 220 ] && [ "$seen_x" -gt 200 ] && [ "$seen_x" -lt 600 ] || return 1
    behind=$((seen_width / 2))
    [ "$speed" -gt 0 ] || behind=$((-behind))
    wait_ms=$((LATE_MS - ($(now_ms) - seen_at)))
    [ "$wait_ms" -gt 0 ] || return 1
    sleep "$(printf '%d.%03d' $((wait_ms / 1000)) $((wait_ms % 1000)))"
    xdotool mousemove --window "$window" $((seen_x - behind)) "$seen_y" click 1
    clicks=$((clicks + 1))
    sleep 0.4
    look || fail 'cannot read the window'
    [ "$seen_count" -eq 0 ]
}

expect_clean_exit() {
    wait "$game" || fail "the game ended with status $?"
    game=
    if grep -q '^error:' "$work/$1.log"; then fail 'the game logged an error'; fi
}

close=$(centre_of Close 'wait 0')
slot=$(centre_of Slot_0 'back')
animal=$(centre_of Animal_0 'back\nwait 1\ntap Slot_0')
leave=$(centre_of Submit 'back\nwait 1\nback')
backdrop='2 2'

# A home past the tutorial with two pets, where the mouse runs.
mice=$work/mice
printf '{"IsFirstRun":false,"IsTutorialPassed":true,"NumMaxActiveSlots":2,"Slots":[%s,%s]}' \
    '{"NumUnits":1,"IsActive":true,"AnimalId":0}' '{"NumUnits":1,"IsActive":true,"AnimalId":1}' >"$work/mice.json"
printf 'ready\nquit\n' | "$bin/playtest" --data-dir "$mice" --from-json "$work/mice.json" >/dev/null 2>&1 ||
    fail 'cannot make the home of two pets'
cp -r "$mice" "$work/mice_rehearsal"
greeting=$(centre_of Close 'wait 0' "--offline --data-dir $work/mice_rehearsal")

# Each of these starts from whatever an attempt that was too quick has left on the screen.
invite_pet() { click $close; click $slot; click $animal; }
collect() { for _ in 1 2 3 4 5 6; do click $slot; done; }
leave_by_key() { click $backdrop; xdotool key Escape; idle; click $leave; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
server=$!
insist idle test -s "$work/display"
printf '[general]\ndither=false\nsample-type=int16\n[wave]\nfile=%s\n' "$work/heard.wav" >"$work/sound.conf"

# The graphics drivers keep memory to the end, which is no leak of ours.
export ASAN_OPTIONS=detect_leaks=0
export DISPLAY=":$(cat "$work/display")" ALSOFT_DRIVERS=wave ALSOFT_CONF="$work/sound.conf"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER SDL_VIDEO_X11_WMCLASS

launch first 'showing subscription popup'
[ "$(xdotool search --class "^$desktop_id\$")" = "$window" ] || fail "the window's class is not $desktop_id"
insist invite_pet has_passed_step 0
insist collect has_passed_step 10
rm -f "$data"/*.state
kill -TERM "$game"
expect_clean_exit first
ls "$data"/*.state >/dev/null 2>&1 || fail 'nothing was saved on SIGTERM'
[ "$(tr -d '\0' <"$work/heard.wav" | wc -c)" -gt 10000 ] || fail 'nothing was heard'

# Offline, so that no stray click can start a purchase.
launch second 'Game saved' --offline
insist leave_by_key has_ended
expect_clean_exit second

# A new game has a unit in every slot too, but none of them is taken.
printf 'ready\nstate\n' | "$bin/playtest" --data-dir "$data" 2>"$work/reading.log" |
    grep -Eq '"Slots":\[\{"SoftValue":\{[^}]*\},"NumUnits":[0-9]+,"IsActive":true' ||
    fail 'the pet did not outlast the restart'

# Offline, so that no offer covers the room. The mouse runs within half a minute of the greeting.
data=$mice
launch mice 'Game saved' --offline
insist close_greeting is_mouse_seen
clicks=0
deadline=$(($(date +%s) + 150))
until click_running_mouse; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "$clicks clicks on the running mouse did not catch it"
    has_ended && fail 'the game ended'
    sleep 0.05
done
kill -TERM "$game"
expect_clean_exit mice
