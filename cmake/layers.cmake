find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# What every layer may use. It also owns the one precompiled header.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common.cpp CONTENT "")
add_library(plombix_common STATIC ${PROJECT_BINARY_DIR}/common.cpp)
target_include_directories(plombix_common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(plombix_common PUBLIC GLM_FORCE_CTOR_INIT)
target_link_libraries(plombix_common PUBLIC fmt::fmt glm::glm Threads::Threads)
target_precompile_headers(plombix_common PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <span>
    <stdexcept> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target every source file in FOLDERS and links it to what it USES.
function(plombix_sources target)
    cmake_parse_arguments(arg "NO_PCH" "" "FOLDERS;USES;PRIVATE" ${ARGN})
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main.cpp$")
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/common.cpp)
    target_link_libraries(${target} PUBLIC plombix_common ${arg_USES} PRIVATE ${arg_PRIVATE})
    if(NOT arg_NO_PCH)
        target_precompile_headers(${target} REUSE_FROM plombix_common)
    endif()
endfunction()

function(plombix_layer name)
    add_library(plombix_${name} STATIC)
    plombix_sources(plombix_${name} ${ARGN})
endfunction()

# A backend keeps its libraries' headers to itself. PACKAGES are pkg-config names.
function(plombix_backend name)
    cmake_parse_arguments(arg "" "" "PACKAGES;LIBRARIES" ${ARGN})
    if(arg_PACKAGES)
        pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${arg_PACKAGES})
        list(APPEND arg_LIBRARIES PkgConfig::${name})
    endif()
    plombix_layer(${name} NO_PCH FOLDERS . USES plombix_platform PRIVATE ${arg_LIBRARIES})
    target_link_libraries(plombix_backends INTERFACE plombix_${name})
endfunction()
