vl_add_gtest(typedvalue_tests LABEL unit CLIENT
    SOURCES TypedValueTest.cpp TypedValueParseTest.cpp)
vl_add_gtest(utility_tests LABEL unit CLIENT
    SOURCES DataTypeTest.cpp KeyPresenceTest.cpp QualifierTest.cpp QuotedListTest.cpp StopwatchTest.cpp
            TextHelpersTest.cpp WaitCursorTest.cpp WorkDirectoryTest.cpp
            RowBlockPoolTest.cpp)
vl_add_gtest(odbccheck_tests LABEL db CLIENT
    SOURCES OdbcCheckTest.cpp)
