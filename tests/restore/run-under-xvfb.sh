#!/usr/bin/env bash
# Runs a command under an X server of its own. Xvfb picks a free display
# number itself (-displayfd), so tests running side by side never race for
# one; the server ends with the command.
set -uo pipefail
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
cleanup() {
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    if ! kill -0 "$xvfb" 2>/dev/null; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb gave no display number" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"
"$@"
