#!/usr/bin/env bash
# Installs what is missing, builds, and plays the whole game at the four window shapes, leaving a picture of each stage
# in build/shots/.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

build release coral-tests resources
rm -rf build/shots
# A picture is named after its stage and its shape, and no two of these tests share both.
CORAL_SHOTS=1 ctest --preset release --parallel "$(nproc)" --tests-regex '^(Journey|(Racing|Climbing|Tiles)Round)\.'
echo "$(find build/shots -name '*.png' | wc -l) pictures are in $PWD/build/shots"
