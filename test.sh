#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: -R NAME picks tests by name.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
install_packages build test
build release build
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)" "$@"
