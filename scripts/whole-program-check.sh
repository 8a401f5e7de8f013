#!/usr/bin/env bash
# The whole program under Xvfb and openbox, closed the way a user closes it.
#  1. A fresh folder with the program and the sample files: start it, close the main window
#     with a real close request (wmctrl -c, which the window manager turns into the
#     window's close event) and check that env.txt was written with its 18 lines.
#  2. Again with a broken station file, an empty time-zone file and a garbled env.txt:
#     it must come up, name the three files in its message, and still write a whole
#     env.txt when closed.
#  3. Saved places of both windows come back unchanged after a start and a close: the
#     windows do not creep by their frames from run to run.
#  4. The real-time window's own close keeps its place.
#  5. SIGTERM and SIGHUP end it as Quit does: env.txt and velnori.ini saved.
#  6. A second start on the same folder names the first and offers read-only use or exit.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/bin/velnori}")
[ -x "$program" ] || { echo "whole-program check: no program at $program"; exit 1; }

source scripts/xsession.sh
start_xsession
fail() { echo "whole-program check FAILED: $*"; exit 1; }

# Waits until a window whose title holds the text exists; gives its id.
window() {
  for _ in $(seq 150); do
    local id
    id=$(wmctrl -l | grep -F -- "$1" | head -1 | cut -d' ' -f1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# The 18 lines: the nine keys in order, each followed by a plain decimal number.
check_env() {
  local file=$1
  [ -f "$file" ] || fail "no env.txt in $(dirname "$file")"
  local keys=("[FORM1POSX]" "[FORM1POSY]" "[FORM2POSX]" "[FORM2POSY]" "[FREQ]" "[STN1]" "[STN2]" "[STEP]" "[REAL]")
  mapfile -t lines < <(tr -d '\r' < "$file")
  [ "${#lines[@]}" -eq 18 ] || fail "env.txt has ${#lines[@]} lines, not 18"
  [ "$(grep -c $'\r$' "$file")" -eq 18 ] || fail "env.txt lines do not end in CR LF"
  for i in $(seq 0 8); do
    [ "${lines[$((2 * i))]}" = "${keys[$i]}" ] || fail "line $((2 * i + 1)) is '${lines[$((2 * i))]}', not ${keys[$i]}"
    [[ "${lines[$((2 * i + 1))]}" =~ ^-?[0-9]+(\.[0-9]+)?$ ]] || fail "the value of ${keys[$i]} is '${lines[$((2 * i + 1))]}'"
  done
}

# Closes the main window as a user would and waits for the program to end; a title's
# text picks one of two main windows.
close_and_wait() {
  local pid=$1
  if [ -n "${2:-}" ]; then wmctrl -c "$2"; else wmctrl -c "Velnori Ver.2" || wmctrl -c "Velnori"; fi
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  fail "the program did not end after the close request"
}

# 1. The sample files.
run1="$work/first"
mkdir -p "$run1"
cp "$program" samples/myqth.txt samples/time-zone.txt samples/freq.txt "$run1/"
"$run1/velnori" >"$work/first.log" 2>&1 &
pid=$!
pids+=($pid)
window "Velnori Ver.2 For Win95  Home / Remote" >/dev/null || fail "the main window did not come up"
close_and_wait "$pid"
check_env "$run1/env.txt"
echo "whole-program check: first start and close: env.txt has its 18 lines"

# 2. Broken files.
run2="$work/broken"
mkdir -p "$run2"
cp "$program" samples/freq.txt "$run2/"
printf 'NAME,LAT,LON\r\nHome,35.40,139.45\r\nRemote,-33.52' > "$run2/myqth.txt"
: > "$run2/time-zone.txt"
printf '[FORM1POSX]\r\nleft\r\n[STEP]\r\n99999\r\n\xff\xfe garbage\x01\r\n[REAL]' > "$run2/env.txt"
"$run2/velnori" >"$work/broken.log" 2>&1 &
pid=$!
pids+=($pid)
window "Velnori Ver.2" >/dev/null || fail "the main window did not come up with broken files"
# The message box is the window titled just "Velnori"; its text goes to stderr as well.
message_window() {
  wmctrl -l | awk '{ t = ""; for (i = 4; i <= NF; i++) t = t (i > 4 ? " " : "") $i; if (t == "Velnori") print $1 }' | head -1
}
message=
for _ in $(seq 50); do
  message=$(message_window)
  [ -n "$message" ] && break
  sleep 0.1
done
[ -n "$message" ] || fail "no message names the problems"
text=$(cat "$work/broken.log")
for file in myqth.txt time-zone.txt env.txt; do
  grep -q -F "$file" <<<"$text" || fail "the message does not name $file: $text"
done
grep -q -F "$run2" <<<"$text" || fail "the message does not name the folder: $text"
wmctrl -i -a "$message"
sleep 0.3
xdotool key Return
for _ in $(seq 30); do [ -z "$(message_window)" ] && break; sleep 0.1; done
[ -z "$(message_window)" ] || fail "more than one message at start-up"
close_and_wait "$pid"
check_env "$run2/env.txt"
echo "whole-program check: broken files named in one message, env.txt still whole"
# 3. Places kept from run to run.
run3="$work/places"
mkdir -p "$run3"
cp "$program" samples/myqth.txt samples/time-zone.txt samples/freq.txt "$run3/"
places=$'[FORM1POSX]\r\n1500\r\n[FORM1POSY]\r\n750\r\n[FORM2POSX]\r\n10500\r\n[FORM2POSY]\r\n1500\r\n'
printf '%s[FREQ]\r\n3\r\n[STN1]\r\n0\r\n[STN2]\r\n1\r\n[STEP]\r\n10\r\n[REAL]\r\n1\r\n' "$places" > "$run3/env.txt"
for round in 1 2; do
  "$run3/velnori" >"$work/places.log" 2>&1 &
  pid=$!
  pids+=($pid)
  window "Real Time Moon" >/dev/null || fail "the real-time window did not reopen"
  sleep 1.5  # the windows settle in their frames
  close_and_wait "$pid"
  check_env "$run3/env.txt"
  [ "$(head -n 8 "$run3/env.txt")" = "$(printf '%s' "$places" | head -n 8)" ] ||
    fail "round $round: the places moved: $(tr -d '\r' < "$run3/env.txt" | head -8 | paste -sd' ')"
done
grep -q -F $'[REAL]\r\n1\r\n' "$run3/env.txt" || fail "closing with the real-time window open did not keep [REAL] 1"
echo "whole-program check: both windows' places come back unchanged, the real-time window reopens"

# 4. The real-time window closed by its own close command, then the program.
"$run3/velnori" >"$work/places.log" 2>&1 &
pid=$!
pids+=($pid)
window "Real Time Moon" >/dev/null || fail "the real-time window did not reopen"
sleep 1.5
wmctrl -c "Real Time Moon"
for _ in $(seq 50); do wmctrl -l | grep -q "Real Time Moon" || break; sleep 0.1; done
wmctrl -l | grep -q "Real Time Moon" && fail "the real-time window did not close"
close_and_wait "$pid"
check_env "$run3/env.txt"
grep -q -F $'[REAL]\r\n0\r\n' "$run3/env.txt" || fail "a closed real-time window left [REAL] at 1"
[ "$(head -n 8 "$run3/env.txt")" = "$(printf '%s' "$places" | head -n 8)" ] ||
  fail "closing the real-time window moved its place: $(tr -d '\r' < "$run3/env.txt" | head -8 | paste -sd' ')"
echo "whole-program check: the real-time window's own close keeps its place and clears [REAL]"

# 5. Ended by a signal from outside (logout, shutdown, kill): it saves as Quit does.
run5="$work/signals"
mkdir -p "$run5"
cp "$program" samples/myqth.txt samples/time-zone.txt samples/freq.txt "$run5/"
for signal in TERM HUP; do
  rm -f "$run5/env.txt" "$run5/velnori.ini"
  "$run5/velnori" >"$work/signals.log" 2>&1 &
  pid=$!
  pids+=($pid)
  window "Velnori Ver.2 For Win95  Home / Remote" >/dev/null || fail "the main window did not come up"
  kill -"$signal" "$pid"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end on SIG$signal"
  wait "$pid" || fail "the program ended with status $? on SIG$signal"
  check_env "$run5/env.txt"
  [ -f "$run5/velnori.ini" ] || fail "SIG$signal did not save velnori.ini"
done
echo "whole-program check: SIGTERM and SIGHUP save env.txt and velnori.ini as Quit does"

# 6. A second start on a folder the first holds: a box names the holder and offers
#    read-only use or exit; exit leaves the folder alone, read-only saves nothing.
"$run5/velnori" >"$work/first-holder.log" 2>&1 &
holder=$!
pids+=($holder)
window "Velnori Ver.2 For Win95  Home / Remote" >/dev/null || fail "the main window did not come up"
cp "$run5/env.txt" "$work/env-before"
second_start() {
  "$run5/velnori" >"$work/second.log" 2>&1 &
  second=$!
  pids+=($second)
  message=
  for _ in $(seq 100); do
    message=$(message_window)
    [ -n "$message" ] && break
    sleep 0.1
  done
  [ -n "$message" ] || fail "a second start on a held folder asked nothing"
  grep -q -F "process $holder" "$work/second.log" || fail "the box does not name the holder: $(cat "$work/second.log")"
  wmctrl -i -a "$message"
  sleep 0.3
}
second_start
xdotool key Return  # Exit, the default
for _ in $(seq 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && fail "Exit did not end the second start"
second_start
xdotool key alt+o  # Open read-only
window "[read-only]" >/dev/null || fail "the read-only window did not come up"
close_and_wait "$second" "[read-only]"
cmp -s "$run5/env.txt" "$work/env-before" || fail "the read-only start wrote env.txt"
close_and_wait "$holder"
check_env "$run5/env.txt"
echo "whole-program check: a second start names the holder and exits, or looks read-only and saves nothing"
echo "whole-program check passed"
