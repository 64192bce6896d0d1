# The Create a Map wizard's summary, radio buttons and list placement (unit).
vl_add_gtest(mapcreate_tests LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapCreateUnitTest.cpp LIBS vlmapedit)

# The wizard and the map name dialogs on a stored system, offscreen: SQLite (db) and PostgreSQL (pg), with and
# without qualifier.
if(TARGET vlschema_lib)
    set(VL_MAP_CREATE_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapCreateWizardTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/objmgr/ObManagerFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp)
    vl_add_gtest(map_create_db_tests LABEL db CLIENT SOURCES ${VL_MAP_CREATE_SOURCES}
        LIBS vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    vl_add_gtest(map_create_pg_tests LABEL pg CLIENT SOURCES ${VL_MAP_CREATE_SOURCES}
        LIBS vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(map_create_pg_tests PRIVATE VL_DBLINK_POSTGRES=1)
    foreach(target map_create_db_tests map_create_pg_tests)
        target_compile_definitions(${target} PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
    endforeach()

    # Creating a map in the running program, on the embedded default.
    vl_add_gtest(map_create_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapCreateAppTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/dataformat/DataFormatAppSupport.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        LIBS vlschema_lib vltest_map vltest_partner
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
    target_compile_definitions(map_create_app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()
