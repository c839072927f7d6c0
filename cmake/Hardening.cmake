# The protections that Debian builds its own packages with, following the OpenSSF compiler
# hardening guide for GCC and Clang: on every build that users run (the sanitizer and fuzzing
# builds bring their own instrumentation instead). Each flag is tried first, so that a compiler
# or linker without it still builds the program, only without that protection.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
    return()
endif()

function(tallwick_add_supported_compile_options)
    foreach(flag IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "HAVE_CXX${flag}" var)
        check_cxx_compiler_flag(${flag} ${var})
        if(${var})
            add_compile_options(${flag})
        endif()
    endforeach()
endfunction()

function(tallwick_add_supported_link_options)
    foreach(flag IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "HAVE_LD${flag}" var)
        check_linker_flag(CXX ${flag} ${var})
        if(${var})
            add_link_options(${flag})
        endif()
    endforeach()
endfunction()

# The guide's warnings, on every build: the test command builds with -Werror.
tallwick_add_supported_compile_options(-Wformat=2 -Wconversion -Wimplicit-fallthrough)

set(TALLWICK_HARDENED OFF)
# WebAssembly has protections of its own (no executable memory, calls checked by type, a stack
# apart from memory); the flags below are for ELF and PE programs, and Emscripten ignores them.
if(TALLWICK_SANITIZE OR TALLWICK_FUZZ OR EMSCRIPTEN)
    return()
endif()
set(TALLWICK_HARDENED ON)

# Checked buffer sizes in glibc's string and memory functions need the optimiser's knowledge
# of object sizes, so they come with the optimised configurations only; the distribution's
# compiler may predefine another level, hence the -U first.
set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
# Bounds checks in the standard library's containers; cheap enough to keep in a release.
add_compile_definitions(_GLIBCXX_ASSERTIONS)

tallwick_add_supported_compile_options(-fstack-protector-strong -fstack-clash-protection
    -fstrict-flex-arrays=3)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    tallwick_add_supported_compile_options(-fcf-protection=full)
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)

if(MINGW)
    # MinGW's stack protector and checked string functions live in GCC's libssp, which the
    # linker brings in only when told.
    add_link_options(-fstack-protector-strong)
    # Windows reads these from the program's header: a randomised place in 64-bit address
    # space, and no running of data. Newer linkers set them unasked.
    tallwick_add_supported_link_options(-Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
elseif(NOT APPLE)
    tallwick_add_supported_link_options(-Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack
        -Wl,--as-needed)
endif()
