#!/bin/sh
# The shipped packs against the game's rules, proven with a few seeds: the game's own levels in the data
# folder and every pack in its packs folder. Fails when a level of any of them breaks a rule.
#   check_shipped.sh PACK_TOOL GAME_DIR SEEDS
set -eu
tool=$1 data=$2 seeds=$3
status=0
for dir in "$data" "$data"/packs/*/; do
    [ -d "$dir" ] || continue
    echo "== $dir"
    "$tool" check "$dir" --seeds "$seeds" --data "$data" || status=1
done
exit $status
