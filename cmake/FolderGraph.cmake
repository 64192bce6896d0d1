# vl_check_folder_graph(<folders>): stops the configure step when the client's folders depend on one another
# in a circle. VL_FOLDER_USES_<folder> lists the folders that <folder> links. A folder library that reaches
# itself through the folders it links could only be built by linking those libraries as one group, which
# is what the layers exist to rule out.
function(vl_check_folder_graph folders)
    set(left ${folders})
    while(left)
        # A folder can be placed once none of the folders it uses is left; the rest wait for another round.
        set(waiting "")
        foreach(folder IN LISTS left)
            foreach(used IN LISTS VL_FOLDER_USES_${folder})
                if(NOT used STREQUAL folder AND used IN_LIST left)
                    list(APPEND waiting ${folder})
                    break()
                endif()
            endforeach()
        endforeach()
        list(LENGTH left leftCount)
        list(LENGTH waiting waitingCount)
        if(waitingCount EQUAL leftCount)
            list(JOIN waiting " " names)
            message(FATAL_ERROR "The client's folders depend on one another in a circle, among: ${names}")
        endif()
        set(left ${waiting})
    endwhile()
endfunction()
