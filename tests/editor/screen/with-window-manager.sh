#!/bin/sh
# Runs a program on the X display under a window manager, as on a desktop: windows are placed,
# framed and raised by it. The program starts once the window manager has taken the screen,
# however long a loaded machine makes that take; the window manager ends with the program.
ready=$(mktemp -d)
openbox --sm-disable --startup "touch $ready/started" >/dev/null 2>&1 &
manager=$!
waited=0
while [ ! -e "$ready/started" ]; do
  if ! kill -0 "$manager" 2>/dev/null || [ "$waited" -ge 600 ]; then
    echo "the window manager did not start" >&2
    rm -rf "$ready"
    exit 1
  fi
  sleep 0.1
  waited=$((waited + 1))
done
rm -rf "$ready"
"$@"
status=$?
kill "$manager" 2>/dev/null
exit $status
