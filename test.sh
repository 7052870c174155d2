#!/usr/bin/env bash
# Installs what is missing, checks the format, and runs the tests: as released, then under the sanitizers, and last a
# bounded run of each fuzz target.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

find Classes platform desktop baker bench player tests fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "$(nproc)" -n 32 clang-format --dry-run --Werror

for preset in release sanitize fuzz; do
    build "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
