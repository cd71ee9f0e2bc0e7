#!/bin/sh
# Runs the program on the current X display under a window manager, when one is installed, so
# that windows get their frames and title bars as on a desktop.
manager=""
if command -v openbox >/dev/null 2>&1; then
  openbox --sm-disable >/dev/null 2>&1 &
  manager=$!
  sleep 1
fi
"$@"
status=$?
[ -n "$manager" ] && kill "$manager"
exit $status
