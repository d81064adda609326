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
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports overlaps and overflows inside std::string that are not there.
  add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
  add_compile_options(-fpch-preprocess)
else()
  # Clang counts a capture that only one branch of an `if constexpr` reads as unused.
  add_compile_options(-Wno-unused-lambda-capture)
endif()
add_link_options(-fuse-ld=mold)

if(LANEFALL_SANITIZE)
  add_compile_options(-fsanitize=${LANEFALL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${LANEFALL_SANITIZE} "LINKER:--export-dynamic-symbol=__*san_default_*")
  set(LANEFALL_SANITIZER_HOOKS ${CMAKE_CURRENT_LIST_DIR}/sanitizer_hooks.cpp)
endif()

# The fuzz targets of tests/fuzz, which libFuzzer drives; only clang has it. Every library is built to report
# which of its branches an input reaches.
option(LANEFALL_FUZZ "Build the fuzz targets (with clang)" OFF)
if(LANEFALL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: configure with CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
