#!/usr/bin/env bash
# Builds every fuzz target (clang, sanitized) into build-fuzz/ and runs each briefly on a copy of
# its corpus fuzz/corpus/<target>/, with the token dictionary fuzz/dict/<target>.dict when there
# is one and inputs up to 64 KiB. Fails on any crash; crashing inputs are kept in
# build-fuzz/artifacts/. FUZZ_SECONDS sets the time per target.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-fuzz
SECONDS_PER_TARGET=${FUZZ_SECONDS:-15}

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DDENTIST_FUZZ=ON >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts="$BUILD_DIR/artifacts"
mkdir -p "$artifacts"
# Undefined behaviour is reported and then ignored unless the run is told to stop on it.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

shopt -s nullglob
targets=0
for source in fuzz/*_fuzz.cpp; do
  name=$(basename "$source" .cpp)
  binary="$BUILD_DIR/$name"
  [[ -x $binary ]] || { echo "fuzz: $binary was not built" >&2; exit 1; }
  corpus="$work/$name"
  mkdir -p "$corpus"
  [[ -d fuzz/corpus/$name ]] && cp -R "fuzz/corpus/$name/." "$corpus/"
  echo "fuzz: $name for ${SECONDS_PER_TARGET}s"
  dict=()
  [[ -f fuzz/dict/$name.dict ]] && dict=(-dict="fuzz/dict/$name.dict")
  "$binary" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 -max_len=65536 "${dict[@]}" \
    -artifact_prefix="$artifacts/$name-" -print_final_stats=1 "$corpus" 2>"$work/$name.log" ||
    { tail -n 60 "$work/$name.log" >&2; echo "fuzz: $name failed; inputs in $artifacts" >&2; exit 1; }
  grep -E '^stat::number_of_executed_units' "$work/$name.log" || true
  targets=$((targets + 1))
done
((targets > 0)) || { echo "fuzz: no targets in fuzz/" >&2; exit 1; }
echo "fuzz: $targets targets ran without a crash"
