# The third-party libraries. All come from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)

find_package(SDL2 REQUIRED)
find_package(Freetype REQUIRED)
pkg_check_modules(HarfBuzz REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)

# Recast ships neither a CMake package nor a pkg-config file.
add_library(recast INTERFACE)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(part Recast Detour)
    find_library(${part}_LIBRARY ${part} REQUIRED)
    target_link_libraries(recast INTERFACE ${${part}_LIBRARY})
endforeach()

pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Theora REQUIRED IMPORTED_TARGET theoradec ogg)
find_package(CURL 7.87 REQUIRED)

find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
