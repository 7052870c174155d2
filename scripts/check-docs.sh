#!/usr/bin/env bash
# Runs every command of the shell blocks in docs/ from the project's root, as written, each for at most LIMIT seconds
# (30 unless given). One that is still going by then, such as a long run of the monkey, has started well and is stopped
# with all it started; one that ends with an error fails the check. Every build must be there.
set -uo pipefail
cd "$(dirname "$0")/.."
limit=${1:-30}
log=$(mktemp)
trap 'rm -f "$log"' EXIT

failures=0
while IFS=: read -r page command; do
    timeout --kill-after=10 "$limit" bash -c "$command" >"$log" 2>&1 </dev/null
    status=$?
    if ((status != 0 && status != 124)); then
        echo "$page: this command fails (status $status):"
        echo "    $command"
        tail -n 20 "$log" | sed 's/^/    | /'
        failures=$((failures + 1))
    fi
done < <(awk '/^```sh$/ { shell = 1; next } /^```/ { shell = 0 } shell && NF { print FILENAME ":" $0 }' docs/*.md)
exit $((failures > 0))
