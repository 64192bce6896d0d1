# Editors opened through the object manager on a stored system (SQLite), shown on the offscreen platform.
if(TARGET vlschema_lib)
    vl_add_gtest(editor_pages_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorPagesDbTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
                ${CMAKE_SOURCE_DIR}/tests/objmgr/ObManagerFixture.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
        LIBS vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(editor_pages_db_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()
