# The Copy Object and Rename Object dialogs over stored code lists (SQLite, under the offscreen platform).
if(TARGET vlschema_lib)
    vl_add_gtest(objectdialogs_tests LABEL gui CLIENT SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ObjectNameDlgTest.cpp
        LIBS vltest_gui vlschema_lib vltest_db)
endif()
if(TARGET objectdialogs_tests)
endif()
