# Dialog and page mnemonics typed as a keyboard types them, in a small MDI application (offscreen).
vl_add_gtest(ui_mnemonic_tests LABEL gui
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DialogMnemonicsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MdiTestResources.cpp
    LIBS vltest_gui vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
