# Helpers shared by the source folders.

set(VELLICOR_LIBRARIES "" CACHE INTERNAL "")

# vellicor_register_tests(TARGET): each test of a GoogleTest program as a CTest test of
# its own, and the whole program once more in one process, as a developer runs it
# (a test that leans on state left by another, or on CTest's environment, fails there).
function(vellicor_register_tests target)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
  add_test(NAME ${target}.AllInOneProcess COMMAND ${target})
endfunction()

# vellicor_library(NAME DIR DEPS ...): a static library of every .cpp under DIR
# (library folders never nest), and, when
# tests/DIR holds tests, a test executable NAME_tests registered with CTest.
function(vellicor_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  set(deps "")
  foreach(d IN LISTS ARG_DEPS)
    if(TARGET ${d} OR d MATCHES "::")
      list(APPEND deps ${d})
    endif()
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${deps})
  else()
    # Nothing built here yet: an interface target keeps the dependency chain whole.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
  set(VELLICOR_LIBRARIES ${VELLICOR_LIBRARIES} ${name} CACHE INTERNAL "")

  if(VELLICOR_TESTS)
    file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
    if(tsrcs)
      add_executable(${name}_tests ${tsrcs})
      target_link_libraries(${name}_tests PRIVATE ${name} vellicor_test_main)
      target_compile_definitions(${name}_tests PRIVATE
        VELLICOR_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        VELLICOR_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/${dir}/data")
      vellicor_register_tests(${name}_tests)
    endif()
  endif()
endfunction()
