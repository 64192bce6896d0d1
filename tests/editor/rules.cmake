vl_add_gtest(rules_tests LABEL unit CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/RuleTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RuleKeyTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ValidateTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ValidateLiteralTest.cpp)
