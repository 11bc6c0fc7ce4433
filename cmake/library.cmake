# plexara_library(<name> <folder> [<library>...])
#
# Makes the static library plexara_<name> of every source file in <folder>. It sees only the libraries that
# it names, so a call into a higher layer fails to link.
function(plexara_library name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(plexara_${name} STATIC ${sources})
    target_include_directories(plexara_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(plexara_${name} PUBLIC ${ARGN})
endfunction()
