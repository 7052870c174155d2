#!/usr/bin/env bash
# Installs what is missing, builds, and measures speed and memory, once with Mesa's software rasteriser and once with
# its rasteriser switched off, which leaves the game's own work and the driver's bookkeeping as on a graphics chip, and
# then the memory of a long play. It fails when a figure is over its limit. The times are only worth reading when the
# machine has nothing else to do.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

build release coral-bench-sprites coral-bench-journey coral-bench-pictures coral-bench-long-play resources

failed=0
# Decoding does not draw, so it is measured once.
build/release/coral-bench-pictures || failed=1
echo
for rasteriser in on off; do
    if [[ $rasteriser == off ]]; then
        export GALLIUM_NOOP=1
        echo
        echo "With the rasteriser off"
        echo "======================="
    else
        echo "With the software rasteriser"
        echo "============================"
    fi
    echo
    # Each measurement follows one that kept every core busy; the machine first comes to rest.
    sleep 5
    build/release/coral-bench-sprites || failed=1
    echo
    sleep 5
    build/release/coral-bench-journey || failed=1
done

# Memory over a long play, on the software rasteriser only: with the rasteriser off, Mesa keeps the memory of every
# texture that it is given.
unset GALLIUM_NOOP
echo
echo "A long play"
echo "==========="
echo
sleep 5
build/release/coral-bench-long-play || failed=1
exit "$failed"
