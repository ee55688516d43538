native=libexpected-dev

unpack() { mkdir source; }
build() { copy_native_headers; }
