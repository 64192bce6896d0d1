# Locking, delete, rename and copy, the export walk and the change notices: the export key and the walk
# without a database, the lock between clients and the object actions on SQLite (db) and on the
# PostgreSQL test server (pg).
vl_add_gtest(lock_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/ExportKeyTest.cpp)

if(TARGET vlschema_lib)
    set(VL_LOCK_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/SharedSystemFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/EDIObjectLockTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ObjectActionsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChildListOrderTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ExportWalkTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/EDIObjectRelatedTest.cpp)
    vl_add_gtest(lock_db_tests LABEL db CLIENT SOURCES ${VL_LOCK_DB_SOURCES} LIBS vlschema_lib
        ALSO_PG)
endif()
