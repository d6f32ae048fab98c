# The drawing puzzle's detector, over a level of real strokes (included from Benchmarks/CMakeLists.txt).
add_executable(BenchPuzzles ${CMAKE_CURRENT_LIST_DIR}/BenchPuzzles.cpp)
target_link_libraries(BenchPuzzles PRIVATE Quillmoor QmContentKit QmBenchMain)
target_compile_options(BenchPuzzles PRIVATE ${QM_WARNINGS})
