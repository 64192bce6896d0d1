# The query editor's filter conditions between stored literals and typed texts, and its sort entries (unit).
vl_add_gtest(query_condition_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/QueryConditionTextTest.cpp)
