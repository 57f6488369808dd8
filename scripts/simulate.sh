#!/usr/bin/env bash
# Builds the learner simulation in build-bench/ and runs it: the table of the README, the sweep
# of the cap of new cards that a practice asks, and the plot docs/learning-simulation.png.
# Arguments go to the program, e.g. --seeds 200. Fails when a target of the simulation is missed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
set_up_bench learner_simulation
build-bench/bench/learner_simulation --sweep --plot docs/learning-simulation.png "$@"
