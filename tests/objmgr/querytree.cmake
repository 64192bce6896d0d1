# A stored query run into a tree window (on SQLite, with the tree on the offscreen platform).
if(TARGET vlschema_lib)
    vl_add_gtest(query_tree_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/QueryExecuteTreeTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/QueryDbFixture.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
        LIBS vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(query_tree_db_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()
