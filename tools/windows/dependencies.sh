# Cross-builds the libraries that Debian ships for Linux only, from Debian's sources.
#
# A recipe in recipes/ sets:
#   native   the installed Debian package whose source it builds, so that both systems use one version
#   needs    the recipes it builds on
#   build    a function, run in the source folder, that installs into $prefix
# and may replace `unpack`. Each is built once into a folder of the cache that is named after the recipe's text.

windows_tools=$PWD/tools/windows
windows_cache=$VESK_CACHE/windows
target=x86_64-w64-mingw32
debian_release=$(source /etc/os-release && echo "$VERSION_CODENAME")

# The exit status that tells "no sources to be had" from "the build is broken".
no_sources=75

load_recipe() {
  needs=()
  source "$windows_tools/recipes/$1.sh"
}

prefix_of() (
  load_recipe "$1"
  key=$({
    grep -Ehv '^\s*(#|$)' "$windows_tools/recipes/$1.sh" "$windows_tools/gcc.cmake"
    dpkg-query -Wf '${source:Upstream-Version}\n' "$native" g++-mingw-w64-x86-64-posix
    for need in "${needs[@]}"; do prefix_of "$need"; done
  } | sha256sum)
  echo "$windows_cache/$1-${key:0:12}"
)

recipes() { basename -s .sh "$windows_tools"/recipes/*.sh; }

# apt-get on a private list of source packages, derived from the machine's own Debian repositories.
apt_sources() {
  apt-get -q -o Dir::Etc::sourcelist="$windows_cache/apt/sources.list" -o Dir::Etc::sourceparts=- \
    -o Dir::State::lists="$windows_cache/apt/lists" -o Dir::Cache="$windows_cache/apt" \
    -o APT::Sandbox::User="$(id -un)" "$@"
}

list_sources() {
  mkdir -p "$windows_cache/apt/lists/partial"
  apt-get indextargets --no-release-info --format 'deb-src $(REPO_URI) $(RELEASE) $(COMPONENT)' 'Component: main' |
    grep -E " $debian_release(-updates|-security)? " |
    sort -u >"$windows_cache/apt/sources.list"
  apt_sources update
}

# Not every mirror has every file of a source package, so the archives, which apt verifies, are taken one by one.
# A security mirror may lack the upstream archive of an update that the release itself has taken up since.
unpack_upstream() {
  apt_sources source --download-only "$native" || compgen -G './*.orig.tar.?z' ||
    apt_sources source --download-only "$native/$debian_release" || exit "$no_sources"
  mkdir source
  tar -xf ./*.orig.tar.?z -C source --strip-components=1
}

# Puts the recipe's sources into ./source, with Debian's patches.
unpack() {
  unpack_upstream
  compgen -G './*.debian.tar.xz' || exit "$no_sources"
  tar -xf ./*.debian.tar.xz -C source
  dpkg-source --before-build source
}

# cross_cmake OPTION...: configures the current folder into ../build.
cross_cmake() {
  local need roots=
  for need in "${needs[@]}"; do roots+="$(prefix_of "$need");"; done
  cmake -G Ninja -S . -B ../build --toolchain "$windows_tools/gcc.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE='-O2 -DNDEBUG' -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$roots" -DCMAKE_PREFIX_PATH="$roots" "$@"
}

cross_ninja() { ninja -C ../build -j "$cores" "$@"; }

build_recipe() (
  prefix=$(prefix_of "$1")
  [[ ! -f $prefix/built ]] || exit 0
  load_recipe "$1"
  for need in "${needs[@]}"; do build_recipe "$need"; done

  step "Cross-building $1, once for this machine (log: $prefix.log)"
  rm -rf "$prefix" "$prefix.work"
  mkdir -p "$prefix"/{include,lib} "$prefix.work"
  cd "$prefix.work"
  exec 3>&2 >"$prefix.log" 2>&1
  trap '[[ -f $prefix/built ]] || tail -n 40 "$prefix.log" >&3' EXIT
  unpack
  cd source
  build
  install -Dm644 "/usr/share/doc/$native/copyright" "$prefix/licences/$1.txt"
  touch "$prefix/built"
  rm -rf "$prefix.work"
)

# Builds what is missing. One checkout does so at a time; the others wait, and then find it done.
build_dependencies() (
  missing=()
  for recipe in $(recipes); do [[ -f $(prefix_of "$recipe")/built ]] || missing+=("$recipe"); done
  ((${#missing[@]})) || exit 0

  mkdir -p "$windows_cache"
  exec 9>"$windows_cache/lock"
  flock --nonblock 9 || { step "Waiting for another checkout to build ${missing[*]}" && flock 9; }
  list_sources >"$windows_cache/apt.log" || exit "$no_sources"
  for recipe in "${missing[@]}"; do build_recipe "$recipe"; done
)

# For a library that is only headers: the native package's own, with its CMake files.
copy_native_headers() {
  dpkg-query -L "$native" | sed -En 's#^/usr/((include|share/cmake)/.*\..*)#\1#p' |
    tar -c -C /usr --no-recursion -T - | tar -x -C "$prefix"
}
