# Lays out the asset root beside bin/: links to what is read as written, and what is made from sources.
set(ASSET_SOURCES ${CMAKE_SOURCE_DIR}/assets)
set(ASSET_ROOT ${CMAKE_BINARY_DIR}/assets)

file(MAKE_DIRECTORY ${ASSET_ROOT})
foreach(folder data json maps rigs text)
  file(CREATE_LINK ${ASSET_SOURCES}/${folder} ${ASSET_ROOT}/${folder} SYMBOLIC)
endforeach()

find_file(MAIN_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(FALLBACK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
file(MAKE_DIRECTORY ${ASSET_ROOT}/fonts)
file(CREATE_LINK ${MAIN_FONT} ${ASSET_ROOT}/fonts/main.ttf SYMBOLIC)
file(CREATE_LINK ${FALLBACK_FONT} ${ASSET_ROOT}/fonts/fallback.ttc SYMBOLIC)

# Each sheet is rendered by itself, so that a change to one renders no other.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES}/art ${ASSET_SOURCES}/art/*.svg)
foreach(sheet ${sheets})
  set(source ${ASSET_SOURCES}/art/${sheet})
  set(rendering ${CMAKE_BINARY_DIR}/sheets/${sheet}.png)
  add_custom_command(OUTPUT ${rendering}
    COMMAND ${RSVG_CONVERT} --zoom 2 --output ${rendering} ${source}
    DEPENDS ${source}
    COMMENT "Rendering ${sheet}")
  list(APPEND sheets_with_renderings ${source} ${rendering})
endforeach()

add_custom_command(OUTPUT ${ASSET_ROOT}/atlas/index.json
  COMMAND pack_atlas ${ASSET_ROOT}/atlas ${sheets_with_renderings}
  DEPENDS pack_atlas ${sheets_with_renderings}
  COMMENT "Packing the atlases")

find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB recipes CONFIGURE_DEPENDS ${ASSET_SOURCES}/sound/*.json)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sounds.stamp
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/make_sounds.py ${ASSET_ROOT}/Sound
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/sounds.stamp
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_sounds.py ${recipes}
  COMMENT "Synthesising the sounds")

add_custom_target(assets ALL
  DEPENDS ${ASSET_ROOT}/atlas/index.json ${CMAKE_BINARY_DIR}/sounds.stamp)
