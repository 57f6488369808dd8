#!/usr/bin/env bash
# Sets everything up, then starts Mythora in the folder that holds the shipped gods.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd data
exec ../build/ui/mythora
