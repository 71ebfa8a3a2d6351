#!/usr/bin/env bash
# CI: the Windows zip is reproducible. Two clones of the current commit, in folders of different names
# and depths, each build it from nothing (the libraries too, so their sources and build folders lie in
# different places), one after the other on this machine; the two zips must be byte for byte the same.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(realpath -m build-reproducible)
rm -rf "$work" && mkdir -p "$work"
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "reproducible: the working tree has changes; the clones build the commit $(git rev-parse --short HEAD)"
zips=()
for dir in "$work/a" "$work/second/quillane-bxyz"; do
    git clone -q --no-hardlinks . "$dir"
    (cd "$dir" && ./build.sh windows >"$dir.log" 2>&1) || { tail -20 "$dir.log"; exit 1; }
    zips+=("$(ls "$dir"/build-windows/quillane-*-windows-x86_64.zip)")
done
if ! cmp -s "${zips[0]}" "${zips[1]}"; then
    echo "reproducible: ${zips[0]} and ${zips[1]} differ; the entries that differ:" >&2
    diff <(unzip -v "${zips[0]}" | awk '{print $7, $8}') <(unzip -v "${zips[1]}" | awk '{print $7, $8}') >&2 || true
    exit 1
fi
echo "reproducible: two clones built the same zip, $(basename "${zips[0]}"), $(stat -c %s "${zips[0]}") bytes," \
    "sha256 $(sha256sum "${zips[0]}" | cut -c1-16)"
rm -rf "$work"
