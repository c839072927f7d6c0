# Debian packages, sourced by the scripts that install them.
# What building the program needs:
build_packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libfontconfig-dev)
# What a private desktop for tests and benchmarks needs (tests/with-desktop.sh). Named, dbus-x11
# is the session bus the accessibility bus asks for, which otherwise brings in systemd.
desktop_packages=(xvfb xauth openbox x11-utils xdotool dbus-daemon dbus-bin dbus-x11 at-spi2-core)
# What the tests need besides: formatting, validators, packaging and the history that dates a
# package, the screen reader and a Wayland compositor. (test.sh adds clang where it needs it.)
test_packages=(clang-format desktop-file-utils appstream dpkg-dev file lintian git libxcb1-dev
    xclip orca python3-pyatspi weston qt6-wayland imagemagick)
