# System profiles: their registry rows against their tables (unit).
vl_add_gtest(profile_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/SystemProfileRegistryTest.cpp)

# Their export choices, answered through the dialog seam (offscreen).
vl_add_gtest(profile_export_tests LABEL gui CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/SystemProfileExportTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp)
target_compile_definitions(profile_export_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")

# Their objects on SQLite (db) and on the PostgreSQL test server (pg): one source built twice.
if(TARGET vlschema_lib)
    set(VL_PROFILE_DB_SOURCES
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PartnerDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SystemProfileObjectsTest.cpp)
    vl_add_gtest(profile_db_tests LABEL db CLIENT SOURCES ${VL_PROFILE_DB_SOURCES}
        LIBS vlschema_lib vltest_partner PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    vl_add_gtest(profile_pg_tests LABEL pg CLIENT SOURCES ${VL_PROFILE_DB_SOURCES}
        LIBS vlschema_lib vltest_partner PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(profile_pg_tests PRIVATE VL_DBLINK_POSTGRES=1)
endif()

# Their General pages in editors on a stored system (SQLite), shown on the offscreen platform.
if(TARGET vlschema_lib)
    vl_add_gtest(profile_pages_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/SystemProfilePagesTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
                ${CMAKE_SOURCE_DIR}/tests/objmgr/ObManagerFixture.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
        LIBS vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(profile_pages_db_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()

# The pages in the running program, as build/vlclient runs them.
if(TARGET vlschema_lib)
    vl_add_gtest(profile_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/SystemProfilesAppTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        LIBS vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
    target_compile_definitions(profile_app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()

# The envelope profiles' General and segment pages in editors on a stored system (SQLite), offscreen.
if(TARGET vlschema_lib)
    vl_add_gtest(envelope_pages_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/EnvelopePagesTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
                ${CMAKE_SOURCE_DIR}/tests/objmgr/ObManagerFixture.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
        LIBS vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(envelope_pages_db_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()
