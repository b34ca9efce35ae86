# How the code folders become libraries.
#
# Headers are included as "folder/File.h", the path from the repository's
# top. There is no global include folder: each target gets an include root
# of its own in the build tree, holding a link named after its folder, and
# passes it on to whatever links it. A target therefore sees the headers of
# the libraries it links and of no other; including a header of a library
# it does not link fails to compile.
#
# A folder's CMakeLists.txt either calls orvanta_library(), or makes its
# targets with plain add_library/add_executable: after add_subdirectory the
# top CMakeLists.txt gives every target of the folder (and of its
# subfolders) the folder's include root and the precompiled Qt header.

set(ORVANTA_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include)
option(ORVANTA_PCH "Precompile the Qt string header per library" ON)

# orvanta_include_root(target folder): the headers under folder (a path from
# the repository's top, e.g. "platform/text" or "guests"; or one header) are
# included by the target, and by whatever links it, as "folder/File.h".
function(orvanta_include_root target folder)
    get_target_property(done ${target} ORVANTA_INCLUDE_FOLDERS)
    if(done AND folder IN_LIST done)
        return()
    endif()
    set(root ${ORVANTA_INCLUDE_ROOTS}/${target})
    set(link ${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    elseif(type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
    set_property(TARGET ${target} APPEND PROPERTY ORVANTA_INCLUDE_FOLDERS ${folder})
endfunction()

# Whether a target links Qt, itself or through the libraries it links.
function(orvanta_links_qt target result)
    set(${result} FALSE PARENT_SCOPE)
    set(seen "")
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        if(current MATCHES "^Qt6::")
            set(${result} TRUE PARENT_SCOPE)
            return()
        endif()
        get_target_property(imported ${current} IMPORTED)
        if(imported)
            continue()
        endif()
        get_target_property(type ${current} TYPE)
        set(links "")
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(links ${current} LINK_LIBRARIES)
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        foreach(link IN LISTS links interface)
            if(link AND NOT link MATCHES "NOTFOUND$" AND NOT link MATCHES "^\\$<")
                list(APPEND pending ${link})
            endif()
        endforeach()
    endwhile()
endfunction()

# orvanta_precompile(target [headers...]): nearly every source includes
# <QString> through CString.h, some 100k lines of headers; each library
# parses them once. More headers may be named (the tests add GoogleTest).
function(orvanta_precompile target)
    if(NOT ORVANTA_PCH)
        return()
    endif()
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    get_target_property(pch ${target} PRECOMPILE_HEADERS)
    if(count LESS 2 OR pch)
        return() # one source gains nothing
    endif()
    orvanta_links_qt(${target} qt)
    if(qt)
        target_precompile_headers(${target} PRIVATE <QString> ${ARGN})
    endif()
endfunction()

# orvanta_library(name [LINKS libraries...]): a static library of the
# folder's *.cpp, its headers included as "folder/File.h".
function(orvanta_library name)
    cmake_parse_arguments(L "" "" "LINKS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${name} STATIC ${sources})
    if(L_LINKS)
        target_link_libraries(${name} PUBLIC ${L_LINKS})
    endif()
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    orvanta_include_root(${name} ${folder})
endfunction()

# Gives every target made in a folder and its subfolders the include root
# of its own folder and the precompiled header; called by the top
# CMakeLists.txt after add_subdirectory.
function(orvanta_finish_folder dir)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${dir})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        get_target_property(roots ${target} ORVANTA_INCLUDE_FOLDERS)
        if(NOT roots AND type MATCHES "LIBRARY$|^EXECUTABLE$")
            orvanta_include_root(${target} ${folder}) # a target given its roots keeps them
        endif()
        if(type MATCHES "LIBRARY$|^EXECUTABLE$")
            orvanta_precompile(${target})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        orvanta_finish_folder(${sub})
    endforeach()
endfunction()
