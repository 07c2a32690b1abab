#!/bin/sh
# Plays the game in a network namespace of its own, following the machine's routes as the game does, and asks
# for an ad by touch. With no route at all, or with a default route over an interface that has lost its
# carrier, the game says that there is no connection; with a default route over an interface that is up, the
# ad plays. Making namespaces takes root; without it, or without virtual interfaces, the test is skipped.
#
# Usage: route_namespace.sh FOLDER_OF_THE_EXECUTABLES none|default|unplugged
set -eu

bin=$1
routes=$2
skipped=77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1" >&2
    tail -n 20 "$work"/*.log >&2 || true
    exit 1
}

# with_default_route up|down COMMAND...: over a pair of virtual interfaces, the far one up or down. The
# interfaces are made in the namespace, so sysfs is mounted anew for the game to see them.
with_default_route() {
    unshare --net --mount sh -euc '
        mount -t sysfs sysfs /sys
        ip link add way0 type veth peer name way1
        ip link set way1 "$0"
        ip link set way0 up
        ip route add default dev way0
        exec "$@"' "$@"
}

case $routes in
none) inside() { unshare --net "$@"; } ;;
default) inside() { with_default_route up "$@"; } ;;
unplugged) inside() { with_default_route down "$@"; } ;;
*) fail "no such form: $routes" ;;
esac
inside true 2>"$work/namespace.log" || {
    echo "cannot make the namespace here: $(cat "$work/namespace.log")"
    exit $skipped
}

# A home past its tutorial, where the jukebox is offered for an ad.
printf 'ready\nstate\n' | "$bin/playtest" --seed 7 2>"$work/new.log" | tail -n 1 |
    sed 's/^{"ok":true,"state"://; s/}$//; s/"IsTutorialPassed":false/"IsTutorialPassed":true/
         s/"CurrentTutorilStep":0,/"CurrentTutorilStep":250,/' >"$work/home.json"
for field in '"IsTutorialPassed":true' '"CurrentTutorilStep":250,'; do
    grep -q "$field" "$work/home.json" || fail "the new home has another form than expected: no $field"
done

printf 'ready\nwait 2\nevent show.long.term.bonus.popup\nwait 1\ntap LTBStartPopUp/Submit\nwait 0.5\nui\n' |
    inside "$bin/playtest" --seed 7 --network machine --from-json "$work/home.json" \
        >"$work/answers" 2>"$work/play.log" || fail "the script did not play: $(grep -v '"ok":true' "$work/answers")"

sees() { tail -n 1 "$work/answers" | grep -q "\"name\":\"$1\""; }
if [ "$routes" = default ]; then
    sees SampleAd && ! sees NoInternetPopUp || fail 'with a default route, the ad did not play'
else
    sees NoInternetPopUp && ! sees SampleAd || fail "with $routes, the ad did not ask for a connection"
fi
