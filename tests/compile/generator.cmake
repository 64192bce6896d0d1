vl_add_gtest(generator_test LABEL unit CLIENT SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/generator/ServiceDispatcherTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator/HostMsgLogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator/WorkBufTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator/DatabaseRequestTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator/ControlStringTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator/HostConversionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator/DataTypeClassTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator/ADFControlStringTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator/SegmentUsageListTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator/MapControlStringTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator/MapDataFormatTest.cpp)
