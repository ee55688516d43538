# What every ./dev command shares: progress lines, package installation and CMake builds.

# Whatever is slow to make and does not depend on the checkout lives here.
export VESK_CACHE=${VESK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vesk}

# Paths relative to the checkout let every clone share one compiler cache.
export CCACHE_DIR=$VESK_CACHE/ccache CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=15G CCACHE_DEPEND=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# Text tables merge key by key (see .gitattributes).
git config merge.texts.driver &>/dev/null ||
  git config merge.texts.driver 'python3 tools/texts/main.py merge %O %A %B' 2>/dev/null || true

cores=$(nproc)

step() { printf '\033[1m==> %s\033[0m\n' "$*"; }

die() {
  printf 'dev: %s\n' "$*" >&2
  exit 1
}

# need LIST...: installs what is missing of the Debian packages in tools/packages/LIST.txt.
need() {
  local list wanted=() missing as_root=()
  for list; do mapfile -t -O "${#wanted[@]}" wanted < <(grep -Ev '^(#|$)' "tools/packages/$list.txt"); done
  mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
    <(dpkg-query -Wf '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  ((${#missing[@]})) || return 0

  step "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get -q update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -qy -o DPkg::Lock::Timeout=600 install --no-install-recommends "${missing[@]}"
}

# compile PRESET [TARGET...]
compile() {
  local preset=$1
  shift
  command -v npm >/dev/null || need npm
  step "Building ($preset)"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  ninja -C "build/$preset" -k 8 -j "$cores" -l "$((cores * 3))" "$@"
}

# A terminal gets one running progress line; a log gets only the failures and the summary.
run_ctest() {
  if [[ -t 1 ]]; then
    ctest --parallel "$cores" "$@"
  else
    ctest --parallel "$cores" "$@" | grep --line-buffered -Ev '^ +Start +[0-9]+: | Passed +[0-9.]+ sec$'
  fi
}

# stage PRESET SYSTEM: installs a build, stripped, into an empty build/dist/SYSTEM/.
stage() {
  step "Staging build/dist/$2/"
  rm -rf "build/dist/$2"
  cmake --install "build/$1" --strip --prefix "build/dist/$2" >/dev/null
}

# Our own C++ files, committed or not, separated by NUL.
sources() {
  git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' |
    while IFS= read -rd '' file; do [[ ! -f $file ]] || printf '%s\0' "$file"; done
}
