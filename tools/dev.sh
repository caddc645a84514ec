#!/usr/bin/env bash
# Installs what is missing, builds, and then runs the tracker or its tests.
#   bash tools/dev.sh run    build and start the tracker in the folder run/
#   bash tools/dev.sh test   build once with clang, the address and undefined-behaviour
#                            sanitizers and the fuzzers' coverage (build-check), run every
#                            test there, then run each fuzzer for a short, bounded time
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
          qt6-base-dev qt6-multimedia-dev fonts-dejavu-core fonts-liberation2
          desktop-file-utils appstream groff-base poppler-utils libcurl4-openssl-dev libhamlib-utils
          xvfb xauth x11-utils locales ccache)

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

# Compiler output is cached (ccache) by paths relative to the checkout, so a second checkout or
# a rebuild after a small change compiles only what changed.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

build() {   # build <folder> [cmake options...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}

# The one build of the tests and the fuzzers: clang, with the sanitizers on every library, test
# and program, and libFuzzer's coverage counters in the libraries.
check_build() {
    CC=clang CXX=clang++ build build-check -DZENITRAK_FUZZ=ON -DZENITRAK_BENCHMARKS=OFF
}

fuzz_targets=(element_file station_settings window_state omm_readers list_builders pass_commands predict_options station_plan hamlib_replies)
fuzz_seconds=20

# Runs each libFuzzer target of build-check on a fresh copy of its seed corpus (tests/fuzz/corpus
# stays as committed). A crash, a sanitizer report, a leak or a hang fails the run; the input that
# caused it is left in build-check/fuzz-artifacts/.
fuzz() {
    local dir=build-check
    mkdir -p "$dir"/fuzz-artifacts
    for target in "${fuzz_targets[@]}"; do
        local corpus=$dir/fuzz-corpus/$target log=$dir/$target-fuzz.log
        rm -rf "$corpus"
        mkdir -p "$corpus"
        cp tests/fuzz/corpus/"$target"/* "$corpus"/
        echo "Fuzzing $target for $fuzz_seconds s"
        if ! "$dir/tests/fuzz/${target}_fuzz" -max_total_time="$fuzz_seconds" -timeout=10 \
            -artifact_prefix="$dir/fuzz-artifacts/$target-" "$corpus" >"$log" 2>&1; then
            tail -n 60 "$log"
            echo "The fuzzer $target failed; its input is in $dir/fuzz-artifacts/, its log in $log" >&2
            exit 1
        fi
        tail -n 1 "$log"
    done
}

# Runs a stage and prints how long it took.
stage() {   # stage <name> <command...>
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

case "${1:-}" in
run)
    install_missing
    build build -DBUILD_TESTING=OFF
    # The tracker keeps its files in the folder it starts in: run/ (ignored by git). A first
    # start there gets the sample element file of current weather satellites and the sounds.
    mkdir -p run
    [ -e run/Default.kep ] || cp app/sample/Default.kep run/Default.kep
    # The pass sounds are looked for in the start-up folder.
    for sound in app/sounds/*.wav; do
        [ -e "run/$(basename "$sound")" ] || cp "$sound" run/
    done
    cd run
    exec ../build/app/zenitrak
    ;;
test)
    stage "installing" install_missing
    stage "sanitizer build" check_build
    stage "sanitizer tests" bash -c 'cd build-check && ctest --no-tests=error --output-on-failure -j"$(nproc)"'
    stage "fuzzing" fuzz
    ;;
*)
    echo "usage: bash tools/dev.sh run|test" >&2
    exit 2
    ;;
esac
