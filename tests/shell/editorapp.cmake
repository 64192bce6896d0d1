# An object editor opened from its list window in the program on the embedded default.
if(TARGET vlschema_lib)
    vl_add_gtest(editor_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorFromListAppTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        LIBS vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
    target_compile_definitions(editor_app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()
