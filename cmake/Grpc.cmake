# gRPC, protobuf and the code generated from .proto files. The generators always run on the build machine.

find_program(PROTOC protoc REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(GRPC_PLUGIN grpc_cpp_plugin REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_path(PROTO_IMPORTS google/protobuf/timestamp.proto REQUIRED NO_CMAKE_FIND_ROOT_PATH)

add_library(vesk_grpc INTERFACE)
if(WIN32)
  target_link_libraries(vesk_grpc INTERFACE gRPC::grpc++_unsecure protobuf::libprotobuf)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(GRPC REQUIRED IMPORTED_TARGET grpc++_unsecure protobuf)
  target_link_libraries(vesk_grpc INTERFACE PkgConfig::GRPC)
endif()

# vesk_proto_library(NAME files...): the messages and services of the files. They are included by bare name.
function(vesk_proto_library name)
  set(folder ${CMAKE_BINARY_DIR}/generated/${name})
  file(MAKE_DIRECTORY ${folder})
  set(sources)
  foreach(proto IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH proto)
    cmake_path(GET proto PARENT_PATH parent)
    cmake_path(GET proto STEM stem)
    set(outputs ${folder}/${stem}.pb.cc ${folder}/${stem}.pb.h ${folder}/${stem}.grpc.pb.cc ${folder}/${stem}.grpc.pb.h)
    add_custom_command(OUTPUT ${outputs}
      COMMAND ${PROTOC} -I ${parent} -I ${PROTO_IMPORTS} --cpp_out=${folder} --grpc_out=${folder}
        --plugin=protoc-gen-grpc=${GRPC_PLUGIN} ${proto}
      DEPENDS ${proto})
    list(APPEND sources ${outputs})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} SYSTEM PUBLIC ${folder})
  target_link_libraries(${name} PUBLIC vesk_grpc)
endfunction()
