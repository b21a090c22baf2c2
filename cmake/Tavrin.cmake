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

# tavrin_hide_symbols(TARGET... [LOADED]): the targets' own symbols are
# hidden, so no program or plug-in exports the libraries linked into it.
# LOADED, for a library loaded and unloaded at run time: no unique globals and
# no undefined symbols, and the static libraries linked in stay private to it
# (only its export is visible), so that a dlclose really unloads it and none
# of its state survives a call.
function(tavrin_hide_symbols)
  cmake_parse_arguments(P "LOADED" "" "" ${ARGN})
  set_target_properties(${P_UNPARSED_ARGUMENTS} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(P_LOADED)
    foreach(target ${P_UNPARSED_ARGUMENTS})
      target_compile_options(${target} PRIVATE -fno-gnu-unique)
      target_link_options(${target} PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)
    endforeach()
  endif()
endfunction()

# A plug-in: Execute/<Name>.dll exporting <Name>Dialog and nothing else.
function(tavrin_plugin name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${P_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".dll" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${TAVRIN_EXECUTE_DIR}
    BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN")
  tavrin_hide_symbols(${name} LOADED)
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
    BUILD_RPATH "${rpath}" INSTALL_RPATH "${rpath}")
  tavrin_hide_symbols(${name})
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

# tavrin_uses_headers(TARGET OF OTHER...): TARGET includes headers of OTHER
# without linking it (the control ids of a plug-in it drives).
function(tavrin_uses_headers target)
  cmake_parse_arguments(P "" "" "OF" ${ARGN})
  set_property(TARGET ${target} APPEND PROPERTY TAVRIN_USES_HEADERS ${P_OF})
endfunction()

# Every target defined in DIR and the folders below it.
function(_tavrin_targets_below dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _tavrin_targets_below(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The targets whose headers TARGET may include: what it links, public or
# private, and what those pass on publicly, on down. A private link of a
# library is not passed on ($<LINK_ONLY:...>), so it is not usable above it.
function(_tavrin_usable_targets target out)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(queue ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(queue ${target} LINK_LIBRARIES)
  endif()
  get_target_property(headers ${target} TAVRIN_USES_HEADERS)
  if(headers)
    list(APPEND queue ${headers})
  endif()
  set(usable "")
  while(queue)
    list(POP_FRONT queue item)
    if(item MATCHES "^\\$<" OR NOT TARGET "${item}" OR item IN_LIST usable)
      continue()
    endif()
    get_target_property(imported ${item} IMPORTED)
    if(imported)
      continue()
    endif()
    list(APPEND usable ${item})
    get_target_property(passed ${item} INTERFACE_LINK_LIBRARIES)
    if(passed)
      list(APPEND queue ${passed})
    endif()
  endwhile()
  set(${out} ${usable} PARENT_SCOPE)
endfunction()

# Writes FILE: one line per target of the tree, "target<TAB>its folder<TAB>the
# folders of the targets whose headers it may include", every folder from the
# source root. scripts/check-layout holds each include to it.
function(tavrin_write_layers file)
  _tavrin_targets_below(${CMAKE_SOURCE_DIR} targets)
  set(lines "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${dir})
    _tavrin_usable_targets(${target} usable)
    set(folders "")
    foreach(used ${usable})
      get_target_property(used_dir ${used} SOURCE_DIR)
      file(RELATIVE_PATH used_folder ${CMAKE_SOURCE_DIR} ${used_dir})
      list(APPEND folders ${used_folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    list(SORT folders)
    list(JOIN folders " " folders)
    string(APPEND lines "${target}\t${folder}\t${folders}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${lines}" @ONLY)
endfunction()
