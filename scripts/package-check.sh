#!/usr/bin/env bash
# The Debian package as a user gets it:
#  1. builds it from this tree with dpkg-buildpackage (in a copy, so the tree stays clean)
#     and checks it with lintian (no error, no warning);
#  2. makes a fresh Debian 12 system with debootstrap (minbase) and installs the package
#     there with its dependencies only, from the mirror;
#  3. there, as a normal user: runs every tool, which must find the user's folder
#     ~/.local/share/velnori and fill it from the installed samples; starts the window as
#     the desktop entry says, offscreen, ends it with SIGTERM and checks that its settings
#     landed in the user's folder; changes them (the step in env.txt, the outlook's days in
#     velnori.ini), starts and ends it again and finds them kept; then, with Hamlib's
#     daemons (a recommended package) installed, tracks a dummy rotator.
# Needs root (debootstrap, chroot) and a Debian mirror; takes several minutes. Not part of
# scripts/test.sh.
#   sudo scripts/package-check.sh
# Environment: VELNORI_MIRROR (default http://deb.debian.org/debian), VELNORI_KEEP=1 keeps
# the work folder, DEB_BUILD_OPTIONS passes on (nocheck leaves the tests out of the build),
# VELNORI_DEB=FILE checks that package instead of building one (no lintian then).
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "package-check: run it as root (debootstrap and chroot need it)"; exit 1; }

mirror=${VELNORI_MIRROR:-http://deb.debian.org/debian}
work=$(mktemp -d /var/tmp/velnori-package.XXXXXX)
root="$work/root"
cache=/var/cache/velnori-package-check
fail() { echo "package-check FAILED: $*"; exit 1; }
step() { echo "== package-check: $*"; }

pids=()
# Every process still running in the new system is one this check started there.
in_system() {
  local link
  for link in /proc/[0-9]*/root; do
    [ "$(readlink "$link" 2>/dev/null)" = "$root" ] && basename "$(dirname "$link")"
  done
  return 0
}
cleanup() {
  for pid in "${pids[@]}" $(in_system); do kill -KILL "$pid" 2>/dev/null || true; done
  if mountpoint -q "$root/proc" 2>/dev/null; then umount "$root/proc" || umount -l "$root/proc" || true; fi
  if [ "${VELNORI_KEEP:-0}" = 1 ]; then
    echo "package-check: work folder kept: $work"
  elif ! mountpoint -q "$root/proc" 2>/dev/null; then
    rm -rf "$work"
  fi
}
trap cleanup EXIT

step "the tools of the check and the package's build dependencies"
export DEBIAN_FRONTEND=noninteractive
need=(debootstrap)
[ -n "${VELNORI_DEB:-}" ] || need+=(dpkg-dev debhelper lintian fakeroot)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ -n "${VELNORI_DEB:-}" ]; then
  deb=$(realpath "$VELNORI_DEB")
  echo "package-check: checking $deb as it is"
