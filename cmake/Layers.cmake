# zorbel_layer(<name> [FOLDERS <dir>...] [ON <layer>...] [USES <library>...])
#
# Makes the library zorbel_<name> from the sources in FOLDERS (default: the folder <name>). A layer
# sees the headers of its own folders and of the layers it stands ON, and no others: an include that
# points upwards does not compile. USES names outside libraries, which stay private to the layer.
function(zorbel_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;ON;USES")
    if(NOT layer_FOLDERS)
        set(layer_FOLDERS ${name})
    endif()

    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    set(sources)
    foreach(folder IN LISTS layer_FOLDERS)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    list(TRANSFORM layer_ON PREPEND zorbel_)
    add_library(zorbel_${name} STATIC ${sources})
    set_target_properties(zorbel_${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(zorbel_${name} PUBLIC ${include_root})
    target_link_libraries(zorbel_${name} PUBLIC ${layer_ON} PRIVATE ${layer_USES})
endfunction()

# zorbel_program(<name> <source>... ON <library>...): a program that needs the game's assets.
function(zorbel_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "ON")
    add_executable(${name} ${program_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${program_ON})
    add_dependencies(${name} zorbel_assets)
endfunction()
