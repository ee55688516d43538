# Each layer is a library that sees only its own headers and those of the layers it links,
# so an include that points upwards fails to build.

if(WIN32)
  set(VESK_OTHER_SYSTEM linux)
else()
  set(VESK_OTHER_SYSTEM win32)
endif()

# vesk_sources(VARIABLE FOLDER): the sources below a folder, without those of the other operating system.
function(vesk_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "(^|/)${VESK_OTHER_SYSTEM}/")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# vesk_layer(NAME [FOLDER folder] [ONLY regex] [EXCEPT regex] [PCH name] LINKS libraries...)
function(vesk_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FOLDER;ONLY;EXCEPT;PCH" "LINKS")
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${name})
  endif()
  if(NOT ARG_PCH)
    set(ARG_PCH core)
  endif()

  vesk_sources(sources ${ARG_FOLDER})
  if(ARG_ONLY)
    list(FILTER sources INCLUDE REGEX ${ARG_ONLY})
  endif()
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()

  set(headers ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${headers})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER} ${headers}/${ARG_FOLDER} SYMBOLIC)

  if(sources)
    add_library(vesk_${name} STATIC ${sources})
    vesk_use_precompiled(vesk_${name} ${ARG_PCH})
    set(scope PUBLIC)
  else()
    add_library(vesk_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  set_target_properties(vesk_${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
  target_include_directories(vesk_${name} ${scope} ${headers})
  target_link_libraries(vesk_${name} ${scope} ${ARG_LINKS})
endfunction()

# The executable and its data/ folder, laid out as they are installed.
set(VESK_PROGRAM_DIR ${CMAKE_BINARY_DIR}/program)

# vesk_module(NAME FOLDER ENTRY): the whole client behind one entry file, as FOLDER/data/app.so on either system.
function(vesk_module name folder entry)
  add_library(${name} MODULE ${entry})
  vesk_use_precompiled(${name} widgets)
  set_target_properties(${name} PROPERTIES
    PREFIX "" OUTPUT_NAME app SUFFIX .so LIBRARY_OUTPUT_DIRECTORY ${folder}/data)
  target_link_libraries(${name} PRIVATE vesk_app)
endfunction()
