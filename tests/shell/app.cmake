# The application object, its main frame and the editor frames, run on the offscreen platform against the
# embedded default that the schema tool makes.
if(TARGET vlschema_lib)
    vl_add_gtest(app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/EDIAppTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
        LIBS vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()

vl_add_gtest(editframe_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditFrameTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(editframe_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")

vl_add_gtest(helplinks_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/HelpLinksTest.cpp)
