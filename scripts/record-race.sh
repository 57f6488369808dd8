#!/usr/bin/env bash
# record-race.sh [PAIRS [TRIPLES [ANSWERS]]]: starts PAIRS pairs and TRIPLES triples of
# progress_recorder together, each group on a record that does not exist yet, ANSWERS answers
# each (defaults 1000, 200, 200), and counts the groups in which a recorder failed to open or
# to record an answer, or the record holds fewer answers than were committed. Every program
# that starts on a new record must end up recording into it. Not part of the timed test suite:
# it takes a few minutes. Builds the program's Release build in build/ if need be; the
# recorder can be given as RECORDER=path. Exits 1 if any group failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

pairs=${1:-1000}
triples=${2:-200}
answers=${3:-200}
if [ -z "${RECORDER:-}" ]; then
    install_missing "${build_packages[@]}" sqlite3
    configure_and_build build -DCMAKE_BUILD_TYPE=Release --target progress_recorder
    RECORDER=build/tests/progress_recorder
fi
command -v sqlite3 >/dev/null || install_missing sqlite3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run_group N INDEX: N recorders at once on work/INDEX/progress.sqlite; prints nothing when all
# is well, otherwise one line that says what went wrong.
run_group() {
    local n=$1 dir=$work/$2 i pids=() committed=0 failed=0 opened=0 held
    mkdir -p "$dir"
    # The recorders wait for the lock this shell holds and are let go together when it lets it
    # go, so that their starts overlap as closely as the system allows.
    exec 9>"$dir/go"
    flock 9
    for i in $(seq "$n"); do
        flock -s "$dir/go" "$RECORDER" "$dir/progress.sqlite" "$answers" >"$dir/out$i" 2>&1 9>&- &
        pids+=($!)
    done
    sleep 0.02
    exec 9>&-
    for i in "${!pids[@]}"; do
        wait "${pids[$i]}" || true
    done
    for i in $(seq "$n"); do
        committed=$((committed + $(grep -c '^committed' "$dir/out$i" || true)))
        failed=$((failed + $(grep -c '^failed' "$dir/out$i" || true)))
        opened=$((opened + $(grep -c '^open failed' "$dir/out$i" || true)))
    done
    held=$(sqlite3 "$dir/progress.sqlite" 'SELECT count(*) FROM answers' 2>&1 || true)
    if ((failed || opened || committed != n * answers)) || [ "$held" != "$committed" ] ||
        compgen -G "$dir/progress.sqlite.unreadable-*" >/dev/null; then
        echo "group $2 ($n at once): $committed committed, $failed failed, $opened could not" \
            "open, $held in the record; first words: $(grep -hv '^committed' "$dir"/out* |
                head -n 1)"
        return 1
    fi
    rm -rf "$dir"
}

bad=0
start=$(date +%s)
for g in $(seq "$pairs"); do
    run_group 2 "pair$g" || bad=$((bad + 1))
done
for g in $(seq "$triples"); do
    run_group 3 "triple$g" || bad=$((bad + 1))
done
echo "$pairs pairs and $triples triples of recorders started together on a new record," \
    "$answers answers each: $bad groups failed ($(($(date +%s) - start)) s)"
((bad == 0))
