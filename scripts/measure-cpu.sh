#!/usr/bin/env bash
# Measures the CPU the whole program uses with both windows open under Xvfb and openbox:
# the user and system time of the process over a span (default 60 s), as a share of one
# core.   scripts/measure-cpu.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ -x build/bin/velnori ] || scripts/build.sh

source scripts/xsession.sh
start_xsession

cp build/bin/velnori samples/myqth.txt samples/time-zone.txt samples/freq.txt "$work/"
printf '[FORM1POSX]\r\n900\r\n[FORM1POSY]\r\n900\r\n[FORM2POSX]\r\n10500\r\n[FORM2POSY]\r\n900\r\n[FREQ]\r\n3\r\n[STN1]\r\n0\r\n[STN2]\r\n1\r\n[STEP]\r\n10\r\n[REAL]\r\n1\r\n' > "$work/env.txt"
"$work/velnori" >/dev/null 2>&1 &
pid=$!
pids+=($pid)
for _ in $(seq 100); do wmctrl -l 2>/dev/null | grep -q "Real Time Moon" && break; sleep 0.1; done
sleep 3  # start-up done

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
before=$(cpu "$pid")
start=$(date +%s.%N)
sleep "$seconds"
after=$(cpu "$pid")
end=$(date +%s.%N)
awk -v a="$after" -v b="$before" -v t="$ticks" -v s="$start" -v e="$end" 'BEGIN {
  used = (a - b) / t; span = e - s;
  printf "velnori with both windows open: %.2f s of CPU in %.1f s = %.2f%% of one core\n", used, span, 100 * used / span }'
