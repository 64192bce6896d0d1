# The send/receive map loader: the fill rules of its host records (unit).
vl_add_gtest(maploader_test LABEL unit CLIENT SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/maploader/MapRecordFillTest.cpp)

