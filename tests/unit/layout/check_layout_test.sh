#!/usr/bin/env bash
# Runs scripts/check-layout over a throw-away git tree that holds one source
# file with one include, once for each row of the table: the file's path, the
# include, and whether the check must refuse it.
set -uo pipefail
check_layout="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

failures=0
run_case() {
  local path="$1" include="$2" expect="$3"
  rm -rf "$tree/work" && mkdir -p "$tree/work/scripts" "$tree/work/$(dirname "$path")"
  cp "$check_layout" "$tree/work/scripts/check-layout"
  printf '#include %s\n' "$include" > "$tree/work/$path"
  git -C "$tree/work" init -q
  local output status
  output=$(bash "$tree/work/scripts/check-layout" 2>&1)
  status=$?
  if [ "$expect" = refused ] && { [ "$status" = 0 ] || ! grep -qF "$path:1:" <<<"$output"; }; then
    echo "FAIL: $path with $include was let through (exit $status):"; echo "$output"; failures=1
  elif [ "$expect" = held ] && [ "$status" != 0 ]; then
    echo "FAIL: $path with $include was refused:"; echo "$output"; failures=1
  else
    echo "ok: $path $include $expect"
  fi
}

#        the file                          its include                              expected
run_case common/romate/romate_session.cpp  '"remote/requests/form_bodies.h"'        refused
run_case common/pieces.cpp                 '"launcher/launcher_dialog.h"'           refused
run_case common/contracts/contracts.cpp    '"convert/engine/engine.h"'              refused
run_case common/settings/settings.cpp      '"catalog/record.h"'                     refused
run_case catalog/record.cpp                '"remote/nii/nii_core.h"'                refused
run_case catalog/record.cpp                '"workstation/core/main_state.h"'        refused
run_case common/romate/romate_session.cpp  '"platform/ui/dialog.h"'                 refused
run_case workstation/login/login.cpp       '"workstation/app/main_dialog.h"'        refused
run_case workstation/core/main_state.h     '"platform/ui/ui.h"'                     refused
run_case remote/project/romate.cpp         '<unistd.h>'                             refused
run_case common/romate/romate_session.cpp  '"common/contracts/form_bodies.h"'       held
run_case common/pieces.cpp                 '"platform/fs/files.h"'                  held
run_case catalog/record.cpp                '"common/pieces.h"'                      held
run_case remote/project/romate.cpp         '"common/contracts/romate_call.h"'       held
run_case workstation/login/login.cpp       '"remote/requests/program_files.h"'      held
exit "$failures"
