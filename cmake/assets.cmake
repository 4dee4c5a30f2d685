# Lays out the asset root beside bin/: links to what is read as written, and what is made from sources.
set(ASSET_SOURCES ${CMAKE_SOURCE_DIR}/assets)
set(ASSET_ROOT ${CMAKE_BINARY_DIR}/assets)

file(MAKE_DIRECTORY ${ASSET_ROOT})
foreach(folder data json maps rigs text)
  file(CREATE_LINK ${ASSET_SOURCES}/${folder} ${ASSET_ROOT}/${folder} SYMBOLIC)
endforeach()

add_custom_target(assets ALL)
