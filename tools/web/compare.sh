#!/usr/bin/env bash
# The same seeds and scripts on Linux and on the web build's program run by node (tools/compare_runs.sh),
# its outputs in another folder than the Linux ones.
#   tools/web/compare.sh LINUX_GAME_DIR NODE_GAME_DIR SOAK_SCRIPT_TOOL WORK_DIR
set -euo pipefail
linux=$(realpath "$1") node_game=$(realpath "$2") tool=$(realpath "$3") work=$(realpath -m "$4")
rm -rf "$work" && mkdir -p "$work/node"

other_home=$work/node other_name="the web build under node"
other_path() { printf '%s' "$1"; }
other_run() { "$node_game/quillane" "$@"; }
# shellcheck source=tools/compare_runs.sh
. "$(dirname "$0")/../compare_runs.sh"
