# Qt's CMake files for WebAssembly find Emscripten only through EMSDK, the folder of the
# upstream SDK's own installer, which Debian does not have. Debian's Emscripten is made to look
# like one: a folder holding the SDK's .emscripten file and upstream/emscripten, a link to
# Debian's. Sourced; sets and exports EMSDK.
# Usage: source dist/web/emsdk.sh FOLDER
EMSDK=$1
mkdir -p "$EMSDK/upstream"
ln -sfn /usr/share/emscripten "$EMSDK/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
export EMSDK
