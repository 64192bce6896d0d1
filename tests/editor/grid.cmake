# The grid windows of detail pages and list pages, on the offscreen platform: the edit grid over a join
# table with its page, and the list grid filled by a query run.
vl_add_gtest(edit_grid_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditGridTest.cpp ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(edit_grid_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")

vl_add_gtest(list_grid_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListGridTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ListGridHost.cpp
            ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(list_grid_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")

if(TARGET vlschema_lib)
    vl_add_gtest(list_grid_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListGridDbTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ListGridHost.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
                ${CMAKE_SOURCE_DIR}/tests/objmgr/QueryDbFixture.cpp
        LIBS vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(list_grid_db_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()
