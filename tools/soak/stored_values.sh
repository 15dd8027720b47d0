#!/usr/bin/env bash
# Puts awkward values under every stored key the game reads, then plays a little in every scene.
# Each key gets each value on its own, and then every key gets the same value at once; last, values that
# the game never writes are put into the save file itself.
# Usage: tools/soak/stored_values.sh [SECONDS_PER_SCENE] [BUILD_DIR]
# Prints each failing run with its script and log; exits 1 if any failed.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/soak/report.sh
seconds=${1:-15}
build=${2:-build/release}
playtest=$build/plombix-playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Keys written out in the code, and those built from a prefix and a name or an index.
mapfile -t keys < <({
    grep -rhoE '(GetInt|GetFloat|AddInt|SetInt|SetFloat|Has|StoredChoice\(Store\(\),|Wear)\( ?"[A-Za-z_0-9]+"' src |
        grep -oE '"[A-Za-z_0-9]+"' | tr -d '"'
    for index in -1 0 1 2 3 4; do echo "Doll$index" "CharacterTask_$index"; done
    for ware in ToadstoolRing FlowerArch CafeTable Piano; do echo "UNLOCKED_$ware" "ACTIVE_$ware"; done
    echo CharacterTaskIndex_Doll BabyTaskIndex_Baby
} | tr ' ' '\n' | sort -u)

# Below, at and beyond the ends of the range, and the wrong type both ways.
values=(-1 0 1 2147483647 -2147483648 1.5 -1.0 0.0 100000.0)
scenes=(Start PlombixMainMenu PlombixMode PlombixSelection PlombixGamePlay MainMenu GamePlay)

play_every_scene() {
    for scene in "${scenes[@]}"; do printf 'start %s\nmonkey %s\n' "$scene" "$seconds"; done
}

runs=()
for value in "${values[@]}"; do
    for key in "${keys[@]}"; do
        script=$work/$key=$value.play
        { printf 'store %s %s\n' "$key" "$value"; play_every_scene; } > "$script"
        runs+=("1 $script")
    done
    for seed in 1 2 3; do
        script=$work/all=$value-$seed.play
        { printf 'store %s '"$value"'\n' "${keys[@]}"; play_every_scene; } > "$script"
        runs+=("$seed $script")
    done
done

# Values that only a damaged or foreign save could hold, written into the file itself under every key.
file_values=("'text'" "x'00ff'" "NULL" "4294967296" "-9223372036854775808" "1e300" "-1e300")
for index in "${!file_values[@]}"; do
    folder=$work/file-$index
    mkdir -p "$folder"
    printf '%s\n' "${keys[@]}" | python3 -c '
import sqlite3, sys
db = sqlite3.connect(sys.argv[1] + "/save.sqlite")
db.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID")
for key in sys.stdin.read().split():
    db.execute(f"INSERT INTO preferences VALUES (?, {sys.argv[2]})", (key,))
db.commit()' "$folder" "${file_values[$index]}"
    play_every_scene > "$folder.play"
    runs+=("1 $folder.play --save $folder")
done

export playtest work
printf '%s\n' "${runs[@]}" | xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c \
    'timeout 1800 "$playtest" --seed "$0" "${@:2}" "$1" > "$1.log" 2>&1 || echo "$1" >> "$work/failed"'
# A sound file with odd values in it is read, not set aside as damaged.
for index in "${!file_values[@]}"; do
    compgen -G "$work/file-$index/*.damaged-*" > /dev/null && echo "$work/file-$index.play" >> "$work/failed"
done

report "${#keys[@]} keys, ${#values[@]} values and ${#file_values[@]} in the file, ${#runs[@]} runs"
