# Precompiled third-party headers (cmake/pch/).
#
# A precompiled header records the absolute path of its source. CMake's own lies in the build folder, which
# would tie every cached object to one checkout; ours is compiled from a copy in the cache folder instead.

if(DEFINED ENV{VESK_CACHE})
  set(VESK_CACHE $ENV{VESK_CACHE} CACHE PATH "Where the results that every checkout shares are kept")
else()
  set(VESK_CACHE ${CMAKE_BINARY_DIR}/cache CACHE PATH "Where the results that every checkout shares are kept")
endif()

# vesk_precompile(NAME HEADERS files... LINKS libraries...)
function(vesk_precompile name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;LINKS")
  set(text "#pragma clang system_header\n")
  foreach(header IN LISTS ARG_HEADERS)
    set(header ${PROJECT_SOURCE_DIR}/cmake/pch/${header})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    file(READ ${header} part)
    string(APPEND text "${part}")
  endforeach()
  string(SHA1 hash "${text}")
  set(source ${VESK_CACHE}/pch/${name}-${hash}.hpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "${text}")
  endif()

  set(output ${CMAKE_BINARY_DIR}/pch/${name}.pch)
  add_library(pch_${name}_object OBJECT EXCLUDE_FROM_ALL ${source})
  set_source_files_properties(${source} PROPERTIES LANGUAGE CXX)
  target_compile_options(pch_${name}_object PRIVATE
    -xc++-header -fpch-instantiate-templates -Wno-pragma-system-header-outside-header "SHELL:-Xclang -fno-pch-timestamp")
  target_link_libraries(pch_${name}_object PRIVATE vesk_common ${ARG_LINKS})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_OBJECTS:pch_${name}_object> ${output}
    DEPENDS pch_${name}_object $<TARGET_OBJECTS:pch_${name}_object>
    COMMENT "Precompiled header ${name}")
  add_custom_target(pch_${name} DEPENDS ${output})
endfunction()

# vesk_use_precompiled(TARGET NAME): call it after the target has its sources.
function(vesk_use_precompiled target name)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  set(pch ${CMAKE_BINARY_DIR}/pch/${name}.pch)
  get_target_property(sources ${target} SOURCES)
  add_dependencies(${target} pch_${name})
  set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${pch})
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -include-pch -Xclang ${pch}>")
endfunction()

vesk_precompile(core HEADERS core.h)
vesk_precompile(widgets HEADERS core.h widgets.h LINKS Qt6::Widgets)
