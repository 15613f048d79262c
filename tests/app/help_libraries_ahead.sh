#!/bin/sh
# Once its main window is on the screen, the program loads the help window's module and the
# database driver the help reads its file with, before F1 asks for them; and it ends as usual.
# Usage: help_libraries_ahead.sh PROGRAM SCRATCH-FOLDER
set -u
PROGRAM=$1 HOME=$2/home
rm -rf "$HOME"
mkdir -p "$HOME/Documents" "$2/runtime"
chmod 700 "$2/runtime"
export HOME XDG_CONFIG_HOME="$HOME/.config" XDG_RUNTIME_DIR="$2/runtime" QT_QPA_PLATFORM=offscreen
# A first run makes the settings file; the disclaimer is then turned off, as a user would.
DELK_QUIT_AFTER_SHOW=1 "$PROGRAM" >/dev/null 2>&1
settings=$(find "$HOME" -name 'DELK.INI' | head -n 1)
[ -n "$settings" ] || { echo "no settings file after the first run"; exit 1; }
sed -i 's/^ShowDisclaim=.*/ShowDisclaim=0/' "$settings"

"$PROGRAM" >/dev/null 2>&1 &
pid=$!
loaded=no
i=0
while [ $i -lt 200 ] && kill -0 $pid 2>/dev/null; do
    if grep -q 'libdelk_helpwindow\.so' /proc/$pid/maps && grep -q 'libqsqlite\.so' /proc/$pid/maps; then
        loaded=yes
        break
    fi
    sleep 0.05
    i=$((i + 1))
done
kill $pid 2>/dev/null
wait $pid
status=$?
[ $loaded = yes ] || { echo "the help's libraries were not loaded within 10 s of the start"; exit 1; }
# Ended by the signal, not by a crash of its own.
[ $status -eq 143 ] || { echo "the program ended with status $status"; exit 1; }
echo "the help's libraries loaded ahead"
