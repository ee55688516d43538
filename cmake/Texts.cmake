# Compiles translations/ into a target, and fails the build on a faulty table or on a key that only the code has.

find_program(PYTHON python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)

function(vesk_compile_texts target)
  set(tool ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/texts/main.py)
  set(folder ${CMAKE_BINARY_DIR}/generated/texts)
  set(sources ${folder}/text_tree.cpp ${folder}/text_data.cpp)
  file(GLOB inputs CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/translations/*/*.json ${PROJECT_SOURCE_DIR}/tools/texts/*.py)

  add_custom_command(OUTPUT ${folder}/text_tree.h ${sources}
    COMMAND ${tool} build ${folder} DEPENDS ${inputs} COMMENT "Generating the texts")
  add_custom_target(texts DEPENDS ${folder}/text_tree.h)
  add_custom_target(text_keys ALL COMMAND ${tool} check COMMENT "Checking the text keys")

  add_dependencies(${target} texts)
  target_sources(${target} PRIVATE ${sources})
  set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/pch/core.pch)
  target_include_directories(${target} PUBLIC ${folder})
endfunction()
