native=libsqlite3-dev

build() {
  ./configure
  make sqlite3.c
  "$target-gcc-posix" -O2 -ffunction-sections -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c
  "$target-ar" rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h "$prefix/include"
}
