# A Wine prefix, an X server and a window manager that belong to one run, so that checkouts do not meet.

# start_wine FOLDER: they end with the script.
start_wine() {
  local number server manager log=$PWD/$1.log
  export WINEPREFIX=$PWD/$1 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe=' LC_ALL=C.UTF-8
  : >"$log"

  exec {server}< <(exec Xvfb -displayfd 1 -screen 0 1600x900x24 -nolisten tcp -noreset 2>>"$log")
  trap "wineserver --kill || true; kill $!" EXIT
  read -ru "$server" number || die "Xvfb did not start (see $log)"
  export DISPLAY=:$number

  exec {manager}< <(exec openbox --sm-disable --startup 'echo ready' 2>>"$log")
  read -ru "$manager" || die "openbox did not start (see $log)"

  mkdir -p "$WINEPREFIX"
  wineserver --kill || true
  wineserver --persistent &>>"$log"
  # The first program boots the prefix. Its services must inherit the log, not a pipe that CTest waits on.
  wine winecfg -v win10 &>>"$log"
}
