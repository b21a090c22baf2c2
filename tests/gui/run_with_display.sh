#!/bin/sh
# Runs a GUI test on the display there is, else on a virtual X server. When
# no X server can be started the test runs without one and skips itself.
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
  exec "$@"
fi
if command -v xvfb-run >/dev/null 2>&1 && xvfb-run -a true >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
fi
echo "no X server could be started: the GUI test will skip" >&2
exec "$@"
