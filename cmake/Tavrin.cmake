# Helpers every deliverable's CMakeLists.txt uses.

# Adds each direct child folder of DIR (relative to the current source
# folder) that has a CMakeLists.txt, in name order; EXCEPT names children
# the caller adds itself.
function(tavrin_add_child_folders dir)
  cmake_parse_arguments(P "" "" "EXCEPT" ${ARGN})
  get_filename_component(root ${dir} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT IS_DIRECTORY ${root})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
  list(SORT children)
  foreach(child ${children})
    if(NOT child IN_LIST P_EXCEPT AND EXISTS ${root}/${child}/CMakeLists.txt)
      add_subdirectory(${root}/${child})
    endif()
  endforeach()
endfunction()

# An area of the tree: the folder itself when it has a CMakeLists.txt, else
# each of its child folders that has one.
function(tavrin_add_area dir)
  get_filename_component(root ${dir} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(EXISTS ${root}/CMakeLists.txt)
    add_subdirectory(${root})
  else()
    tavrin_add_child_folders(${dir})
  endif()
endfunction()

# tavrin_app: the application folder alone (every program and plug-in and the
# delivered files), without the tests; what the demo builds.
if(NOT TARGET tavrin_app)
  add_custom_target(tavrin_app)
endif()

# A plug-in: Execute/<Name>.dll exporting <Name>Dialog and nothing else.
# Hidden visibility, no unique globals and no undefined symbols, so that a
# dlclose really unloads it and none of its state survives a call.
function(tavrin_plugin name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${P_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".dll" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${TAVRIN_EXECUTE_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN")
  target_compile_options(${name} PRIVATE -fno-gnu-unique)
  # Static libraries linked in stay private to the plug-in: only the export
  # is visible.
  target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)
  target_link_libraries(${name} PRIVATE ${P_LIBS} tavrin_plugin_export TavrinUi)
  add_dependencies(tavrin_app ${name})
endfunction()

# A program of the application folder; DIR is its folder below the app folder
# ("" for the main program, "Execute" for the launcher).
function(tavrin_program name)
  cmake_parse_arguments(P "" "OUTPUT;DIR" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  set(out ${TAVRIN_APP_DIR})
  set(rpath "$ORIGIN/Execute")
  if(P_DIR)
    set(out ${TAVRIN_APP_DIR}/${P_DIR})
    set(rpath "$ORIGIN")
  endif()
  set_target_properties(${name} PROPERTIES
    OUTPUT_NAME ${P_OUTPUT} SUFFIX ""
    RUNTIME_OUTPUT_DIRECTORY ${out}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    BUILD_RPATH "${rpath}" INSTALL_RPATH "${rpath}")
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  add_dependencies(tavrin_app ${name})
endfunction()

# A GoogleTest executable registered with CTest. Tests run from the build tree
# and find the application folder through TAVRIN_APP_DIR.
function(tavrin_test name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS;LABELS;DEPENDS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS} tavrin_test_support GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TAVRIN_APP_DIR="${TAVRIN_APP_DIR}"
    TAVRIN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TAVRIN_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(P_DEPENDS)
    add_dependencies(${name} ${P_DEPENDS})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "TAVRIN_UI=headless;TAVRIN_APP_DIR=${TAVRIN_APP_DIR}"
    TIMEOUT 300)
  if(P_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${P_LABELS}")
  endif()
endfunction()
