vl_add_gtest(messagelog_tests LABEL unit CLIENT
    SOURCES MessageLogTest.cpp MessageArgTest.cpp MessageTextTest.cpp UserDateFormatTest.cpp)
