set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# At -O3, g++ 12 reports a false -Wrestrict in `"a" + std::string(s)`.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# Line tables are enough for a stack trace, and cost little to compile.
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wsuggest-override -Wno-missing-field-initializers)
if(GLITZWAY_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(GLITZWAY_SANITIZE)
    # A null pointer's use is the address sanitizer's crash with its stack trace already, and x86-64 does not mind
    # alignment: the undefined-behaviour sanitizer's checks of both, one at nearly every use of memory, would make up
    # most of each program.
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=null,alignment
        -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    # Each sanitized program holds the whole game and much of it is the checks' own data: a program at a fixed address
    # needs no relocation for each pointer in that data, compressed line tables still give stack traces their files and
    # lines, and thin libraries only point at their objects.
    add_compile_options(-gz)
    add_link_options(-no-pie -Wl,--compress-debug-sections=zlib)
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The settings let checkouts in different folders share one cache, precompiled header included.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
endif()
