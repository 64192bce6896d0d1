# Rows and stored objects: row states and values, and the stored-row index, without a database, and saving
# object trees through the object manager's transaction on SQLite (db) and on the PostgreSQL test server (pg).
vl_add_gtest(objects_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/EDIObRowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StoredRowIndexTest.cpp)

if(TARGET vlschema_lib)
    set(VL_OBJECTS_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/EDIObjectSaveTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/RowsByNameTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/EDIVLObjectDbTest.cpp)
    vl_add_gtest(objects_db_tests LABEL db CLIENT SOURCES ${VL_OBJECTS_DB_SOURCES} LIBS vlschema_lib
        ALSO_PG)
endif()
