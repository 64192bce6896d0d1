# The application state, the configuration object kinds, the configuration agent on a real configuration
# database (SQLite db, PostgreSQL pg), the fix-pack update of the configuration database and of a system's PC
# database, and the message service's TMsgLog store.
vl_add_gtest(appstate_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppStateTest.cpp)

# The stored-object kinds need the object manager that stored objects call.
vl_folder_enabled(objmgr VL_APPSTATE_HAS_OBJMGR)
if(VL_APPSTATE_HAS_OBJMGR)
    vl_add_gtest(cfgobjects_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/CfgObjectsTest.cpp)
endif()

if(TARGET vlschema_lib)
    set(VL_CONFIG_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ConfigAgentTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ConfigMessageLogStoreTest.cpp)
    vl_add_gtest(config_db_tests LABEL db CLIENT SOURCES ${VL_CONFIG_DB_SOURCES} LIBS vlschema_lib
        ALSO_PG)

    # The fix-pack update of a system's PC database (an SQLite file).
    vl_add_gtest(fixpack_pc_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/FixPackPcUpdateTest.cpp
        LIBS vlschema_lib)
endif()
