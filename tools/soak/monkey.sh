#!/usr/bin/env bash
# Random play for a long while: every scene, and inside every vehicle and activity, over many seeds. Beyond faults,
# a run fails when it breaks one of the game's rules (see the playtest's monkey command): a way out that does not
# get her out, a fail panel that nothing of hers caused, or a ride's controls or pictures left up once she walks.
# Usage: [FIRST_SEED=1] [JOBS=nproc] tools/soak/monkey.sh [SEEDS] [SECONDS_EACH] [BUILD_DIR]
# Prints each failing run with its script and log; exits 1 if any failed.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/soak/report.sh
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
)
for level in 0 1 2 3; do openers+=($'start MainMenu\ntap PlayLevel_'"$level"$'\nwait 4'); done
for vehicle in "dummyCar_0 2.5\ntap EnterCar" "dummyCar_1 2.5\ntap EnterCar" "Motorbike_0 1.8\ntap EnterBike" \
    "Motorbike_1 1.8\ntap EnterBike" "Bicycle 1.5\ntap EnterBicycle"; do
    openers+=("$(printf "start PlombixGamePlay\ngo $vehicle")")
done
for flyer in AirPlane ModernJetAircraft PaperPlane Plane_1940s Plane_Old_1920s AirBalloon Drone Flycar Helicopter \
    Teacup JetPod; do
    openers+=($'start PlombixGamePlay\ngo '"${flyer}Parked/EntryZone"$' 1.5\ntap GetFly')
done
for activity in SwingGameEnter_0 SwingGameEnter_1 SwingGameEnter_2 SlideEnter JumpEnter DrinkingEnter IceCreamEnter \
    BikeGameStart; do
    openers+=($'start PlombixGamePlay\ngo '"${activity}Zone"$' 0.5\ntap '"$activity")
done
openers+=($'start PlombixGamePlay\ngo DrumTrigger 0.5\ntap EnterDrum')
openers+=($'start PlombixGamePlay\ngo StallZone\ntap StartGame')
openers+=($'start PlombixGamePlay\ngo ChainFood\naim ChainFood\nwait 0.2\ntap pickupButton\ngo Baby')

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
printf '%s\n' "${runs[@]}" | xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c \
    'timeout 3600 "$playtest" --seed "$0" "$1" > "$1.log" 2>&1 || echo "$1" >> "$work/failed"'

hours=$(echo "scale=1; ${#runs[@]} * $seconds / 3600" | bc)
SHOW_SCRIPTS=1 report "${#runs[@]} runs, $hours simulated hours"
