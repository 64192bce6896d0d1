# The data transformation control string: platform conversions, section buffers, the image layout and
# its decoder.
vl_add_gtest(compile_transform_tests LABEL unit CLIENT SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/language/MapCSModelDouble.cpp
    ${CMAKE_CURRENT_LIST_DIR}/transform/TargetPlatformTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/transform/MapCSBuffersTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/transform/MapCSBuilderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/transform/MapCSSymbolTableTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlStringRowsTest.cpp
    LIBS vlcsdump_lib)
