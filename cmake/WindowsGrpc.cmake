# The cross-built gRPC is a folder of archives without CMake files (tools/windows/recipes/grpc.sh).

find_package(protobuf CONFIG REQUIRED)
find_path(GRPC_INCLUDE_DIR grpcpp/grpcpp.h REQUIRED)
# Abseil's own targets carry options that lld does not know on Windows.
find_path(ABSEIL_INCLUDE_DIR absl/base/config.h REQUIRED)

# lld resolves symbols among archives in any order.
file(GLOB archives ${GRPC_INCLUDE_DIR}/../lib/*.a ${ABSEIL_INCLUDE_DIR}/../lib/*.a)

add_library(gRPC::grpc++_unsecure INTERFACE IMPORTED)
target_include_directories(gRPC::grpc++_unsecure INTERFACE ${GRPC_INCLUDE_DIR} ${ABSEIL_INCLUDE_DIR})
# Its headers bring in <windows.h>, whose drawing part defines ERROR, a name in the core's API.
target_compile_definitions(gRPC::grpc++_unsecure INTERFACE NOGDI)
target_link_libraries(gRPC::grpc++_unsecure INTERFACE
  ${archives} protobuf::libprotobuf ZLIB::ZLIB ws2_32 crypt32 bcrypt dbghelp)
