# The longest a single test may run. Under the sanitizers, with all tests run
# eight at a time while four other processes write and flush 128 MiB files
# and four more spin (bench/busy.sh), the slowest test took 74 s: less than a
# third of this, which leaves room for edits that make more file calls. What
# the tests still wait for there is the disk: the settings the main window
# stores and the work folder each model makes and removes. A test past this
# limit is waiting for something that never comes, a dialog nobody answers,
# and fails instead of holding up the run. A program that walks more rows
# than fit in it is run as several tests, each with a share of the rows
# (SHARDS).
set(VTED_TEST_TIMEOUT 240)

# Whether a program linked to the given libraries links the scene model,
# directly or through another library of this tree.
function(vted_links_scene result)
  set(pending ${ARGN})
  set(seen)
  while(pending)
    list(POP_FRONT pending lib)
    if(lib STREQUAL "scene")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${lib} OR lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    get_target_property(imported ${lib} IMPORTED)
    if(NOT imported)
      get_target_property(links ${lib} LINK_LIBRARIES)
      if(links)
        list(APPEND pending ${links})
      endif()
    endif()
  endwhile()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

# Every test program gets a folder of its own as working directory, home and
# settings location, so that tests running in parallel never share a settings
# file or work files, and none of them touches the user's or the source tree's.
# A program that links the scene model does not wait for the disk on its
# flushes (see the generated environment).
function(vted_add_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBS" ${ARGN})
  set(home "${CMAKE_BINARY_DIR}/testhome/${name}")
  vted_links_scene(VTED_LINKS_SCENE ${ARG_LIBS})
  set(environment "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cpp")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/testenvironment.cpp.in" "${environment}" @ONLY)
  add_executable(${name} ${ARG_SOURCES} "${environment}")
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  file(MAKE_DIRECTORY "${home}/config" "${home}/run" "${home}/work")
  file(CHMOD "${home}/run" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(variables
    "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_RUNTIME_DIR=${home}/run;TMPDIR=${home}")
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY "${home}/work")
    set_tests_properties(${name} PROPERTIES TIMEOUT ${VTED_TEST_TIMEOUT}
                                            ENVIRONMENT "${variables}")
    return()
  endif()
  # The shares of one program use its one folder, so they never run at the
  # same time.
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    math(EXPR number "${shard} + 1")
    set(test "${name}.${number}of${ARG_SHARDS}")
    add_test(NAME ${test}
             COMMAND ${CMAKE_COMMAND} -DTEST=$<TARGET_FILE:${name}> -DSHARD=${shard}
                     -DSHARDS=${ARG_SHARDS} -P "${PROJECT_SOURCE_DIR}/cmake/RunTestShard.cmake"
             WORKING_DIRECTORY "${home}/work")
    set_tests_properties(${test} PROPERTIES TIMEOUT ${VTED_TEST_TIMEOUT}
                                            ENVIRONMENT "${variables}"
                                            RESOURCE_LOCK ${name})
  endforeach()
endfunction()

# One test program per name in TESTS, built from <name>.cpp of the calling
# folder and the HELPERS (sources shared by these programs), linked to LIBS,
# each run as SHARDS tests if given.
# A test file of the folder that no call names fails the configure step, so
# a new or renamed test can never be skipped without anyone noticing.
function(vted_add_tests)
  cmake_parse_arguments(ARG "" "SHARDS" "TESTS;HELPERS;LIBS" ${ARGN})
  foreach(name IN LISTS ARG_TESTS)
    vted_add_test(${name} SOURCES ${name}.cpp ${ARG_HELPERS} LIBS ${ARG_LIBS}
                  SHARDS ${ARG_SHARDS})
    target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  endforeach()
  get_directory_property(listed VTED_LISTED_TESTS)
  if(NOT listed)
    cmake_language(DEFER CALL vted_check_tests_listed)
  endif()
  set_property(DIRECTORY APPEND PROPERTY VTED_LISTED_TESTS ${ARG_TESTS})
endfunction()

function(vted_check_tests_listed)
  get_directory_property(listed VTED_LISTED_TESTS)
  file(GLOB files RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
  foreach(file IN LISTS files)
    get_filename_component(name "${file}" NAME_WE)
    if(NOT name IN_LIST listed)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${file} is no test: add it to a vted_add_tests call there")
    endif()
  endforeach()
endfunction()
