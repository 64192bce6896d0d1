# The client's folders as layered libraries (the order is in ClientLayers.txt).
#
# VL_CLIENT_FOLDERS: every folder of the table, bottom first.
# VL_LAYER_BELOW_<folder>: the folders <folder> stands on (lower lines and its "uses" line).
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/ClientLayers.txt vl_layer_lines)
set(VL_CLIENT_FOLDERS "")
set(vl_lower "")
set(vl_uses_lines "")
foreach(line IN LISTS vl_layer_lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
        continue()
    elseif(line MATCHES " uses ")
        list(APPEND vl_uses_lines "${line}")
    else()
        separate_arguments(level UNIX_COMMAND "${line}")
        foreach(folder IN LISTS level)
            set(VL_LAYER_BELOW_${folder} ${vl_lower})
        endforeach()
        list(APPEND vl_lower ${level})
        list(APPEND VL_CLIENT_FOLDERS ${level})
    endif()
endforeach()
foreach(line IN LISTS vl_uses_lines)
    separate_arguments(words UNIX_COMMAND "${line}")
    list(POP_FRONT words user)
    list(POP_FRONT words)
    list(APPEND VL_LAYER_BELOW_${user} ${words})
endforeach()

# The platform layer's libraries; a new platform library is added here.
set(VL_PLATFORM_LIBRARIES vlbase vlxml vlodbc vlui vlgrid)

# vl_client_library(): the sources of the calling folder and its subfolders as the static library
# vl<folder>. Adding a folder to the client takes a CMakeLists.txt with this one call.
function(vl_client_library)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    if(NOT folder IN_LIST VL_CLIENT_FOLDERS)
        message(FATAL_ERROR "${folder}/ has no place in cmake/ClientLayers.txt")
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(vl${folder} STATIC ${sources})
    target_include_directories(vl${folder} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# Once every folder is added: each folder's library links the libraries of the folders below it, and
# vlclientlib links them all for the programs and tests.
function(vl_link_client_layers)
    set(members "")
    foreach(folder IN LISTS VL_CLIENT_FOLDERS)
        if(NOT TARGET vl${folder})
            continue()
        endif()
        foreach(lower IN LISTS VL_LAYER_BELOW_${folder})
            if(lower STREQUAL "platform")
                foreach(library IN LISTS VL_PLATFORM_LIBRARIES)
                    if(TARGET ${library})
                        target_link_libraries(vl${folder} PUBLIC ${library})
                    endif()
                endforeach()
            elseif(TARGET vl${lower})
                target_link_libraries(vl${folder} PUBLIC vl${lower})
            endif()
        endforeach()
        list(APPEND members vl${folder})
    endforeach()
    # Some lower folders still call up into higher ones (tests/layers/UpwardIncludes.txt lists where), so
    # the libraries link as one group that the linker searches until nothing is left unresolved. Once that
    # list is empty, the group goes and the programs link vlshell, which brings the rest in order.
    if(members)
        list(JOIN members "," members)
        target_link_libraries(vlclientlib INTERFACE "$<LINK_GROUP:RESCAN,${members}>")
    endif()
endfunction()
