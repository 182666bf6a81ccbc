# Every test program gets a folder of its own as working directory, home and
# settings location, so that tests running in parallel never share a settings
# file or work files, and none of them touches the user's or the source tree's.
function(vted_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(home "${CMAKE_BINARY_DIR}/testhome/${name}")
  set(environment "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cpp")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/testenvironment.cpp.in" "${environment}" @ONLY)
  add_executable(${name} ${ARG_SOURCES} "${environment}")
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  file(MAKE_DIRECTORY "${home}/config" "${home}/run" "${home}/work")
  file(CHMOD "${home}/run" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY "${home}/work")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_RUNTIME_DIR=${home}/run;TMPDIR=${home}")
endfunction()

# One test program per tst_*.cpp of the calling folder; every other .cpp there
# is a shared helper compiled into each of them.
function(vted_add_test_folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB mains CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
  file(GLOB all CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(helpers ${all})
  if(mains)
    list(REMOVE_ITEM helpers ${mains})
  endif()
  foreach(main IN LISTS mains)
    get_filename_component(name "${main}" NAME_WE)
    vted_add_test(${name} SOURCES ${main} ${helpers} LIBS ${ARG_LIBS})
    target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  endforeach()
endfunction()
