# The same commit makes the same package, byte for byte, in any folder at any time, so that
# anyone can check that a package was built from the source it claims. No build path goes into
# what is compiled, and every time recorded in the package is the time of the last commit
# (SOURCE_DATE_EPOCH, as the reproducible-builds convention names it, where the caller sets it).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(TALLWICK_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE TALLWICK_SOURCE_DATE_EPOCH
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
endif()
if(NOT TALLWICK_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(STATUS "No commit time found: the package records the time it is made")
    set(TALLWICK_SOURCE_DATE_EPOCH "")
endif()

# Paths relative to the checkout, whichever folder it is in (and so is a build folder inside it,
# as the README builds).
if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
    add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
endif()
# A Windows program's header records when it was linked, unless told not to.
if(MINGW)
    add_link_options(-Wl,--no-insert-timestamp)
endif()

# cpack reads SOURCE_DATE_EPOCH for the times inside the package it writes.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "@TALLWICK_SOURCE_DATE_EPOCH@" STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} @TALLWICK_SOURCE_DATE_EPOCH@)
endif()
]] @ONLY)
