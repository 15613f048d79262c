#!/bin/sh
# What a screen reader hears of the running program: on a private accessibility bus and X
# server, the program opens an English and then a metric project, whose parameters dialog
# screen_reader.py reads over AT-SPI. Skips (77) where D-Bus, Xvfb or the AT-SPI Python binding
# is missing.
# Usage: screen_reader.sh PROGRAM PROJECTS WORK  (PROJECTS holds english_default.qil and metric_default.qil)
here=$(dirname "$0")
python=/usr/bin/python3  # the system's, which the binding is installed for

# Inside the session: the program on one project, the reader, then the program ended.
if [ "$1" = --inside ]; then
    QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$2" "$3" >"$HOME/program.log" 2>&1 &
    pid=$!
    "$python" "$here/screen_reader.py" "$4"
    status=$?
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit $status
fi

program=$1 projects=$2 work=$3
if ! command -v dbus-run-session >/dev/null || ! command -v xvfb-run >/dev/null ||
   ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "skipped: needs dbus-run-session, xvfb-run and python3-pyatspi"
    exit 77
fi
rm -rf "$work"
status=0
for units in English metric; do
    home=$work/$units
    mkdir -p "$home/runtime"
    chmod 700 "$home/runtime"
    cp "$projects/$(echo "$units" | tr A-Z a-z)_default.qil" "$home/project.QIL"
    echo "== $units"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" XDG_STATE_HOME="$home/.local/state" \
        XDG_RUNTIME_DIR="$home/runtime" \
        dbus-run-session -- xvfb-run -a -s "-screen 0 1366x768x24" \
        sh "$0" --inside "$program" "$home/project.QIL" "$units" >"$home/session.log" 2>&1 || status=1
    grep -v 'dbus-daemon\|SpiRegistry' "$home/session.log" >&2
done
exit $status
