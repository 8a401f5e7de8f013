#!/usr/bin/env bash
# Starts the program under Xvfb and openbox with the sample data and saves screenshots:
# the main window alone, the main window with the real-time window, the pass chart (with
# its azimuths, the stations' minimums and the strip of the coming days) and the outlook.
#   scripts/screenshot.sh [output folder, default docs]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs}")
mkdir -p "$out"
[ -x build/bin/velnori ] || scripts/build.sh

source scripts/xsession.sh
start_xsession

# One run: the program from a folder of its own, a settings file (and velnori.ini when
# INI is set), a picture of the named windows once they are up.
shoot() {
  local env=$1 file=$2; shift 2
  local dir="$work/run-$file"
  mkdir -p "$dir"
  cp build/bin/velnori samples/myqth.txt samples/time-zone.txt samples/freq.txt "$dir/"
  printf '%b' "$env" > "$dir/env.txt"
  if [ -n "${INI:-}" ]; then printf '%b' "$INI" > "$dir/velnori.ini"; fi
  "$dir/velnori" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 100); do
    local ok=1
    for title in "$@"; do wmctrl -l | grep -q "$title" || ok=0; done
    [ $ok = 1 ] && break
    sleep 0.1
  done
  sleep 2.5  # the clock, the highlight and the real-time window's first tick
  if [ -n "${ACTION:-}" ]; then
    eval "$ACTION"
    sleep 2
  fi
  import -window root -crop "$(window_box "$@")" +repage "$out/$file"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  for _ in $(seq 50); do wmctrl -l | grep -q "Velnori" || break; sleep 0.1; done
  echo "saved $out/$file"
}

# The smallest box around the named windows' frames, as WxH+X+Y with a margin.
window_box() {
  local x0=99999 y0=99999 x1=0 y1=0
  for title in "$@"; do
    local id
    id=$(wmctrl -l | grep "$title" | head -1 | cut -d' ' -f1)
    read -r x y w h < <(xwininfo -id "$id" -frame 2>/dev/null | awk '
      /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
      /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    # -frame reports the client; widen by the frame extents the window manager set.
    read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //; s/,//g')
    x=$((x - ${l:-0})); y=$((y - ${t:-0})); w=$((w + ${l:-0} + ${r:-0})); h=$((h + ${t:-0} + ${b:-0}))
    (( x < x0 )) && x0=$x; (( y < y0 )) && y0=$y
    (( x + w > x1 )) && x1=$((x + w)); (( y + h > y1 )) && y1=$((y + h))
  done
  local m=8
  x0=$((x0 > m ? x0 - m : 0)); y0=$((y0 > m ? y0 - m : 0))
  echo "$((x1 - x0 + m))x$((y1 - y0 + m))+${x0}+${y0}"
}

shoot '[FORM1POSX]\r\n900\r\n[FORM1POSY]\r\n900\r\n[FORM2POSX]\r\n-1\r\n[FREQ]\r\n3\r\n[STN1]\r\n0\r\n[STN2]\r\n1\r\n[STEP]\r\n10\r\n[REAL]\r\n0\r\n' \
  main-window.png "Velnori Ver.2"
# The real-time window with its EME panel, in the precise model.
INI='[sky]\nmodel=precise\n[realtime]\neme_panel=true\n' \
shoot '[FORM1POSX]\r\n900\r\n[FORM1POSY]\r\n900\r\n[FORM2POSX]\r\n10500\r\n[FORM2POSY]\r\n900\r\n[FREQ]\r\n3\r\n[STN1]\r\n11\r\n[STN2]\r\n1\r\n[STEP]\r\n10\r\n[REAL]\r\n1\r\n' \
  both-windows.png "Velnori Ver.2" "Real Time Moon"
# The stations' own minimum elevations, which the chart draws and the outlook starts from.
limits='[stations]\n1\\name=Home\n1\\min_elevation_deg=10\n2\\name=Remote\n2\\min_elevation_deg=5\nsize=2\n'
# The chart, opened from the main window's menu bar with its access key: elevations and
# azimuths, the minimums and the strip of the coming two weeks.
INI=$limits ACTION='wmctrl -a "Velnori Ver.2"; sleep 0.5; xdotool key alt+g; xdotool windowminimize "$(xdotool search --name "Velnori Ver.2" | head -1)"; for _ in $(seq 50); do wmctrl -l | grep -q "Pass Chart" && break; sleep 0.1; done; wmctrl -r "Pass Chart" -e 0,20,20,900,760' \
shoot '[FORM1POSX]\r\n900\r\n[FORM1POSY]\r\n9000\r\n[FORM2POSX]\r\n-1\r\n[FREQ]\r\n3\r\n[STN1]\r\n0\r\n[STN2]\r\n1\r\n[STEP]\r\n10\r\n[REAL]\r\n0\r\n' \
  pass-chart.png "Pass Chart"
# The outlook of the same pair over 30 days, opened the same way.
INI="$limits[outlook]\ndays=30\n" ACTION='wmctrl -a "Velnori Ver.2"; sleep 0.5; xdotool key alt+o; for _ in $(seq 50); do wmctrl -l | grep -q " Outlook$" && break; sleep 0.1; done; xdotool windowminimize "$(xdotool search --name "Velnori Ver.2" | head -1)"; wmctrl -r "Outlook" -e 0,20,20,1040,560; sleep 1' \
shoot '[FORM1POSX]\r\n900\r\n[FORM1POSY]\r\n9000\r\n[FORM2POSX]\r\n-1\r\n[FREQ]\r\n3\r\n[STN1]\r\n0\r\n[STN2]\r\n1\r\n[STEP]\r\n10\r\n[REAL]\r\n0\r\n' \
  outlook-window.png " Outlook$"
