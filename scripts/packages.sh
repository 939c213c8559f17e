# The Debian packages the project needs, sourced by the other scripts.
# To build and run the clock, and to make its Debian package (dpkg-shlibdeps, file):
HORVEL_RUN_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-image-formats-plugins libqt6svg6
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libx11-dev libx11-xcb-dev libxcb1-dev libxcb-keysyms1-dev libxcb-shape0-dev
  libsdl2-mixer-dev freepats
  libsimpleini-dev
  fonts-liberation
  xvfb xauth x11-utils x11-xserver-utils imagemagick
  dpkg-dev file
)
# In addition, to run every test:
HORVEL_TEST_PACKAGES=(
  openbox xdotool trayer faketime
  weston xwayland
  dbus-daemon
  chrony xinetd ntpsec-ntpdate xclip
  busybox
  clang-14 libclang-rt-14-dev
)
# In addition, for the measurements in benchmarks/ (peers to compare with, and the tools):
HORVEL_BENCH_PACKAGES=(
  libbenchmark-dev osdclock x11-apps valgrind iproute2 util-linux python3
)
