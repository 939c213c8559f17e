# The Debian packages the project needs, sourced by the other scripts.
# To build and run the clock:
HORVEL_RUN_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-liberation
  xvfb xauth x11-utils x11-xserver-utils imagemagick
)
# In addition, to run every test:
HORVEL_TEST_PACKAGES=(
  openbox xdotool
)