else
  dpkg-checkbuilddeps >/dev/null 2>&1 || { apt-get update -qq; apt-get build-dep -y -qq ./ >/dev/null; }

  step "building the package"
  src="$work/src/velnori"
  mkdir -p "$src"
  git ls-files -co --exclude-standard -z | tar --null -T - -cf - | tar -xf - -C "$src"
  export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-} parallel=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
  if ! (cd "$src" && dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1; then
    tail -40 "$work/build.log"
    fail "dpkg-buildpackage failed (log: $work/build.log)"
  fi
  grep -E "^check-compile-flags:|tests passed" "$work/build.log" || true
  deb=$(ls "$work"/src/velnori_*.deb)
  echo "package-check: built $(basename "$deb")"

  step "lintian (no error, no warning; the tags it still gives)"
  lintian_status=0
  lintian --fail-on error,warning --display-info "$work"/src/velnori_*.changes >"$work/lintian.log" 2>&1 ||
    lintian_status=$?
  grep -v "root privileges" "$work/lintian.log" || echo "package-check: lintian has nothing to say"
  [ "$lintian_status" -eq 0 ] || fail "lintian"
fi

step "a fresh Debian 12 (debootstrap --variant=minbase bookworm, $mirror)"
mkdir -p "$cache"
debootstrap --variant=minbase --cache-dir="$cache" bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log"; fail "debootstrap"; }
mount -t proc proc "$root/proc"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

step "installing the package with its dependencies only"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1 ||
  { tail -20 "$work/install.log"; fail "the package did not install"; }
in_root useradd --create-home --shell /bin/bash ham
home="$root/home/ham"
data="$home/.local/share/velnori"
as_user() {
  chroot --userspec=ham:ham "$root" /usr/bin/env -i HOME=/home/ham USER=ham LOGNAME=ham LANG=C.UTF-8 \
    PATH=/usr/local/bin:/usr/bin:/bin XDG_RUNTIME_DIR=/tmp/ham-runtime "$@"
}
as_user mkdir -m 700 -p /tmp/ham-runtime

step "the man pages, the desktop entry and the AppStream file"
for exe in velnori velnori-table velnori-sky velnori-outlook velnori-track; do
  [ -x "$root/usr/bin/$exe" ] || fail "no /usr/bin/$exe"
  [ -f "$root/usr/share/man/man1/$exe.1.gz" ] || fail "no man page for $exe"
done
desktop="$root/usr/share/applications/velnori.desktop"
grep -qx "Exec=velnori" "$desktop" || fail "the desktop entry does not start velnori"
grep -qx "Categories=HamRadio;Science;Astronomy;Network;" "$desktop" || fail "the desktop entry's categories"
[ -f "$root/usr/share/metainfo/org.velnori.velnori.metainfo.xml" ] || fail "no AppStream file"
[ -f "$root/usr/share/icons/hicolor/48x48/apps/velnori.png" ] || fail "no icon"
for own in gsm2016-sky.bin gsm2016-sky.LICENSE JPL-DE405.NOTICE samples/myqth.txt; do
  [ -f "$root/usr/share/velnori/$own" ] || fail "no /usr/share/velnori/$own"
done

step "every tool as a normal user"
out=$(as_user velnori-table --help) || fail "velnori-table --help"
grep -qx "Data folder: /home/ham/.local/share/velnori" <<<"$out" || fail "--help does not name the user's folder: $out"
rows=$(as_user velnori-table --date 2027/01/05 --time 06:00 --station1 Home --station2 Remote --freq 1296) ||
  fail "velnori-table"
[ "$(wc -l <<<"$rows")" -eq 144 ] || fail "velnori-table printed $(wc -l <<<"$rows") rows, not 144"
for sample in myqth.txt time-zone.txt freq.txt; do
  cmp -s "$data/$sample" "$root/usr/share/velnori/samples/$sample" || fail "the user's folder has no sample $sample"
done
[ "$(stat -c %u "$data/myqth.txt")" = "$(in_root id -u ham)" ] || fail "the samples are not the user's own"
as_user velnori-sky --utc 2027-01-05T06:00:00Z --station1 Home --station2 Remote --freq 1296 --json |
  grep -q '^{' || fail "velnori-sky"
as_user velnori-outlook --station1 Home --station2 Remote --from 2027-01-05 --days 3 >/dev/null || fail "velnori-outlook"
as_user velnori-track --station1 Home --rotator none --rig none --once >/dev/null || fail "velnori-track"
[ -s "$data/velnori-track.log" ] || fail "velnori-track wrote no log in the user's folder"
as_user velnori-track --station1 Home --rotator none --rig none --once --log /home/ham/moon.log >/dev/null ||
  fail "velnori-track --log"
[ -s "$home/moon.log" ] || fail "velnori-track --log FILE wrote no log there"
echo "package-check: the tools ran, the user's folder has the samples and the log"

# Starts the window as the desktop entry does, offscreen, lets it come up, ends it with
# SIGTERM and waits for it to end by itself.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
window_run() {
  # Not through as_user: $! must be the program itself (chroot and env exec it), not a subshell.
  chroot --userspec=ham:ham "$root" /usr/bin/env -i HOME=/home/ham USER=ham LOGNAME=ham LANG=C.UTF-8 \
    PATH=/usr/local/bin:/usr/bin:/bin XDG_RUNTIME_DIR=/tmp/ham-runtime QT_QPA_PLATFORM=offscreen \
    sh -c "exec $exec_line" >"$work/window.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  sleep 4
  kill -0 "$pid" 2>/dev/null || { cat "$work/window.log"; fail "the window ended by itself"; }
  kill -TERM "$pid"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { cat "$work/window.log"; fail "the window did not end on SIGTERM"; }
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { cat "$work/window.log"; fail "the window ended with status $status on SIGTERM"; }
}
env_value() { tr -d '\r' <"$data/env.txt" | grep -A1 -Fx "$1" | tail -1; }

step "the window, ended with SIGTERM"
touch "$work/before-window"
window_run
[ -f "$data/env.txt" ] || { cat "$work/window.log"; fail "no env.txt in the user's folder after SIGTERM"; }
[ "$(tr -d '\r' <"$data/env.txt" | wc -l)" -eq 18 ] || fail "env.txt has not its 18 lines"
[ -f "$data/velnori.ini" ] || fail "no velnori.ini in the user's folder after SIGTERM"
written=$(find "$root/usr" "$root/etc" "$root/opt" -newer "$work/before-window" -type f 2>/dev/null)
[ -z "$written" ] || fail "the window wrote outside the user's folder: $written"

step "changed settings come back after a new start"
tr -d '\r' <"$data/env.txt" | awk 'prev == "[STEP]" { $0 = "25" } { prev = $0; printf "%s\r\n", $0 }' >"$work/env.txt"
install -o "$(stat -c %u "$data")" -g "$(stat -c %g "$data")" -m 644 "$work/env.txt" "$data/env.txt"
grep -qx "days=30" "$data/velnori.ini" || fail "velnori.ini has not the outlook's 30 days"
as_user sed -i 's/^days=30$/days=12/' /home/ham/.local/share/velnori/velnori.ini
window_run
[ "$(env_value "[STEP]")" = 25 ] || fail "the step changed to 25 came back as $(env_value "[STEP]")"
grep -qx "days=12" "$data/velnori.ini" || fail "the outlook's days changed to 12 did not come back"
echo "package-check: the window's settings landed in ~/.local/share/velnori and came back"

step "tracking a dummy rotator with Hamlib's daemons installed"
in_root apt-get install -y -qq --no-install-recommends libhamlib-utils >>"$work/install.log" 2>&1 ||
  fail "libhamlib-utils did not install"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
chroot --userspec=ham:ham "$root" /usr/bin/rotctld -m 1 -T 127.0.0.1 -t "$port" &
rotctld=$!
pids+=("$rotctld")
sleep 1
track=$(as_user velnori-track --station1 Home --rotator "127.0.0.1:$port" --rig none --once --json) ||
  fail "velnori-track against rotctld: $track"
grep -q '"rotator": "ok"' <<<"$track" || fail "the dummy rotator was not driven: $track"
kill "$rotctld"
wait "$rotctld" 2>/dev/null || true

echo "package-check passed"
