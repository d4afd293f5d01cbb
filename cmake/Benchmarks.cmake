# One benchmark executable per folder under bench/ (bench/persistence ->
# bench_persistence), built from its bench_<Thing>.cpp files with Google
# Benchmark. bench/support is shared by all of them. The target
# sideline_benchmarks builds every one with the assets they read, and nothing
# else of the game (no screens, no tests).
find_package(benchmark REQUIRED)

file(GLOB SIDELINE_BENCH_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/support/*.cpp)
# The small league's template edit is the tests' own file, built here without
# the test framework.
add_library(sideline_bench_support STATIC ${SIDELINE_BENCH_SUPPORT}
  ${CMAKE_SOURCE_DIR}/tests/support/SmallTemplate.cpp)
target_include_directories(sideline_bench_support PUBLIC ${CMAKE_SOURCE_DIR}/bench)
target_link_libraries(sideline_bench_support PUBLIC sideline_core benchmark::benchmark)
target_compile_definitions(sideline_bench_support PUBLIC SIDELINE_PROGRAM_DIR="${SIDELINE_PROGRAM_DIR}")

add_custom_target(sideline_benchmarks)
file(GLOB SIDELINE_BENCH_AREAS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*)
foreach(area_dir ${SIDELINE_BENCH_AREAS})
  get_filename_component(area ${area_dir} NAME)
  if(NOT IS_DIRECTORY ${area_dir} OR area STREQUAL "support")
    continue()
  endif()
  file(GLOB area_sources CONFIGURE_DEPENDS ${area_dir}/bench_*.cpp)
  if(NOT area_sources)
    continue()
  endif()
  add_executable(bench_${area} ${area_sources})
  target_link_libraries(bench_${area} PRIVATE sideline_bench_support benchmark::benchmark_main)
  # The benchmarks build their league from the program folder's templates.
  sideline_link_needs_assets(bench_${area})
  add_dependencies(sideline_benchmarks bench_${area})
endforeach()

# The soak run: a headless program (no benchmark library main) that plays a
# seeded league season after season through the game's own calendar, saving
# and reloading after each, and stops at the first broken check.
add_executable(sideline_soak ${CMAKE_SOURCE_DIR}/bench/season/soak.cpp)
target_link_libraries(sideline_soak PRIVATE sideline_bench_support)
sideline_link_needs_assets(sideline_soak)
add_dependencies(sideline_benchmarks sideline_soak)
