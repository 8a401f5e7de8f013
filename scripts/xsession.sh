# Sourced by the scripts that run the program on a virtual display: starts Xvfb on a free
# display (Xvfb picks it) and openbox on it, exports DISPLAY, and stops both on exit along
# with whatever the caller added to `pids`. Also removes the caller's `work` folder.
pids=()
work=$(mktemp -d)
xsession_cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap xsession_cleanup EXIT

start_xsession() {
  local fd_file="$work/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$fd_file" ] && break; sleep 0.1; done
  [ -s "$fd_file" ] || { echo "Xvfb did not start"; return 1; }
  export DISPLAY=":$(head -1 "$fd_file")"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
}
