#!/bin/sh
# Installs Debian's ledger for the period query benchmark's comparison
# (bench_consultaperiodo --ledger). Not part of the build or of CTest.
set -e
if command -v ledger >/dev/null 2>&1; then
    exit 0
fi
if [ "$(id -u)" -eq 0 ]; then
    apt-get install -y ledger
else
    sudo apt-get install -y ledger
fi
