#!/usr/bin/env bash
# Line and branch coverage of the engine reached by the fuzz target: builds it with clang's
# source-based coverage, fuzzes from the seed corpus for SECONDS on WORKERS processes (0
# seconds: the seeds alone), replays the corpus it ended with and prints llvm-cov's report for
# engine/. The line-by-line view, with each branch's counts, is left in WORKDIR/engine.txt.
#   tools/fuzz/fuzz_coverage.sh [SECONDS] [WORKERS] [WORKDIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-120}
workers=${2:-1}
work=${3:-build-fuzz-coverage}
flags="-fsanitize=fuzzer-no-link -fprofile-instr-generate -fcoverage-mapping"
cmake -S . -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DZORBIN_FUZZ=ON -DZORBIN_BUILD_UI=OFF -DZORBIN_BUILD_TOOLS=OFF \
  -DBUILD_TESTING=OFF -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
cmake --build "$work/build" -j "$(nproc)" --target fuzz_events >/dev/null
fuzzer="$work/build/tools/fuzz/fuzz_events"
rm -rf "$work/corpus" "$work/profiles" && mkdir -p "$work/corpus" "$work/profiles"
cp tools/fuzz/corpus/* "$work/corpus/"
if [ "$seconds" -gt 0 ]; then
  # Several workers: libFuzzer's fork mode, its children sharing the one corpus.
  parallel=()
  [ "$workers" -gt 1 ] && parallel=(-fork="$workers")
  LLVM_PROFILE_FILE="$work/profiles/fuzz-%p.profraw" "$fuzzer" "${parallel[@]}" \
    -max_total_time="$seconds" -max_len=4096 -timeout=10 "$work/corpus" 2>"$work/fuzz.log" || true
  rm -f "$work"/profiles/*
fi
LLVM_PROFILE_FILE="$work/profiles/replay-%p.profraw" "$fuzzer" -runs=0 "$work/corpus" 2>>"$work/fuzz.log"
llvm-profdata merge -sparse "$work"/profiles/*.profraw -o "$work/merged.profdata"
sources=(engine/*.cpp engine/*.h)
llvm-cov show "$fuzzer" -instr-profile="$work/merged.profdata" -show-branches=count \
  "${sources[@]}" >"$work/engine.txt"
llvm-cov report "$fuzzer" -instr-profile="$work/merged.profdata" "${sources[@]}"
