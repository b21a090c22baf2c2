#!/bin/sh
# Runs a GUI test on the display there is, else on a virtual X server. When
# no X server can be started the test runs without one and skips itself.
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
  exec "$@"
fi
if command -v xvfb-run >/dev/null 2>&1; then
  # Tests running at the same time on this machine may pick the same display
  # number: then the server does not start, or the test reaches another
  # test's server without its key and skips. Each run starts its search at
  # a number of its own, and such a run is tried again.
  out=$(mktemp "${TMPDIR:-/tmp}/gui-test.XXXXXX")
  attempt=0
  while [ $attempt -lt 5 ]; do
    attempt=$((attempt + 1))
    xvfb-run -a -n $(( ($$ + attempt * 37) % 500 + 100 )) -s "-screen 0 1280x1024x24" "$@" >"$out" 2>&1
    rc=$?
    if grep -q '\[==========\]' "$out" && ! grep -q 'no X server could be started' "$out"; then
      break
    fi
    sleep 1
  done
  cat "$out"
  rm -f "$out"
  exit $rc
fi
echo "no X server could be started: the GUI test will skip" >&2
exec "$@"
