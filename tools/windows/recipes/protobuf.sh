native=libprotobuf-dev

build() {
  cross_cmake -DCMAKE_CXX_STANDARD=17 -Dprotobuf_{BUILD_TESTS,BUILD_PROTOC_BINARIES,WITH_ZLIB}=OFF
  cross_ninja install
}
