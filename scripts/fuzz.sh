#!/usr/bin/env bash
# Fuzzes the widget-free core: builds the libFuzzer targets of fuzz/ in build-fuzz/ (clang,
# with AddressSanitizer and UndefinedBehaviorSanitizer in the core libraries too) and runs
# each for the given seconds on a scratch copy of its seed corpus in fuzz/corpus/, one
# target after the other. Prints one line per target, the executions and "no finding" or
# the file of the input that broke a property; exits with 1 on any finding.
#
#   scripts/fuzz.sh [seconds-per-target]   (default 60)
#   scripts/fuzz.sh --build-only           (configure and build, run nothing)
#
# Needs what scripts/setup.sh installs (clang, libclang-rt-14-dev); no display. The seed
# corpus is never written to: what the fuzzer adds stays in the scratch folder, which is
# removed at the end. Findings and the logs of the last run are kept in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
seconds=60
case "${1:-}" in
  "") ;;
  --build-only) build_only=1 ;;
  *) seconds="$1" ;;
esac
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ] || [ $# -gt 1 ]; then
  echo "usage: scripts/fuzz.sh [seconds-per-target | --build-only]" >&2
  exit 2
fi

targets=(fuzz_datafiles fuzz_fieldreader fuzz_readinputs fuzz_textreading fuzz_dxstatus)
build=build-fuzz

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELNORI_GUI=OFF -DVELNORI_TESTS=OFF -DVELNORI_BENCH=OFF -DVELNORI_FUZZ=ON \
    "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
    >/dev/null
fi
cmake --build "$build" --target velnori_fuzz
if [ "$build_only" -eq 1 ]; then
  exit 0
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/velnori-fuzzrun.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/fuzz-logs"

# A leak is a finding too; the stack of a finding is printed symbolized.
export ASAN_OPTIONS="detect_leaks=1:symbolize=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

summary=()
status=0
for target in "${targets[@]}"; do
  corpus="$scratch/$target"
  findings="$build/findings/$target"
  log="$build/fuzz-logs/$target.log"
  mkdir -p "$corpus" "$findings"
  cp fuzz/corpus/"$target"/* "$corpus"/

  echo "fuzz: $target for ${seconds} s"
  # Each input must finish within 10 s. A run stays below 600 MB (most of it the
  # sanitizer's quarantine); 2 GB leaves room and still stops a runaway allocation.
  # The station list may hold 2000 records and more: its inputs may be longer.
  max_len=()
  if [ "$target" = fuzz_datafiles ]; then
    max_len=(-max_len=20000)
  fi
  # A datagram may be longer than the protocol's most, which must be refused.
  if [ "$target" = fuzz_dxstatus ]; then
    max_len=(-max_len=9000)
  fi
  set +e
  "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "${max_len[@]}" \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1 &
  pid=$!
  wait "$pid"
  rc=$?
  set -e
  # The data-file target's folder, left behind when a finding ended the process.
  rm -rf /dev/shm/velnori-fuzz-"$pid"-* "${TMPDIR:-/tmp}"/velnori-fuzz-"$pid"-*

  executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  if [ -z "$executions" ]; then
    executions="$(sed -n 's/^#\([0-9][0-9]*\).*/\1/p' "$log" | tail -n 1)"
  fi
  artifact="$(sed -n 's/.*Test unit written to \([^ ]*\).*/\1/p' "$log" | tail -n 1)"
  if [ "$rc" -eq 0 ] && [ -z "$artifact" ]; then
    summary+=("$(printf '%-18s %12s executions  no finding' "$target" "${executions:-?}")")
  else
    status=1
    summary+=("$(printf '%-18s %12s executions  FINDING: %s (log %s)' "$target" "${executions:-?}" \
      "${artifact:-exit status $rc}" "$log")")
  fi
done

echo
echo "fuzz summary (${seconds} s per target):"
printf '  %s\n' "${summary[@]}"
exit "$status"
