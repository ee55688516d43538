need build test
compile test

step "Rendering build/screens/"
[[ -n ${1:-} ]] || rm -rf build/screens
mkdir -p build/screens
screens=$(build/test/tests/vesk_tests --gtest_list_tests --gtest_filter='Screens.*' |
  awk '/^ /{print $1}' | grep -iE "${1:-.}") || die "no screen matches"
# The client's log is shown only for a screen that fails.
# shellcheck disable=SC2016
render='log=$(../test/tests/vesk_tests --gtest_filter="Screens.$1" 2>&1) || { echo "$log"; exit 1; }'
(cd build/screens && xargs -P "$cores" -n 1 bash -c "$render" render <<<"$screens")
echo "One sheet of all variants for each screen: build/screens/NAME.png"
