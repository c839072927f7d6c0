# How a program is linked for the browser (Qt for WebAssembly with Emscripten). Qt's own
# function links it, bringing in the platform plugin and writing the script that loads it into
# a page (dist/web/). Two Emscripten settings on top:
# - asyncify, which lets a modal box's exec() give the browser its event loop back in the
#   middle of a call and resume later, when the user has answered the box;
# - no code made from strings at run time (new Function, eval), so that the page's
#   Content-Security-Policy can forbid it.
function(tallwick_web_executable target)
    qt_add_executable(${target} ${ARGN})
    target_link_options(${target} PRIVATE -sASYNCIFY -sDYNAMIC_EXECUTION=0)
endfunction()
