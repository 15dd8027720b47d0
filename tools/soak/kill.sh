#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it plays and saves, many times over one save folder.
# Half the kills land while a save is being written.
# After each kill the save must open sound (or be set aside with one line, and the game start afresh),
# and what was saved before must still be there: two keys written together always agree, and never go back.
# Usage: tools/soak/kill.sh [KILLS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
kills=${1:-200}
build=${2:-build/release}
playtest=$(realpath "$build/plombix-playtest")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save=$work/save
mkdir -p "$save"

# Reads a copy of the save as the next start would find it, and prints "FIRST SECOND", or "damaged".
read_save() {
    rm -rf "$work/copy" && mkdir "$work/copy"
    cp "$save"/save.sqlite* "$work/copy/" 2> /dev/null || { echo "0 0"; return; }
    python3 - "$work/copy/save.sqlite" << 'PY'
import sqlite3, sys
try:
    db = sqlite3.connect(sys.argv[1])
    if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok": raise sqlite3.DatabaseError
    if not db.execute("SELECT 1 FROM sqlite_master").fetchone(): print("0 0"); sys.exit()
    rows = dict(db.execute("SELECT key, value FROM preferences WHERE key IN ('SoakFirst', 'SoakSecond')"))
    print(rows.get("SoakFirst", 0), rows.get("SoakSecond", 0))
except sqlite3.DatabaseError:
    print("damaged")
PY
}

saved=0  # the last progress known to be on disk
lost=0 mixed=0 damaged=0 complaints=0 newest=0 midwrite=0
for round in $(seq 1 "$kills"); do
    # Each round writes a new pair, plays (which saves again and again), and is killed at some moment.
    printf 'store SoakFirst %s\nstore SoakSecond %s\nstart PlombixGamePlay\nmonkey 3600\n' "$round" "$round" \
        > "$work/round.play"
    # Every other round waits for a save to begin and kills it then, the others pick a moment at random.
    python3 - "$round" "$save" "$playtest" "$work/round.play" "$work/round.log" << 'PY'
import os, random, signal, subprocess, sys, time
round, save, playtest, script, log = sys.argv[1:]
player = subprocess.Popen([playtest, "--seed", round, "--save", save, script],
                          stdout=open(log, "w"), stderr=subprocess.STDOUT)
deadline = time.monotonic() + random.uniform(0.02, 1.5)
journal = os.path.join(save, "save.sqlite-journal")
while time.monotonic() < deadline and not (int(round) % 2 == 0 and os.path.exists(journal)):
    pass
player.send_signal(signal.SIGKILL)
player.wait()
PY

    [[ -s $save/save.sqlite-journal ]] && midwrite=$((midwrite + 1))
    grep -qiE 'damaged|cannot read|cannot save' "$work/round.log" && complaints=$((complaints + 1))
    read -r first second < <(read_save)
    if [[ $first == damaged ]]; then
        damaged=$((damaged + 1))
        continue
    fi
    ((first != second)) && mixed=$((mixed + 1))
    ((first < saved)) && lost=$((lost + 1))
    ((first == round)) && newest=$((newest + 1))
    saved=$first
done

# One more start after the last kill must find the last saved pair.
printf 'start PlombixGamePlay\nexpect store SoakFirst %s\nexpect store SoakSecond %s\nwait 1\n' "$saved" "$saved" \
    > "$work/last.play"
if ! "$playtest" --save "$save" "$work/last.play" > "$work/last.log" 2>&1; then
    cat "$work/last.log"
    lost=$((lost + 1))
fi
aside=$(find "$save" -name '*.damaged-*' | wc -l)
echo "$kills kills ($midwrite in the middle of a save): newest pair on disk after $newest, pairs mixed $mixed, progress lost $lost," \
    "damaged saves $damaged (set aside $aside), complaints in the log $complaints"
((mixed + lost + damaged + complaints == 0))
