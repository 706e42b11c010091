# Gathers the game's assets in <build>/share/zorbel, where the binaries in <build>/bin look for them.
# An installed game has the same shape.

set(ZORBEL_ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(ZORBEL_ASSETS ${PROJECT_BINARY_DIR}/share/zorbel)

# Copies the given files into one folder of the assets, as the target zorbel_<folder>.
function(zorbel_copy_assets folder)
    set(copies)
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME name)
        set(copy "${ZORBEL_ASSETS}/${folder}/${name}")
        add_custom_command(OUTPUT "${copy}" COMMAND ${CMAKE_COMMAND} -E copy "${file}" "${copy}"
                           DEPENDS "${file}" COMMENT "Copying ${folder}/${name}" VERBATIM)
        list(APPEND copies "${copy}")
    endforeach()
    add_custom_target(zorbel_${folder} DEPENDS ${copies})
    add_dependencies(zorbel_assets zorbel_${folder})
endfunction()

add_custom_target(zorbel_assets ALL)

# Sprites are sorted into folders for our sake; the game knows them by their file names alone.
file(GLOB_RECURSE sprites CONFIGURE_DEPENDS ${ZORBEL_ASSET_SOURCES}/sprites/*.svg)
zorbel_copy_assets(sprites ${sprites})

find_path(ZORBEL_FONT_DIR Quicksand-Medium.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/quicksand quicksand TTF REQUIRED)
zorbel_copy_assets(fonts ${ZORBEL_FONT_DIR}/Quicksand-Medium.ttf ${ZORBEL_FONT_DIR}/Quicksand-Bold.ttf)

install(DIRECTORY ${ZORBEL_ASSETS} DESTINATION share)
