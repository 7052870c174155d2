#!/usr/bin/env bash
# Installs what is missing, builds, bakes and opens the game. Options go to the game: try --help.
set -euo pipefail
caller=$PWD
source "$(dirname "$0")/scripts/setup.sh"

build release coral-clinic resources
game=$PWD/build/release/coral-clinic
cd "$caller"
exec "$game" "$@"
