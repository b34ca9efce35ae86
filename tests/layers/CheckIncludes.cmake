cmake_minimum_required(VERSION 3.25)
# Reads every source of the code folders and fails on an include that
# reaches from one subsystem folder into another, or that climbs out of its
# folder with "../". Run as: cmake -DROOT=<repository> -P CheckIncludes.cmake
set(subsystems guests summary budget catering seating ceremony suppliers online companion)
set(faults "")
file(GLOB_RECURSE sources RELATIVE ${ROOT}
     ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/data/*.h ${ROOT}/data/*.cpp
     ${ROOT}/framework/*.h ${ROOT}/framework/*.cpp ${ROOT}/textbox/*.h ${ROOT}/textbox/*.cpp
     ${ROOT}/shell/*.h ${ROOT}/shell/*.cpp ${ROOT}/plan/*.h ${ROOT}/plan/*.cpp ${ROOT}/app/*.h ${ROOT}/app/*.cpp
     ${ROOT}/guests/*.h ${ROOT}/guests/*.cpp ${ROOT}/summary/*.h ${ROOT}/summary/*.cpp
     ${ROOT}/budget/*.h ${ROOT}/budget/*.cpp ${ROOT}/catering/*.h ${ROOT}/catering/*.cpp
     ${ROOT}/seating/*.h ${ROOT}/seating/*.cpp ${ROOT}/ceremony/*.h ${ROOT}/ceremony/*.cpp
     ${ROOT}/suppliers/*.h ${ROOT}/suppliers/*.cpp ${ROOT}/online/*.h ${ROOT}/online/*.cpp
     ${ROOT}/companion/*.h ${ROOT}/companion/*.cpp ${ROOT}/resources/*.h ${ROOT}/resources/*.cpp
     ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp
     ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp)
foreach(source ${sources})
    string(REGEX MATCH "^[^/]+" folder ${source})
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" path "${line}")
        if(path MATCHES "(^|/)\\.\\./")
            string(APPEND faults "${source}: climbs out of its folder: ${path}\n")
        endif()
        string(REGEX MATCH "^[^/]+" target "${path}")
        if(folder IN_LIST subsystems AND target IN_LIST subsystems AND NOT folder STREQUAL target)
            string(APPEND faults "${source}: the ${folder} subsystem includes ${path}\n")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Includes across the layers:\n${faults}")
endif()
message(STATUS "every include keeps to its layer")
