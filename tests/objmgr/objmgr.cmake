# The object manager: moving through a selection, the batch operations over stored objects and imports on
# SQLite (db) and on the PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_OBMANAGER_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/BatchOperationsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ImportThroughManagerTest.cpp)
    vl_add_gtest(obmanager_db_tests LABEL db CLIENT SOURCES ${VL_OBMANAGER_DB_SOURCES} LIBS vlschema_lib
        ALSO_PG)
endif()

# The manager as an editor's document, with a recording editor view (SQLite, offscreen platform).
if(TARGET vlschema_lib)
    vl_add_gtest(obmanager_editor_tests LABEL gui CLIENT SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/EditorDocumentTest.cpp
        LIBS vltest_gui vlschema_lib vltest_db)
endif()

# The report manager over a recording engine on SQLite (db) and on the PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_REPORT_MANAGER_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ReportManagerTest.cpp)
    vl_add_gtest(report_manager_db_tests LABEL db CLIENT SOURCES ${VL_REPORT_MANAGER_SOURCES} LIBS vlschema_lib
        ALSO_PG)
endif()

# The detail print of a stored object with the program's report engine to a PDF file (offscreen platform),
# on SQLite (db) and on the PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_DETAIL_PRINT_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/DetailPrintTest.cpp)
    vl_add_gtest(detail_print_db_tests LABEL db CLIENT SOURCES ${VL_DETAIL_PRINT_SOURCES} LIBS vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ALSO_PG)
endif()


# The texts reports show for stored values, and the detail layout made for every object kind of the registry.
vl_add_gtest(report_text_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReportValueTextTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DetailLayoutTest.cpp)
