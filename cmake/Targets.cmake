# How a folder becomes a target. Each function takes
#
#   SOURCES  the files; by default every source in the folder and below it, but for subfolders that have a
#            CMakeLists.txt of their own
#   DEPENDS  the libraries that its headers need: the layers below it
#   PRIVATE  the libraries that only its sources need

# Adds every folder with a CMakeLists.txt at or below the given ones.
function(tesmar_add_folders)
  foreach(top IN LISTS ARGN)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${top}/CMakeLists.txt)
    foreach(list IN LISTS lists)
      cmake_path(GET list PARENT_PATH folder)
      if(TESMAR_PENDANT OR NOT folder MATCHES "^${PROJECT_SOURCE_DIR}/.*pendant")
        add_subdirectory(${folder})
      endif()
    endforeach()
  endforeach()
  # The RPC client needs no Qt, and the controller's tests talk through it.
  if(NOT TESMAR_PENDANT AND "rpc" IN_LIST ARGN AND EXISTS ${PROJECT_SOURCE_DIR}/pendant/rpc/CMakeLists.txt)
    add_subdirectory(${PROJECT_SOURCE_DIR}/pendant/rpc)
  endif()
endfunction()

function(tesmar_folder_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h *.qrc)
  file(GLOB_RECURSE nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
  list(REMOVE_ITEM nested CMakeLists.txt)
  foreach(list IN LISTS nested)
    cmake_path(GET list PARENT_PATH folder)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(tesmar_fill_target name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS;PRIVATE")
  if(NOT arg_SOURCES)
    tesmar_folder_sources(arg_SOURCES)
  endif()
  target_sources(${name} PRIVATE ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC ${arg_DEPENDS} PRIVATE ${arg_PRIVATE})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
endfunction()

function(tesmar_library name)
  add_library(${name} STATIC)
  tesmar_fill_target(${name} ${ARGN})
endfunction()

# A program in the build's bin/ folder.
function(tesmar_program name)
  add_executable(${name})
  tesmar_fill_target(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# Tests are compiled for build speed; what they exercise is optimised in its own library.
function(tesmar_add_test_executable name)
  add_executable(${name})
  tesmar_fill_target(${name} ${ARGN})
  target_compile_options(${name} PRIVATE -O0)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
endfunction()

# Its cases are labelled with their folder below tests/, by which ./check picks them.
function(tesmar_add_test_program name)
  tesmar_add_test_executable(${name} ${ARGN})
  set(launcher ${PROJECT_SOURCE_DIR}/scripts/isolated ${CMAKE_CROSSCOMPILING_EMULATOR})
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
  file(RELATIVE_PATH label ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 1200 LABELS ${label})
endfunction()

# A GoogleTest program in the build's tests/ folder. CTest runs each case through scripts/isolated.
function(tesmar_test name)
  tesmar_add_test_program(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
  target_precompile_headers(${name} REUSE_FROM tesmar_test_pch)
endfunction()

# Runs the cases of a test program once more with the x86 controller's timing, named X86/ and labelled as they are.
function(tesmar_test_on_x86 name)
  file(RELATIVE_PATH label ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  gtest_discover_tests(${name} TEST_PREFIX X86/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${ARGN}
                       PROPERTIES TIMEOUT 1200 LABELS ${label} ENVIRONMENT TESMAR_TARGET=x86)
endfunction()

# A program in the build's bench/ folder; `./check bench` runs them all.
function(tesmar_benchmark name)
  add_executable(${name})
  tesmar_fill_target(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

# A precompiled header that several targets share. They must be compiled with the same options as it is.
function(tesmar_shared_header name header)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE <${header}>)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

if(TESMAR_TESTS)
  tesmar_shared_header(tesmar_test_pch cmake/test_pch.h GTest::gmock)
  target_compile_options(tesmar_test_pch PRIVATE -O0)
endif()

if(TESMAR_PENDANT)
  get_target_property(QT_MOC Qt5::moc IMPORTED_LOCATION)
  configure_file(cmake/moc.in ${PROJECT_BINARY_DIR}/moc @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

  # The pendant waits for people and the network, never for its own code: -O1 serves, and builds much faster.
  add_library(kilvaren_qt INTERFACE)
  target_link_libraries(kilvaren_qt INTERFACE Qt5::Widgets)
  tesmar_shared_header(kilvaren_pch cmake/pendant_pch.h kilvaren_qt)
  target_compile_options(kilvaren_pch PRIVATE -O1)
  if(TESMAR_TESTS)
    tesmar_shared_header(kilvaren_test_pch cmake/pendant_test_pch.h kilvaren_qt Qt5::Test GTest::gmock)
    target_compile_options(kilvaren_test_pch PRIVATE -O0)
  endif()
endif()

function(kilvaren_use_qt name header)
  target_link_libraries(${name} PUBLIC kilvaren_qt)
  target_precompile_headers(${name} REUSE_FROM ${header})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON AUTOGEN_ORIGIN_DEPENDS OFF AUTOGEN_PARALLEL 2
                                           AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/moc)
endfunction()

function(kilvaren_library name)
  tesmar_library(${name} ${ARGN})
  target_compile_options(${name} PRIVATE -O1)
  kilvaren_use_qt(${name} kilvaren_pch)
endfunction()

function(kilvaren_program name)
  tesmar_program(${name} ${ARGN})
  target_compile_options(${name} PRIVATE -O1)
  kilvaren_use_qt(${name} kilvaren_pch)
endfunction()

# As tesmar_test, with the main function of kilvaren_test_support: it brings the QApplication.
function(kilvaren_test name)
  tesmar_add_test_program(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE kilvaren_test_support Qt5::Test GTest::gmock)
  kilvaren_use_qt(${name} kilvaren_test_pch)
endfunction()
