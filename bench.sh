#!/usr/bin/env bash
# Installs what is missing, builds, and measures speed and memory. It fails when a figure is over its limit.
# The times are only worth reading when the machine has nothing else to do.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

build release coral-bench-sprites coral-bench-journey resources
build/release/coral-bench-sprites
echo
build/release/coral-bench-journey
