#!/usr/bin/env bash
# Installs what Quillaby needs on Debian 12, skipping the package manager when everything is
# already there. Runs as root or through sudo.
#
#   scripts/install-deps.sh play   what building and playing the game needs
#   scripts/install-deps.sh        that, and the test, fuzzing, benchmark and screenshot tools
#   add --list to print the packages instead of installing them
#   add --packaging for what building the Debian package adds (scripts/package.sh)
set -euo pipefail

play_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev
  qt6-qpa-plugins   # the desktop's window system for Qt; only recommended by Qt's libraries
  qt6-l10n-tools qt6-tools-dev   # lupdate and lrelease, and CMake's qt_add_translations
  qt6-translations-l10n          # Qt's own catalogues for the standard dialogs' buttons
  libsdl2-dev                    # gamepads, through SDL's game-controller API (no SDL window)
)
develop_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth
  openbox xdotool x11-utils imagemagick   # driving and photographing the real window under Xvfb
  weston qt6-wayland                      # the window on a headless Wayland compositor
  qt6ct                                   # a dark theme and a larger font for the window
  desktop-file-utils appstream
  locales-all   # the German and French locales the translation tests start the window in
)
packaging_packages=(dpkg-dev file lintian)

case "${1:-}" in
  play) packages=("${play_packages[@]}") ;;
  --packaging) packages=("${packaging_packages[@]}") ;;
  *) packages=("${play_packages[@]}" "${develop_packages[@]}") ;;
esac
if [ "${!#:-}" = --list ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
