# Where a tab control's tabs lie: rows that wrap or scroll, no window needed.
vl_add_gtest(tab_rows_tests LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/TabRowsTest.cpp LIBS vlui)
