set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_COMPILER_LAUNCHER ccache)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(LANEFALL_OPTIMIZE "-O2" CACHE STRING "Optimisation and debug flags")
set(LANEFALL_SANITIZE "" CACHE STRING "Sanitizers to build with, as address,undefined or thread")
set(LANEFALL_BAKED "${CMAKE_BINARY_DIR}" CACHE PATH "The folder that holds the baked package/ and server/")

# Designated initialisers leave out the fields that keep their defaults, hence the one warning turned off.
add_compile_options(${LANEFALL_OPTIMIZE} -Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 reports overlaps and overflows inside std::string that are not there.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
add_compile_options(-fpch-preprocess)
add_link_options(-fuse-ld=mold)

if(LANEFALL_SANITIZE)
  add_compile_options(-fsanitize=${LANEFALL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${LANEFALL_SANITIZE} "LINKER:--export-dynamic-symbol=__*san_default_*")
  set(LANEFALL_SANITIZER_HOOKS ${CMAKE_CURRENT_LIST_DIR}/sanitizer_hooks.cpp)
endif()
