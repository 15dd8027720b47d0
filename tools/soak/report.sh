# Sourced by the soak scripts: ends a run with its summary and, for each script listed in "$work/failed", its name
# and the end of its log (and the script itself when SHOW_SCRIPTS is set). Exits 1 if anything failed.
# Usage: report "SUMMARY"
report() {
    if [[ ! -s $work/failed ]]; then
        echo "$1: no fault"
        exit 0
    fi
    echo "$1; these failed:"
    while read -r script; do
        echo "--- $(basename "$script" .play)"
        [[ -n ${SHOW_SCRIPTS:-} ]] && cat "$script"
        tail -4 "$script.log"
    done < "$work/failed"
    exit 1
}
