native=libqrcodegencpp-dev

# It is one file, and needs nothing of Debian's packaging.
unpack() { unpack_upstream; }

build() {
  "$target-g++-posix" -O2 -c cpp/qrcodegen.cpp
  "$target-ar" rcs "$prefix/lib/libqrcodegencpp.a" qrcodegen.o
  install -Dm644 -t "$prefix/include/qrcodegen" cpp/qrcodegen.hpp
}
