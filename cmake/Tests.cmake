# One test executable per folder under tests/ (tests/core -> test_core), so a new
# area gets its tests by adding files. tests/support is shared by all of them.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB SIDELINE_TEST_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(sideline_test_support STATIC ${SIDELINE_TEST_SUPPORT})
target_include_directories(sideline_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(sideline_test_support PUBLIC sideline_core GTest::gtest GTest::gmock)
# Only the file that answers where the folders are knows them, so no other unit's
# command line names the tree it was built in and a fresh clone can take every
# other test unit from the compiler cache.
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/support/TempFolders.cpp PROPERTIES COMPILE_DEFINITIONS
  "SIDELINE_PROGRAM_DIR=\"${SIDELINE_PROGRAM_DIR}\";SIDELINE_SOURCE_DIR=\"${CMAKE_SOURCE_DIR}\"")
sideline_fast_build(sideline_test_support test)
# A test's own code is set-up and assertions around what the core computes; the
# league-sized work runs in the core, which keeps -O1. Unoptimised, a test unit
# compiles in about half the time. The test executables reuse the support
# library's precompiled header, so both are compiled alike.
set(SIDELINE_TEST_CODE_OPT $<$<CONFIG:Debug>:-O0>)
target_compile_options(sideline_test_support PRIVATE ${SIDELINE_TEST_CODE_OPT})

file(GLOB SIDELINE_TEST_AREAS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*)
foreach(area_dir ${SIDELINE_TEST_AREAS})
  get_filename_component(area ${area_dir} NAME)
  if(NOT IS_DIRECTORY ${area_dir} OR area STREQUAL "support")
    continue()
  endif()
  file(GLOB_RECURSE area_sources CONFIGURE_DEPENDS ${area_dir}/*.cpp)
  if(NOT area_sources)
    continue()
  endif()
  # The web engine's own library brings leaks and a mismatched delete of its
  # own, so the browser tests carry their own sanitizer settings among their sources.
  if(area STREQUAL "browser")
    set(area_sanitizer "")
  else()
    set(area_sanitizer ${CMAKE_SOURCE_DIR}/tests/sanitizer_defaults.cpp)
  endif()
  add_executable(test_${area} ${area_sources} ${area_sanitizer})
  target_link_libraries(test_${area} PRIVATE sideline_test_support GTest::gtest_main)
  target_compile_options(test_${area} PRIVATE ${SIDELINE_TEST_CODE_OPT})
  # ctest starts each test in its own process, nearly two thousand starts of a
  # large sanitized executable. Linked at a fixed address, a start skips the
  # millions of relocations a position-independent one applies first: about a
  # quarter of a typical test's time.
  target_link_options(test_${area} PRIVATE -no-pie)
  if(area STREQUAL "browser")
    find_package(Qt6 REQUIRED COMPONENTS Test)
    target_link_libraries(test_${area} PRIVATE sideline_ui sideline_web Qt6::Test)
    set_target_properties(test_${area} PROPERTIES AUTOMOC ON)
  elseif(area STREQUAL "ui" OR area STREQUAL "app")
    target_link_libraries(test_${area} PRIVATE sideline_ui)
    set_target_properties(test_${area} PROPERTIES AUTOMOC ON)
    sideline_fast_build(test_${area} uitest)
  elseif(SIDELINE_FAST_BUILD)
    # Same flags as the support library, so its precompiled header serves.
    sideline_unity_batches(test_${area})
    target_precompile_headers(test_${area} REUSE_FROM sideline_test_support)
  endif()
  # Tests read the generated templates and pictures from the program folder.
  sideline_link_needs_assets(test_${area})
  # Listing the tests starts the executable; on a busy machine the web engine's
  # start and close alone can pass the default five seconds.
  # A screen or browser test takes three times as long as another on average;
  # ctest starts the costly ones first, so that none of them is left running
  # alone at the end of a parallel run. This orders a build tree's first run;
  # later runs are ordered by what ctest measured (TestCosts.cmake, below).
  set(area_cost 1)
  if(area STREQUAL "ui" OR area STREQUAL "browser")
    set(area_cost 10)
  endif()
  gtest_discover_tests(test_${area}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" COST ${area_cost})
endforeach()

# Read after every executable's tests are listed (each gtest_discover_tests
# above added its own script before this one), so a measured time replaces the
# area's COST.
configure_file(${CMAKE_SOURCE_DIR}/cmake/TestCosts.cmake.in ${CMAKE_BINARY_DIR}/TestCosts.cmake @ONLY)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/TestCosts.cmake)

add_test(NAME CoreHasNoQt COMMAND bash ${CMAKE_SOURCE_DIR}/tests/check_core_has_no_qt.sh ${CMAKE_SOURCE_DIR})
add_test(NAME IncludeDirections COMMAND bash ${CMAKE_SOURCE_DIR}/tests/check_include_directions.sh ${CMAKE_SOURCE_DIR})

# The build without unity batches and precompiled headers compiles every file on
# its own; this reads the includes instead of compiling, so that a file which
# builds only beside its batch is found in seconds on every run.
add_executable(check_includes ${CMAKE_SOURCE_DIR}/tests/check_includes.cpp)
# A tool that reads the tree, not code of the game: optimised and without the
# sanitizers in every build, so it reads the whole tree in a few seconds.
foreach(prop COMPILE_OPTIONS LINK_OPTIONS)
  get_target_property(check_options check_includes ${prop})
  if(check_options)
    list(FILTER check_options EXCLUDE REGEX "sanitize|omit-frame-pointer")
    set_property(TARGET check_includes PROPERTY ${prop} ${check_options})
  endif()
endforeach()
target_compile_options(check_includes PRIVATE -O2)
set(SIDELINE_SYSTEM_INCLUDES ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
foreach(qt_target Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::WebEngineWidgets Qt6::Test)
  if(TARGET ${qt_target})
    get_target_property(qt_includes ${qt_target} INTERFACE_INCLUDE_DIRECTORIES)
    list(APPEND SIDELINE_SYSTEM_INCLUDES ${qt_includes})
  endif()
endforeach()
list(REMOVE_DUPLICATES SIDELINE_SYSTEM_INCLUDES)
add_test(NAME IncludesWhatItUses COMMAND bash ${CMAKE_SOURCE_DIR}/tests/check_includes.sh
  $<TARGET_FILE:check_includes> ${CMAKE_SOURCE_DIR} ${SIDELINE_SYSTEM_INCLUDES})
# It reads every file of the tree, longer than most screen tests: above every
# area's COST, so that a fresh tree starts it first rather than last, where it
# would end the run alone (a measured time replaces it, as any test's).
set_tests_properties(IncludesWhatItUses PROPERTIES COST 30)

# The league site's link test reads the written pages with an HTML parser.
find_package(LibXml2 REQUIRED)
target_link_libraries(test_reports PRIVATE LibXml2::LibXml2)
