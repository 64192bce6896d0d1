# The command tree of data transformation maps without a database: its menu, rules and labels, its command
# editors over nodes in memory (offscreen) and the occurrence numbers of its qualifications (unit).
vl_add_gtest(map_tree_tests LABEL unit CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapTreeRulesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MapDlgCmdEditTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/MapTreeDragTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# The command tree over maps stored on SQLite (db) and on the PostgreSQL test server (pg), offscreen: what it
# shows, inserting, changing, copying, moving and deleting nodes, and the user's keys and clicks.
if(TARGET vlschema_lib)
    set(VL_MAP_TREE_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapTreeCtlDbTest.cpp)
    vl_add_gtest(map_tree_db_tests LABEL db CLIENT SOURCES ${VL_MAP_TREE_DB_SOURCES}
        LIBS vltest_gui vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ALSO_PG)
endif()

# The command tree in the running program on the embedded default (offscreen): edited, saved and opened again.
if(TARGET vlschema_lib)
    vl_add_gtest(map_tree_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapTreeAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_map vltest_partner
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()

# The variable panes and the Variable Properties dialog in the running program on the embedded default
# (offscreen): the lists, local variables made and deleted, others shown read-only; saved and opened again.
if(TARGET vlschema_lib)
    vl_add_gtest(map_variables_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapVariablesAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_map vltest_partner
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
