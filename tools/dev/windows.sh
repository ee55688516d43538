need build test windows
source tools/windows/dependencies.sh
source tools/windows/runtime.sh
source tools/windows/wine.sh
source tools/sandbox.sh

# Bash ignores `set -e` inside a command whose status is tested, but not inside one that is waited for.
build_dependencies &
wait $! || {
  (($? == no_sources)) || die "a dependency failed to build"
  printf '\n\033[1;31m%s\033[0m\n\n' "!!! THE WINDOWS BUILD WAS SKIPPED: its dependencies' sources cannot be downloaded !!!" >&2
  exit "$no_sources"
}

VESK_WINDOWS_ROOTS=$(for recipe in $(recipes); do prefix_of "$recipe"; done | paste -sd:)
export VESK_WINDOWS_ROOTS
# CMake remembers where it found a package, so other dependencies take a fresh configuration.
grep -qsFx "VESK_WINDOWS_ROOTS:STRING=${VESK_WINDOWS_ROOTS//:/;}" build/windows/CMakeCache.txt ||
  rm -f build/windows/{CMakeCache.txt,build.ninja}
compile windows

stage windows windows
stage_runtime build/dist/windows
stage_licences build/dist/windows/licences
stage_test_runtime build/windows/tests build/windows/tests/probe

export VESK_SANDBOX=$PWD/build/windows/sandbox-service
start_service "$VESK_SANDBOX"/{deployment.json,control}

step "Testing under Wine"
start_wine build/windows/wine
# One at a time: the tests share a desktop, a registry and the single-instance mutex.
ctest --preset windows ${1:+--tests-regex "$1"}
