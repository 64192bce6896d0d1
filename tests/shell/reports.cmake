# Stored reports saved, loaded and deleted on a started configuration: SQLite (db) and PostgreSQL (pg).
if(TARGET vlschema_lib)
    set(VL_STORED_REPORT_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/QueryDialogFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ShellDialogFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StoredReportsTest.cpp)
    vl_add_gtest(stored_report_db_tests LABEL db CLIENT SOURCES ${VL_STORED_REPORT_SOURCES} LIBS vlschema_lib
        ALSO_PG)
endif()
