option(ZUMMERBY_BATCHED "Compile the files of each folder as one unit" ON)

# Adds every source file below the given folders, except a main.cpp, to a target.
#
# The project has many small files, and most of the time each takes goes into the standard headers, so
# the files of one folder are compiled together. File-local names must differ within a folder.
function(target_source_folders target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${target} PRIVATE ${sources})
        foreach(source IN LISTS sources)
            cmake_path(GET source PARENT_PATH group)
            cmake_path(RELATIVE_PATH group BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
            string(MAKE_C_IDENTIFIER ${group} group)
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
        endforeach()
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${ZUMMERBY_BATCHED} UNITY_BUILD_MODE GROUP)
endfunction()
