#!/usr/bin/env bash
# Installs what is missing, builds, plays the whole journey as a child who lets every guide and tip play out, records
# its sound through the game's own mixer into build/release/mix/, and checks what a child hears in it.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

build release coral-record-journey coral-check-recording resources
build/release/coral-record-journey build/release/mix
echo "The recording is in $PWD/build/release/mix"
build/release/coral-check-recording build/release/mix
