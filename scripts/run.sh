#!/usr/bin/env bash
# Builds the program and starts it on the database the build made.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/build.sh"
# dbxconnections.ini is read from the current folder, as the program expects.
cd "$top/build/bin"
exec ./krv "$@"
