native=libqrcodegencpp-dev

build() {
  "$target-g++-posix" -O2 -c cpp/qrcodegen.cpp
  "$target-ar" rcs "$prefix/lib/libqrcodegencpp.a" qrcodegen.o
  install -Dm644 -t "$prefix/include/qrcodegen" cpp/qrcodegen.hpp
}
