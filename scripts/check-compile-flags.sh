#!/usr/bin/env bash
# Checks the compile commands of a configured tree: every C++ file of the project is built
# optimised (an -O other than -O0, unless DEB_BUILD_OPTIONS asks for noopt), with
# -ffp-contract=off, and never with -ffast-math or -Ofast. The tables depend on it.
#   scripts/check-compile-flags.sh TREE
set -euo pipefail
tree=${1:?usage: check-compile-flags.sh TREE}
commands="$tree/compile_commands.json"
[ -f "$commands" ] || { echo "check-compile-flags: no $commands"; exit 1; }
python3 - "$commands" <<'PY'
import json, os, re, sys
noopt = "noopt" in os.environ.get("DEB_BUILD_OPTIONS", "").split()
entries = json.load(open(sys.argv[1]))
bad = []
for e in entries:
    cmd = e.get("command") or " ".join(e.get("arguments", []))
    opts = re.findall(r"(?<!\S)-O(\S*)", cmd)
    last = opts[-1] if opts else None
    problems = []
    if "-ffp-contract=off" not in cmd.split():
        problems.append("no -ffp-contract=off")
    if re.search(r"(?<!\S)(-ffast-math|-Ofast)(?!\S)", cmd):
        problems.append("fast math")
    if not noopt and (last is None or last == "0"):
        problems.append("not optimised")
    if problems:
        bad.append(f"{e['file']}: {', '.join(problems)}")
if bad:
    print("check-compile-flags: " + "\n  ".join([f"{len(bad)} of {len(entries)} files:"] + bad[:20]))
    sys.exit(1)
print(f"check-compile-flags: {len(entries)} files " + ("(noopt: at -O0 as asked)" if noopt else "optimised") + ", with -ffp-contract=off")
PY
