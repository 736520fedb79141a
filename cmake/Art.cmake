# Turns the SVG files of content/ into the atlas. The packer runs with every build and finds out itself what changed.

add_executable(atlas_packer tools/atlas_packer/main.cpp)
target_link_libraries(atlas_packer PRIVATE engine)

add_custom_target(atlas ALL
    COMMAND atlas_packer ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/atlas
    COMMENT "Packing the atlas")
