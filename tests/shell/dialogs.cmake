# The shell's dialogs and windows on the window layer, run on the offscreen platform.
vl_add_gtest(shell_dialog_tests LABEL gui CLIENT
    SOURCES ExecStatusDlgTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(shell_dialog_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")

# The start-up splash window: its own program, without the client's parts, since one case needs the
# pictures not yet installed.
vl_add_gtest(splash_tests LABEL gui
    SOURCES SplashWndTest.cpp ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    LIBS vlclientlib
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(splash_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
