#!/bin/sh
# Runs a test program in a private desktop session of its own: an X server (Xvfb, on a display
# number it picks itself, so sessions can run side by side), fresh XDG directories, and no
# accessibility bus or settings daemon to wait for. Exits with the program's status.
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/lx-session.XXXXXX")
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
read -r display <"$work/display" || display=""
if [ -z "$display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

mkdir -m 700 "$work/runtime"
mkdir "$work/config" "$work/data" "$work/cache"
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache"
export NO_AT_BRIDGE=1
export GSETTINGS_BACKEND=memory
export GDK_BACKEND=x11
export MESA_SHADER_CACHE_DISABLE=true

"$@"
status=$?
exit $status
