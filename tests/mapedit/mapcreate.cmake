# The Create a Map wizard's summary, radio buttons and list placement (unit).
vl_add_gtest(mapcreate_tests LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapCreateUnitTest.cpp LIBS vlmapedit)

# The wizard and the map name dialogs on a stored system, offscreen: SQLite (db) and PostgreSQL (pg), with and
# without qualifier.
if(TARGET vlschema_lib)
    set(VL_MAP_CREATE_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapCreateWizardTest.cpp)
    vl_add_gtest(map_create_db_tests LABEL db CLIENT SOURCES ${VL_MAP_CREATE_SOURCES}
        LIBS vltest_gui vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ALSO_PG)

    # Creating a map in the running program, on the embedded default.
    vl_add_gtest(map_create_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapCreateAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_map vltest_partner
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
