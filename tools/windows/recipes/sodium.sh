native=libsodium-dev

build() {
  autoreconf -fi
  ./configure --host="$target" CC="$target-gcc-posix" --prefix="$prefix" --disable-shared --disable-ssp
  make -j "$cores" install
}
