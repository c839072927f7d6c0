# Debian packages, sourced by the scripts that install them.
# What building the program needs, with Qt's translation tools and Qt's own words in every
# language (the program loads them):
build_packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libfontconfig-dev qt6-tools-dev
    qt6-l10n-tools qt6-translations-l10n)
# What a private desktop for tests and benchmarks needs (tests/with-desktop.sh). Named, dbus-x11
# is the session bus the accessibility bus asks for, which otherwise brings in systemd.
desktop_packages=(xvfb xauth openbox x11-utils xdotool dbus-daemon dbus-bin dbus-x11 at-spi2-core)
# What the tests need besides: formatting, validators, packaging and the history that dates a
# package, the screen reader and a Wayland compositor. (test.sh adds clang where it needs it.)
test_packages=(clang-format desktop-file-utils appstream dpkg-dev file lintian git libxcb1-dev
    xclip orca python3 python3-pyatspi weston qt6-wayland imagemagick)
# What the Windows release needs on Debian 13 (dist/windows/): the MinGW-w64 cross compiler,
# the host's Qt tools and what building Qt from its Debian source takes, the installer maker,
# the signing tool, Wine with its fonts to run the tests, Qt's translation tools and Qt's own
# words for the languages the release ships.
windows_packages=(g++-mingw-w64-x86-64-posix cmake ninja-build qt6-base-dev qt6-base-dev-tools
    libgl-dev dpkg-dev xz-utils git python3 nsis osslsigncode openssl wine wine64 fonts-wine
    xclip locales qt6-tools-dev qt6-l10n-tools qt6-translations-l10n x11-apps)
# What the browser's site needs on Debian 13 (dist/web/): Emscripten with Node.js, the host's
# Qt tools and what building Qt from its Debian source takes, brotli for the compressed copies,
# and Chromium with npm for the check in a real browser.
web_packages=(emscripten nodejs npm cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev
    dpkg-dev xz-utils git python3 brotli chromium firefox-esr fonts-dejavu-core)
# What checking the site in WebKit needs besides (tests/page/check-webkit.mjs): a private
# desktop, WebKitGTK's driver, and the locales to make a German one.
webkit_packages=("${desktop_packages[@]}" webkit2gtk-driver locales)
# What hearing the site with a screen reader needs (tests/page/screen-reader.sh): a private
# desktop, Orca, the browsers, and Node.js to serve it.
page_reader_packages=("${desktop_packages[@]}" orca python3-pyatspi chromium firefox-esr nodejs)
