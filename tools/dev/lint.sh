need build test lint

step "Checking the formatting (./dev format mends it)"
sources | xargs -0 -P "$cores" -n 50 clang-format-19 --dry-run --Werror

compile test
step "Running clang-tidy"
python3 tools/tidy.py build/test "$VESK_CACHE/tidy"
