# cobalt_sources(<variable> <folder>...): every source file beneath the folders.
function(cobalt_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# cobalt_layer(<target> <folder of src/>...): a library of those folders.
#
# src/ itself is on no include path. Each layer offers a folder of links to its own folders instead, so a file can
# include only the layers that its target links, and an include against the direction of dependency does not compile.
function(cobalt_layer target)
    set(include_root ${CMAKE_BINARY_DIR}/layers/${target})
    file(MAKE_DIRECTORY ${include_root})
    foreach(folder IN LISTS ARGN)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)
    endforeach()

    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/src/ OUTPUT_VARIABLE folders)
    cobalt_sources(sources ${folders})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${include_root})
    cobalt_precompile(${target})
endfunction()

# cobalt_precompile(<target> [<header>...]): precompiles the library headers that nearly every file needs.
function(cobalt_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
        <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
        <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> ${ARGN})
endfunction()
