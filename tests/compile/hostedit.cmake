vl_add_gtest(hostedit_test LABEL unit CLIENT SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/hostedit/EditsServiceTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hostedit/SpecialLiteralsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hostedit/ExpressionParserTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hostedit/EditLiteralValueTest.cpp)
