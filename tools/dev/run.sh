[[ -n ${DISPLAY:-} ]] || die "the client needs an X11 display, and DISPLAY is not set.
Run this on a desktop, or over 'ssh -X', or without a screen: xvfb-run ./dev run (package xvfb)."

source tools/dev/build.sh
source tools/sandbox.sh

# The service starts without any accounts or addresses of an earlier run, so the client must not have them.
mkdir -p build
exec {lock}>build/run.lock
flock -n "$lock" || die "another ./dev run is using build/run/"
rm -rf build/run

start_service build/dist/linux/data/deployment.json build/run/sandbox-control

step "Starting afresh, with its data in build/run/"
export XDG_DATA_HOME=$PWD/build/run
exec build/dist/linux/Vesk "$@"
