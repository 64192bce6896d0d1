# The object manager: moving through a selection, the batch operations over stored objects and imports on
# SQLite (db) and on the PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_OBMANAGER_DB_SOURCES
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ObManagerFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/BatchOperationsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ImportThroughManagerTest.cpp)
    vl_add_gtest(obmanager_db_tests LABEL db CLIENT SOURCES ${VL_OBMANAGER_DB_SOURCES} LIBS vlschema_lib)
    vl_add_gtest(obmanager_pg_tests LABEL pg CLIENT SOURCES ${VL_OBMANAGER_DB_SOURCES} LIBS vlschema_lib)
    target_compile_definitions(obmanager_pg_tests PRIVATE VL_DBLINK_POSTGRES=1)
endif()

# The manager as an editor's document, with a recording editor view (SQLite, offscreen platform).
if(TARGET vlschema_lib)
    vl_add_gtest(obmanager_editor_tests LABEL gui CLIENT SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/EditorDocumentTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ObManagerFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
        LIBS vlschema_lib vltest_db)
    target_compile_definitions(obmanager_editor_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()

# The report manager over a recording engine on SQLite (db) and on the PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_REPORT_MANAGER_SOURCES
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ReportManagerTest.cpp)
    vl_add_gtest(report_manager_db_tests LABEL db CLIENT SOURCES ${VL_REPORT_MANAGER_SOURCES} LIBS vlschema_lib)
    vl_add_gtest(report_manager_pg_tests LABEL pg CLIENT SOURCES ${VL_REPORT_MANAGER_SOURCES} LIBS vlschema_lib)
    target_compile_definitions(report_manager_pg_tests PRIVATE VL_DBLINK_POSTGRES=1)
endif()

# The detail print of a stored object with the program's report engine to a PDF file (offscreen platform),
# on SQLite (db) and on the PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_DETAIL_PRINT_SOURCES
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ObManagerFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DetailPrintTest.cpp)
    vl_add_gtest(detail_print_db_tests LABEL db CLIENT SOURCES ${VL_DETAIL_PRINT_SOURCES} LIBS vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    vl_add_gtest(detail_print_pg_tests LABEL pg CLIENT SOURCES ${VL_DETAIL_PRINT_SOURCES} LIBS vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(detail_print_pg_tests PRIVATE VL_DBLINK_POSTGRES=1)
endif()
