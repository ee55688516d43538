# ./dev fuzz [SECONDS]: gives each fuzz program in tests/fuzz/ SECONDS (600 by default) to explore, in turn and
# one process at a time, with coverage, ASan and UBSan. What it learns stays in build/fuzz/; an input that
# fails is kept in build/fuzz/findings/ and named at the end. Mend the fault, then copy the input into the
# program's corpus, which `./dev test` replays.
seconds=${1:-600}
[[ $seconds =~ ^[0-9]+$ ]] || die "SECONDS is a whole number"

need build test
mapfile -t names < <(basename -s .cpp tests/fuzz/*.cpp)
compile fuzz "${names[@]/#/vesk_fuzz_}"

mkdir -p build/fuzz/findings
failed=()
for name in "${names[@]}"; do
  step "Fuzzing $name for ${seconds} s"
  mkdir -p "build/fuzz/corpus/$name"
  # New inputs go to the first folder; the committed seeds are only read.
  "build/fuzz/tests/fuzz/vesk_fuzz_$name" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$name-" \
    "build/fuzz/corpus/$name" "tests/fuzz/corpus/$name" || failed+=("$name")
done

((${#failed[@]} == 0)) || die "faults found by: ${failed[*]} (inputs in build/fuzz/findings/)"
echo "No faults in ${#names[@]} programs"
