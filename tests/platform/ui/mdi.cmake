# The application, document/view and MDI frame classes, as a small MDI application.
vl_add_gtest(ui_mdi_tests LABEL gui
    SOURCES MdiTest.cpp MdiTestResources.cpp
    LIBS vltest_gui vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen ${VL_FILL_FREED_MEMORY})
