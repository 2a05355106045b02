# Areas are object libraries so that every component's self-registration in its own source file is linked in.
# An executable links the whole closure of the areas it names, each one directly.

set(VEKT_WARNINGS -Wall -Wextra -Wpedantic)
# GCC 12 reports overlapping copies inside its own std::string code when optimising (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND VEKT_WARNINGS -Wno-restrict)
endif()
# GCC takes a source compiled inside a batch for a header, and warns of its classes that hold types of its own
# anonymous namespace, which is sound in a source file.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND VEKT_UNITY_BUILD)
  list(APPEND VEKT_WARNINGS -Wno-subobject-linkage)
endif()

function(vekt_warnings target)
  target_compile_options(${target} PRIVATE ${VEKT_WARNINGS})
  if(VEKT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Whether an area list builds on the scene layer.
function(vekt_uses_scene out)
  vekt_area_closure(closure ${ARGN})
  if(vekt_scene IN_LIST closure)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# dirs is one folder or a ;-list of folders.
function(vekt_area name dirs)
  set(srcs "")
  foreach(dir ${dirs})
    file(GLOB_RECURSE dir_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND srcs ${dir_srcs})
  endforeach()
  if(srcs)
    add_library(${name} OBJECT ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    vekt_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
  set_property(GLOBAL PROPERTY VEKT_DEPS_${name} "${ARGN}")
  set_property(GLOBAL APPEND PROPERTY VEKT_AREAS ${name})
endfunction()

# Another name for an area, for folders that are built as part of it.
function(vekt_area_alias name area)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${area})
  set_property(GLOBAL PROPERTY VEKT_DEPS_${name} "${area}")
  set_property(GLOBAL APPEND PROPERTY VEKT_AREAS ${name})
endfunction()

function(vekt_area_closure out)
  set(result "")
  set(todo ${ARGN})
  get_property(areas GLOBAL PROPERTY VEKT_AREAS)
  while(todo)
    list(POP_FRONT todo item)
    if(item IN_LIST result)
      continue()
    endif()
    if(item IN_LIST areas)
      list(APPEND result ${item})
      get_property(deps GLOBAL PROPERTY VEKT_DEPS_${item})
      list(APPEND todo ${deps})
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(vekt_link_areas target)
  vekt_area_closure(closure ${ARGN})
  target_link_libraries(${target} PRIVATE ${closure})
  vekt_warnings(${target})
  add_dependencies(${target} vekt_data)
endfunction()

# What every test program runs with: offscreen video, audio to nowhere, and under the sanitizers the leak checker
# told about the graphics driver. Mesa's driver leaves memory that only its own data still points to, and is
# unloaded before the leak check runs, so the check finds it unreachable and cannot even name the library; kept
# loaded from the start, the driver's memory stays reachable, and whatever else it leaks carries its name.
set(VEKT_TEST_ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=disk;SDL_DISKAUDIOFILE=/dev/null")
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[a-z,]*address")
  find_file(VEKT_GL_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri REQUIRED NO_DEFAULT_PATH)
  list(APPEND VEKT_TEST_ENVIRONMENT "LD_PRELOAD=${VEKT_GL_DRIVER}" "ASAN_OPTIONS=verify_asan_link_order=0"
       "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/LeakSuppressions.txt")
endif()

# One test executable per test folder, registered with CTest test by test.
function(vekt_add_tests name)
  cmake_parse_arguments(T "" "" "AREAS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  vekt_link_areas(${name} ${T_AREAS})
  # What the tests store, the per-user folder included, lives in their process folder, never in the player's own.
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock vekt_test_main vekt_test_folder)
  vekt_uses_scene(uses_scene ${T_AREAS})
  if(uses_scene)
    target_link_libraries(${name} PRIVATE vekt_test_scene_text)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # The tests drive the optimised areas; their own code, mostly the test framework's macros, optimised a little
  # compiles in far less time and runs about as fast.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O1>)
  # Each test is labelled with its folder's name, so a run can pick areas (ctest -L).
  string(REPLACE "vekt-tests-" "" label ${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label})
  # Discovery splits a list handed to it, keeping only the first variable; so the environment is set on the
  # discovered tests once CTest has read them.
  set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${environment_file}
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${VEKT_TEST_ENVIRONMENT}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
endfunction()

# data/ and assets/ are mirrored beside the binaries, as in an installed tree.
function(vekt_data_folder)
  add_custom_target(vekt_data ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/bin/data
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/bin/assets
    VERBATIM)
endfunction()

include(GoogleTest)
