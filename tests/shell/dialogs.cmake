# The shell's dialogs and windows on the window layer, run on the offscreen platform.
vl_add_gtest(shell_dialog_tests LABEL gui CLIENT
    SOURCES ExecStatusDlgTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# The start-up splash window: its own program, without the client's parts, since one case needs the
# pictures not yet installed.
vl_add_gtest(splash_tests LABEL gui
    SOURCES SplashWndTest.cpp
    LIBS vltest_gui vlclientlib
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
