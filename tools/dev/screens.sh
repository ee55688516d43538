need build test
compile test

step "Rendering build/screens/"
[[ -n ${1:-} ]] || rm -rf build/screens
mkdir -p build/screens
screens=$(build/test/tests/vesk_tests --gtest_list_tests --gtest_filter='Screens.*' |
  awk '/^ /{print $1}' | grep -iE "${1:-.}") || die "no screen matches"
(cd build/screens && xargs -P "$cores" -I{} ../test/tests/vesk_tests --gtest_brief=1 --gtest_filter=Screens.{} <<<"$screens" |
  { grep -Ev '^\[(=+|  PASSED  )\]' || true; })
echo "One sheet of all variants for each screen: build/screens/NAME.png"
