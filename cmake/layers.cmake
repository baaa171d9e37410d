# latchkey_layer(<name> FOLDERS <folder>... [USES <target>...] [PRIVATELY <target>...])
#
# A static library of everything in the folders except main.cpp. Its include path holds links to
# its own folders only, so a layer can include nothing but itself and the layers it uses.
function(latchkey_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;PRIVATELY" ${ARGN})
  set(includes ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${includes})

  set(sources "")
  foreach(folder IN LISTS LAYER_FOLDERS)
    get_filename_component(folder ${folder} ABSOLUTE)
    get_filename_component(leaf ${folder} NAME)
    file(CREATE_LINK ${folder} ${includes}/${leaf} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${includes})
  target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_PRIVATELY})
endfunction()

# latchkey_tests(<name> FOLDERS <folder>... USES <target>...)
#
# One test program from every source file in the folders.
function(latchkey_tests name)
  cmake_parse_arguments(TESTS "" "" "FOLDERS;USES" ${ARGN})
  list(TRANSFORM TESTS_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${TESTS_FOLDERS})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${TESTS_USES} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
