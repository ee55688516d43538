# The libraries and Qt plugins that a Windows program of ours needs beside it.

qt=$(prefix_of qt)

# stage_runtime FOLDER
stage_runtime() {
  local plugin
  cp -p -t "$1" "$qt"/bin/Qt6{Core,Gui,Network,Widgets}.dll "/usr/$target"/lib/{libwinpthread-1,zlib1}.dll \
    "/usr/lib/gcc/$target/12-posix"/{libstdc++-6,libgcc_s_seh-1}.dll
  for plugin in platforms/qwindows tls/qschannelbackend imageformats/q{gif,ico,jpeg}; do
    install -D "$qt/plugins/$plugin.dll" "$1/$plugin.dll"
  done
  find "$1" -name '*.dll' -exec "$target-strip" {} +
}

# stage_test_runtime FOLDER...: the very files that are shipped, and what only the tests need.
stage_test_runtime() {
  local folder
  for folder; do
    (cd build/dist/windows && find . -name '*.dll' -exec cp -lf --parents -t "$OLDPWD/$folder" {} +)
    cp -p "$qt/bin/Qt6Test.dll" "$folder"
    cp -p "$qt/plugins/platforms/qoffscreen.dll" "$folder/platforms"
  done
}

# stage_licences FOLDER
stage_licences() {
  local recipe
  mkdir -p "$1"
  for recipe in $(recipes); do cp "$(prefix_of "$recipe")"/licences/* "$1"; done
  cp /usr/share/doc/libz-mingw-w64/copyright "$1/zlib.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$1/gcc.txt"
  cp /usr/share/doc/mingw-w64-common/copyright "$1/mingw-w64.txt"
}
