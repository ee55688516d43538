# Compiles the fonts, icons and flags into a target, and stages their licences.

function(vesk_compile_ui_assets target)
  set(tool ${PROJECT_SOURCE_DIR}/tools/ui_assets)
  file(GLOB recipe ${tool}/*.*)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipe})
  get_target_property(rcc Qt6::rcc LOCATION)
  # Debian's own Python is the one that sees Debian's fontTools.
  execute_process(COMMAND /usr/bin/python3 -B ${tool}/main.py ${VESK_CACHE}/ui_assets ${rcc}
    OUTPUT_VARIABLE folder COMMAND_ERROR_IS_FATAL ANY)

  add_library(${target}_assets STATIC ${folder}/ui_assets.cpp)
  target_link_libraries(${target}_assets PRIVATE Qt6::Core)
  target_link_libraries(${target} PRIVATE ${target}_assets)
  target_include_directories(${target} SYSTEM PUBLIC ${folder})
  install(DIRECTORY ${folder}/licences DESTINATION .)
endfunction()
