#!/bin/sh
# Runs a program on the X display under a window manager, as on a desktop: windows are placed,
# framed and raised by it. The window manager ends with the program.
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
sleep 1
"$@"
status=$?
kill "$manager" 2>/dev/null
exit $status
