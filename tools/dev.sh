#!/usr/bin/env bash
# Installs what is missing, builds, and then runs the tracker or its tests.
#   bash tools/dev.sh run    build and start the tracker
#   bash tools/dev.sh test   build twice (plain, and with address and undefined-behaviour
#                            sanitizers) and run every test in both builds
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake libgtest-dev libgmock-dev libbenchmark-dev)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=120 update -qq
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=120 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build() {   # build <folder> [cmake options...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}

case "${1:-}" in
run)
    install_missing
    build build -DBUILD_TESTING=OFF
    echo "The orbital model is built; the tracker's window is not there yet."
    ;;
test)
    install_missing
    build build
    (cd build && ctest --no-tests=error --output-on-failure -j"$(nproc)")
    build build-asan -DZENITRAK_SANITIZE=ON -DZENITRAK_BENCHMARKS=OFF
    (cd build-asan && ctest --no-tests=error --output-on-failure -j"$(nproc)")
    ;;
*)
    echo "usage: bash tools/dev.sh run|test" >&2
    exit 2
    ;;
esac
