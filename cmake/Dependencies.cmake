find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Widgets)
find_package(nlohmann_json REQUIRED)
find_package(tl-expected REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

find_library(SODIUM_LIBRARY sodium REQUIRED)
find_path(SODIUM_INCLUDE_DIR sodium.h REQUIRED)
add_library(sodium INTERFACE IMPORTED)
target_link_libraries(sodium INTERFACE ${SODIUM_LIBRARY})
target_include_directories(sodium INTERFACE ${SODIUM_INCLUDE_DIR})

find_library(QRCODEGEN_LIBRARY qrcodegencpp REQUIRED)
find_path(QRCODEGEN_INCLUDE_DIR qrcodegen/qrcodegen.hpp REQUIRED)
add_library(qrcodegen INTERFACE IMPORTED)
target_link_libraries(qrcodegen INTERFACE ${QRCODEGEN_LIBRARY})
target_include_directories(qrcodegen INTERFACE ${QRCODEGEN_INCLUDE_DIR})

# Windows builds libwebp's decoder alone; Debian ships it within the whole library.
find_library(WEBP_LIBRARY NAMES webpdecoder webp REQUIRED)
find_library(WEBPDEMUX_LIBRARY webpdemux REQUIRED)
find_path(WEBP_INCLUDE_DIR webp/decode.h REQUIRED)
add_library(webp INTERFACE IMPORTED)
target_link_libraries(webp INTERFACE ${WEBPDEMUX_LIBRARY} ${WEBP_LIBRARY})
target_include_directories(webp INTERFACE ${WEBP_INCLUDE_DIR})

if(WIN32)
  include(cmake/WindowsGrpc.cmake)
endif()

add_library(vesk_common INTERFACE)
target_link_libraries(vesk_common INTERFACE
  Qt6::Core nlohmann_json::nlohmann_json tl::expected Threads::Threads vesk_warnings)
target_compile_definitions(vesk_common INTERFACE QT_NO_KEYWORDS JSON_USE_IMPLICIT_CONVERSIONS=0)
