native=libgrpc++-dev
needs=(abseil protobuf)

# The core listens on a loopback port in plain text, so neither TLS nor a DNS library is built.
build() {
  local flags='-DGRPC_ARES=0 -D_WIN32_WINNT=0x0A00'
  cross_cmake -DCMAKE_CXX_STANDARD=17 -DCMAKE_{C,CXX}_FLAGS="$flags" \
    -DgRPC_{SSL,CARES,RE2}_PROVIDER=none -DgRPC_{ABSL,PROTOBUF,ZLIB}_PROVIDER=package \
    -DgRPC_PROTOBUF_PACKAGE_TYPE=CONFIG -DgRPC_{BUILD_CODEGEN,INSTALL}=OFF
  cross_ninja grpc++_unsecure
  cp ../build/*.a "$prefix/lib"
  cp -r include/* "$prefix/include"
}
