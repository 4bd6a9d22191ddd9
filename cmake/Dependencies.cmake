# The libraries that more than one folder calls. scripts/packages.txt names their Debian packages.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Eigen3 3.4 REQUIRED NO_MODULE)
pkg_check_modules(yaml REQUIRED IMPORTED_TARGET yaml-0.1)
pkg_check_modules(modbus REQUIRED IMPORTED_TARGET libmodbus)
pkg_check_modules(lzo REQUIRED IMPORTED_TARGET lzo2)

if(TESMAR_PENDANT)
  find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Svg PrintSupport LinguistTools)
endif()
if(TESMAR_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  if(NOT CMAKE_CROSSCOMPILING)
    # The reference that the kinematics are tested and timed against; neither program links it.
    pkg_check_modules(kdl REQUIRED IMPORTED_TARGET orocos-kdl)
  endif()
  if(TESMAR_PENDANT)
    find_package(Qt5 5.15 REQUIRED COMPONENTS Test)
    # Qt would also define the build folder's path, which nothing here reads and which defeats the compiler cache.
    set_property(TARGET Qt5::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
  endif()
endif()
if(TESMAR_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
