# The mapping command language: tokenizer, processor (validation and compilation over a recording model).
vl_add_gtest(compile_language_tests LABEL unit CLIENT SOURCES
    language/MapCSModelDouble.cpp
    language/SampleMap.cpp
    language/MapCmdTokenizerTest.cpp
    language/MapCmdValidateTest.cpp
    language/MapCmdCompileTest.cpp
    language/MapCmdFunctionsTest.cpp
    language/MapCmdReferencesTest.cpp
    language/MapCmdBlocksTest.cpp
    language/MapCmdTypesTest.cpp
)

# libFuzzer target over the tokenizer and the processor. Configure a separate build with clang and
# -DVL_FUZZ=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" so the library is
# instrumented too.
if(VL_FUZZ)
    add_executable(fuzz_map_commands language/MapCmdFuzz.cpp language/MapCSModelDouble.cpp language/SampleMap.cpp)
    target_link_libraries(fuzz_map_commands PRIVATE vlclientlib)
    target_link_options(fuzz_map_commands PRIVATE -fsanitize=fuzzer,address,undefined)
endif()
