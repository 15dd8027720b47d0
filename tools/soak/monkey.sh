#!/usr/bin/env bash
# Random play for a long while: every scene, and inside every vehicle and activity, over many seeds.
# Usage: [FIRST_SEED=1] tools/soak/monkey.sh [SEEDS] [SECONDS_EACH] [BUILD_DIR]
# Prints each failing run with its script and log; exits 1 if any failed.
set -euo pipefail
cd "$(dirname "$0")/../.."
seeds=${1:-10}
seconds=${2:-300}
build=${3:-build/release}
playtest=$build/plombix-playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# How each run begins: a scene, then whatever gets the doll into something.
openers=(
    "start"
    "start PlombixMainMenu"
    "start PlombixMode"
    "start PlombixSelection"
    "start PlombixGamePlay"
    "start MainMenu"
    "start GamePlay"
    $'start PlombixGamePlay\ngo dummyCar_0 2.5\ntap EnterCar'
    $'start PlombixGamePlay\ngo Motorbike_1 1.8\ntap EnterBike'
    $'start PlombixGamePlay\ngo Bicycle 1.5\ntap EnterBicycle'
    $'start PlombixGamePlay\ngo Plane_1940sParked/EntryZone 1.5\ntap GetFly'
    $'start PlombixGamePlay\ngo JetPodParked/EntryZone 1.5\ntap GetFly'
    $'start PlombixGamePlay\ngo SwingGameEnter_0Zone 0.5\ntap SwingGameEnter_0'
    $'start PlombixGamePlay\ngo BikeGameStartZone 0.5\ntap BikeGameStart'
)

runs=()
for seed in $(seq "${FIRST_SEED:-1}" $((${FIRST_SEED:-1} + seeds - 1))); do
    for index in "${!openers[@]}"; do
        script=$work/run-$seed-$index.play
        printf '%s\nmonkey %s\n' "${openers[$index]}" "$seconds" > "$script"
        runs+=("$seed $script")
    done
done

export playtest work
# Each line is a seed and a script.
printf '%s\n' "${runs[@]}" | xargs -P "$(nproc)" -L 1 bash -c \
    'timeout 3600 "$playtest" --seed "$0" "$1" > "$1.log" 2>&1 || echo "$1" >> "$work/failed"'

hours=$(echo "scale=1; ${#runs[@]} * $seconds / 3600" | bc)
if [[ ! -s $work/failed ]]; then
    echo "${#runs[@]} runs, $hours simulated hours: no fault"
    exit 0
fi
echo "${#runs[@]} runs, $hours simulated hours; these failed:"
while read -r script; do
    echo "--- $(basename "$script" .play)"
    cat "$script"
    tail -3 "$script.log"
done < "$work/failed"
exit 1
