native=nlohmann-json3-dev

unpack() { mkdir source; }
build() { copy_native_headers; }
