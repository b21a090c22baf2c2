#!/bin/sh
# run_with_display.sh over stand-in tests: a test's exit status comes
# through, and a test that finds no display although the server ran fails
# with the server's own log.
wrapper="$1"
failures=0
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# expect STATUS TEXT COMMAND...: the wrapper's exit status, and a text its
# output must hold (empty: none asked for).
expect() {
  status="$1" text="$2"
  shift 2
  sh "$wrapper" "$@" >"$out" 2>&1
  rc=$?
  if [ "$rc" != "$status" ] || { [ -n "$text" ] && ! grep -qF "$text" "$out"; }; then
    echo "FAIL: $* gave $rc (expected $status with \"$text\"):"
    cat "$out"
    failures=1
  else
    echo "ok: $* -> $rc"
  fi
}

expect 0 "" sh -c 'test -n "$DISPLAY"'
expect 3 "" sh -c 'exit 3'
expect 1 "the X server's log" sh -c 'echo "[  SKIPPED ] GuiStandIn.NoDisplay"'
exit "$failures"
