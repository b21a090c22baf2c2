#!/bin/sh
# Runs a GUI test on a virtual X server of its own. Xvfb picks a display
# number no other server holds (-displayfd); the servers these scripts start
# side by side take turns at that choice (a lock file), since two servers
# choosing at once can end up on one number. Without Xvfb the display there
# is serves. Only when no X server can be had at all may the test skip.
#
# The server runs with -noreset: by default an X server resets when its last
# client leaves, and a connection that arrives during the reset is refused,
# which on a busy machine is the test's own connection right after its first
# look at the display. The test itself waits, with a generous bound, until
# the server accepts its connection (tests/gui/gui_main.cpp); a test that
# still finds no display fails here with the server's own log.
#
# A test on its own Xvfb gets a runtime folder of its own (XDG_RUNTIME_DIR): the desktop's
# accessibility bus puts its socket there, at a fixed name, so two tests that
# each start one (one ending while the next begins) never take each other's.
#   run_with_display.sh [--own-bus] TEST [ARGS...]
# --own-bus: the test runs on a D-Bus session of its own (dbus-run-session),
# where the accessibility bus starts on demand.
no_x_marker="no X server could be started: the GUI test is skipped"
if [ "${1:-}" = --own-bus ]; then
  shift
  set -- dbus-run-session -- "$@"
fi
# A fresh runtime folder, private to this user, in $1.
own_runtime_dir() {
  mkdir -m 700 "$1"
  XDG_RUNTIME_DIR="$1"
  export XDG_RUNTIME_DIR
}
start_lock="${TMPDIR:-/tmp}/tavrin-xvfb-start.lock"

# Runs the test, its output shown as it comes (so a test stopped by ctest's
# time-out shows how far it got) and kept in $log; 0 when it ran (whatever
# its result, in $rc), 1 when it skipped for want of a display.
run_once() {
  { "$@" 2>&1; echo $? >"$log.rc"; } | tee "$log"
  rc=$(cat "$log.rc")
  if grep -q '\[  SKIPPED \]' "$log"; then return 1; fi
  return 0
}

# Starts Xvfb; its display number in $number (empty when it did not start)
# and its pid in $xvfb.
start_xvfb() {
  fifo="$dir/display"
  rm -f "$fifo"
  mkfifo "$fifo"
  (
    flock 9
    # The server must not hold the turn's lock (fd 9) for its whole life: a
    # server left behind by a killed test would then stop every later start.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" 9>&- >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/pid"
    # Hold the turn until this server has its number.
    while [ ! -s "$dir/number" ] && kill -0 "$(cat "$dir/pid")" 2>/dev/null; do sleep 0.05; done
  ) 9>"$start_lock" &
  waiter=$!
  number=$(head -n 1 <"$fifo")
  echo "$number" >"$dir/number"
  wait "$waiter"
  xvfb=$(cat "$dir/pid")
}

# The server is not this shell's child (the turn's subshell started it), so
# its end is waited for by its pid, with a bound.
stop_xvfb() {
  kill "$xvfb" 2>/dev/null
  for _ in $(seq 200); do kill -0 "$xvfb" 2>/dev/null || break; sleep 0.05; done
  xvfb=""
}

server_log() {
  echo "---- the X server's log ($dir/xvfb.log):" >&2
  cat "$dir/xvfb.log" >&2
  echo "----" >&2
}

if command -v Xvfb >/dev/null 2>&1; then
  dir=$(mktemp -d)
  xvfb=""
  # A test stopped from outside (ctest's time-out) takes its server along.
  trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
  trap 'exit 143' TERM INT
  log="$dir/test.log"
  start_xvfb
  if [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    server_log
    exit 1
  fi
  DISPLAY=":$number"
  export DISPLAY
  own_runtime_dir "$dir/runtime"
  unset WAYLAND_DISPLAY
  if run_once "$@"; then
    stop_xvfb
    exit $rc
  fi
  echo "the GUI test found no display on :$number although Xvfb ran there: that is a failure" >&2
  server_log
  stop_xvfb
  exit 1
fi
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
  # The desktop's own session: its runtime folder stays.
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
  log="$dir/test.log"
  if run_once "$@"; then
    exit $rc
  fi
  echo "the GUI test skipped although DISPLAY=$DISPLAY was set: that is a failure" >&2
  exit 1
fi
echo "$no_x_marker"
exec "$@"
