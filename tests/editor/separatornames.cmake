# The separator-name lists of the delimiter combo boxes (unit).
vl_add_gtest(separator_names_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/SeparatorNamesTest.cpp)
