# Compiler checks, flags, the compiler cache and precompiled headers.

# g++ 12 frees temporaries inside co_await twice, and clang 14 crashes on coroutines.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Velmora needs clang 19 or later. Run ./run.sh, or configure with: cmake --preset release")
endif()

option(VELMORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VELMORA_FUZZ "With the sanitizers, also instrument the code to guide the fuzzers" OFF)

# Prices depend on where single precision rounds, so the compiler may not fuse operations.
set(VELMORA_FLAGS -std=c++20 -ffp-contract=off -gline-tables-only -gdwarf-4)
if(VELMORA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    if(VELMORA_FUZZ)
        list(APPEND sanitizers -fsanitize=fuzzer-no-link)
    endif()
    list(APPEND VELMORA_FLAGS -O1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${sanitizers})
    add_link_options(${sanitizers})
else()
    list(APPEND VELMORA_FLAGS -O2)
endif()
add_compile_options(${VELMORA_FLAGS} -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold -rdynamic)

# Relative paths and a checksum beside each precompiled header let all checkouts on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# velmora_precompile(NAME [flags...]) makes a library NAME whose users are compiled with cmake/Precompiled.h.
function(velmora_precompile name)
    set(header ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    file(SHA1 ${header} checksum)
    file(CONFIGURE OUTPUT ${name}.pch.sum CONTENT "${checksum} ${VELMORA_FLAGS} ${ARGN}")
    add_custom_command(OUTPUT ${name}.pch DEPENDS ${header} DEPFILE ${name}.pch.d COMMENT "Precompiling headers"
        COMMAND ${CMAKE_CXX_COMPILER} ${VELMORA_FLAGS} ${ARGN} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
                -MD -MF ${name}.pch.d -x c++-header ${header} -o ${name}.pch)
    add_custom_target(${name}_file DEPENDS ${name}.pch)
    add_library(${name} INTERFACE)
    add_dependencies(${name} ${name}_file)
    target_compile_options(${name} INTERFACE ${ARGN} "SHELL:-include-pch ${name}.pch")
endfunction()
