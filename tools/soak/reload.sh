#!/usr/bin/env bash
# Restarts the gameplay scene from the pause panel many times and watches the memory: it must stay flat.
# Prints the peak every twenty rounds and the resident size sampled from outside; exits 1 if the
# resident size over the last tenth of the run is more than LEEWAY_MB above that over the second tenth.
# Usage: tools/soak/reload.sh [RELOADS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
reloads=${1:-200}
build=${2:-build/release}
leeway=${LEEWAY_MB:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    printf 'store ConsentAd 1\nstart PlombixGamePlay\nwait 2\n'
    for round in $(seq 1 "$reloads"); do
        printf 'wait 1\ntap PauseFunction_0\nwait 0.5\ntap Restart\nexpect within 10 scene PlombixGamePlay\nwait 4\n'
        ((round == 1 || round % 20 == 0)) && printf 'measure reload-%s 0.1\n' "$round"
    done
} > "$work/reload.play"

"$build/plombix-playtest" "$work/reload.play" > "$work/figures" &
player=$!
while [[ -r /proc/$player/status ]]; do
    sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$player/status" >> "$work/resident"
    sleep 0.1
done
wait "$player"
cat "$work/figures"
read -r early late < <(python3 - "$work/resident" << 'PY'
import statistics, sys
samples = [int(line) / 1024 for line in open(sys.argv[1]) if line.strip()]
tenth = max(1, len(samples) // 10)
print(round(statistics.median(samples[tenth:2 * tenth])), round(statistics.median(samples[-tenth:])))
PY
)
echo "$reloads reloads: resident $early MB early on, $late MB at the end"
((late - early <= leeway))
