#!/usr/bin/env bash
# Installs everything Brindlecap needs to build, run and test, from Debian's packages.
# Idempotent and quiet when all is present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev libxlsxwriter-dev
  qt6-tools-dev qt6-tools-dev-tools libqt6help6
  libgtest-dev libbenchmark-dev
  libxxhash-dev  # the file stamps' hash, compiled in from its header
  xvfb xauth fonts-dejavu-core poppler-utils locales
  # Two more font packages common on desktops: the report font must stay monospaced with them.
  fonts-noto-mono fonts-liberation
  libxcb-xtest0-dev libxcb-damage0-dev
  clang
  unzip
  xdg-utils shared-mime-info desktop-file-utils libglib2.0-bin dpkg-dev file
  appstream  # the package test validates the metainfo with appstreamcli
  strace  # the save tests inject failing system calls with it
  bindfs fuse3  # and save through a real FUSE mount of their own folder
  # ...and through shares without hard links: an rclone mount, and sshfs to an SSH server of the
  # test's own on 127.0.0.1 (the package may start the system's SSH service too: the tests do not use it)
  rclone sshfs openssh-server openssh-client
  python3-pyatspi at-spi2-core dbus  # a test hears the running program over the accessibility bus
)

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A locale with a decimal comma, so the tests can show that numbers never take it.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || true
fi
