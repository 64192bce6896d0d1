# The Copy Object and Rename Object dialogs over stored code lists (SQLite, under the offscreen platform).
if(TARGET vlschema_lib)
    vl_add_gtest(objectdialogs_tests LABEL gui CLIENT SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ObjectNameDlgTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/objmgr/ObManagerFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
        LIBS vlschema_lib vltest_db)
endif()
if(TARGET objectdialogs_tests)
    target_compile_definitions(objectdialogs_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()
