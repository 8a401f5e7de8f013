#!/usr/bin/env bash
# Installs, with apt-get and only when missing, everything that building, testing and
# running Velnori needs on Debian 12. Safe to run again: with everything present it only
# asks dpkg and returns.
set -euo pipefail

packages=(
  # compiler and build
  g++ make cmake ninja-build pkg-config
  # the windows
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev
  # the precise sky model: ERFA, and JPL's DE405 read with casacore's tables library; zlib
  # for the sky noise model's checksum
  liberfa-dev casacore-dev casacore-data-jpl-de405 zlib1g-dev
  # rotator and radio control, and its daemons rotctld and rigctld for the tracking tests
  libhamlib-dev libhamlib-utils
  # tests and benchmarks, and the formatting check
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  # the man pages, and the checks of the desktop entry and the AppStream file
  help2man desktop-file-utils appstream
  # fuzzing and sanitizers (clang's libFuzzer and runtimes)
  clang libclang-rt-14-dev
  # headless display, a window manager and the tools of the whole-program check and screenshots
  xvfb xauth openbox wmctrl x11-utils xdotool imagemagick
  # the zone database that named time zones are read from
  tzdata
  # fonts: Liberation stands in for Arial and Courier New, IPA Gothic gives Japanese glyphs
  fonts-liberation fonts-ipafont-gothic fontconfig
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: done"
