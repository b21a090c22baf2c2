#!/usr/bin/env bash
# Configures a throw-away project of five small targets with the tree's own
# CMake helpers and runs scripts/check-layout over it: an include is held to
# what the including folder's target links (a private link of a library is
# not passed on) and to the headers it declares it uses. One source file per
# row of the table: its path, its include, and whether the check must refuse
# it.
set -uo pipefail
source_dir="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
work="$tree/work"
mkdir -p "$work/scripts" "$work/cmake"
cp "$source_dir/scripts/check-layout" "$work/scripts/"
cp "$source_dir/cmake/Tavrin.cmake" "$work/cmake/"

# low <- mid (private), low <- pub (public); hidden links mid, shown links
# pub; peek links nothing and uses low's headers.
cat > "$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Layers LANGUAGES CXX)
include(cmake/Tavrin.cmake)
foreach(folder low mid pub hidden shown peek)
  add_subdirectory(${folder})
endforeach()
tavrin_write_layers(${CMAKE_BINARY_DIR}/layers.txt)
CMAKE
library() {  # library NAME [link arguments]
  local name="$1"; shift
  mkdir -p "$work/$name" && : > "$work/$name/$name.cpp"
  echo "add_library($name STATIC $name.cpp)" > "$work/$name/CMakeLists.txt"
  [ $# = 0 ] || echo "target_link_libraries($name $*)" >> "$work/$name/CMakeLists.txt"
}
library low
library mid PRIVATE low
library pub PUBLIC low
library hidden PRIVATE mid
library shown PRIVATE pub
library peek
echo "tavrin_uses_headers(peek OF low)" >> "$work/peek/CMakeLists.txt"

cases=(
  # the file          its include      expected
  "mid/a.cpp          low/low.h        held"
  "low/a.cpp          mid/mid.h        refused"
  "low/b.cpp          low/inner.h      held"
  "hidden/a.cpp       mid/mid.h        held"
  "hidden/b.cpp       low/low.h        refused"
  "shown/a.cpp        low/low.h        held"
  "peek/a.cpp         low/low.h        held"
  "peek/b.cpp         mid/mid.h        refused"
  "mid/sub/a.cpp      pub/pub.h        refused"
)
for row in "${cases[@]}"; do
  read -r path include expect <<<"$row"
  mkdir -p "$work/$(dirname "$path")"
  printf '#include "%s"\n' "$include" > "$work/$path"
done
git -C "$work" init -q
if ! cmake -S "$work" -B "$work/build" >"$tree/configure.log" 2>&1; then
  echo "FAIL: the project did not configure:"; cat "$tree/configure.log"; exit 1
fi
output=$(cd "$work" && bash scripts/check-layout 2>&1)
status=$?

failures=0
for row in "${cases[@]}"; do
  read -r path include expect <<<"$row"
  if [ "$expect" = refused ] && ! grep -qF "$path:1:" <<<"$output"; then
    echo "FAIL: $path with $include was let through"; failures=1
  elif [ "$expect" = held ] && grep -qF "$path:1:" <<<"$output"; then
    echo "FAIL: $path with $include was refused"; failures=1
  else
    echo "ok: $path $include $expect"
  fi
done
[ "$status" != 0 ] || { echo "FAIL: check-layout exited 0 with refused includes"; failures=1; }
[ "$failures" = 0 ] || { echo "check-layout said:"; echo "$output"; }
exit "$failures"
