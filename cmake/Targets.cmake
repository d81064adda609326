# The standard headers that nearly every file reads.
set(LANEFALL_PRECOMPILED
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set>
  <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/vec2.hpp> <glm/vec4.hpp>)

# A library of every source under `folder` but its main.cpp. Components register themselves with the template
# loader from their own files, so a library is always linked whole.
function(lanefall_library name folder)
  cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${name} INTERFACE ${arg_LINKS})
  if(sources)
    add_library(lanefall_${name} STATIC ${sources})
    target_include_directories(lanefall_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(lanefall_${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(lanefall_${name} PRIVATE ${LANEFALL_PRECOMPILED})
    target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,lanefall_${name}>)
  endif()
endfunction()

function(lanefall_floor name)
  lanefall_library(${name} src/${name} ${ARGN})
endfunction()

add_custom_target(programs)

function(lanefall_program name folder library)
  file(GLOB main CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
  if(main)
    add_executable(${name} ${main} ${LANEFALL_SANITIZER_HOOKS})
    target_link_libraries(${name} PRIVATE ${library})
    add_dependencies(programs ${name})
  endif()
endfunction()
