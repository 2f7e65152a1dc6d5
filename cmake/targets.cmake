# What every target shares: the include root, the three libraries that any file may use, and one precompiled header.
# It holds no header of ours, so editing the game never rebuilds it.
add_library(glitzway_common INTERFACE)
target_include_directories(glitzway_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(glitzway_common INTERFACE
    GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED JSON_USE_IMPLICIT_CONVERSIONS=0 _REENTRANT)
target_link_libraries(glitzway_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)

set(GLITZWAY_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# A target whose only job is to precompile the given headers for others to reuse.
function(glitzway_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE glitzway_common)
    target_precompile_headers(${name} PRIVATE ${GLITZWAY_COMMON_HEADERS} ${ARGN})
endfunction()
glitzway_precompile(glitzway_headers)

# A static library of every source under a folder but its main.cpp.
function(glitzway_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC glitzway_common)
    target_precompile_headers(${name} REUSE_FROM glitzway_headers)
endfunction()

function(glitzway_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE glitzway_common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM glitzway_headers)
endfunction()
