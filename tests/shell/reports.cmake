# Stored reports saved, loaded and deleted on a started configuration: SQLite (db) and PostgreSQL (pg).
if(TARGET vlschema_lib)
    set(VL_STORED_REPORT_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/QueryDialogFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ShellDialogFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ConfigDbFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StoredReportsTest.cpp)
    vl_add_gtest(stored_report_db_tests LABEL db CLIENT SOURCES ${VL_STORED_REPORT_SOURCES} LIBS vlschema_lib)
    vl_add_gtest(stored_report_pg_tests LABEL pg CLIENT SOURCES ${VL_STORED_REPORT_SOURCES} LIBS vlschema_lib)
    target_compile_definitions(stored_report_pg_tests PRIVATE VL_CONFIG_POSTGRES=1 VL_DBLINK_POSTGRES=1)
endif()
