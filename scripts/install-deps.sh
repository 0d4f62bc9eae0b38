#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the windows need, when missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-serialport-dev qt6-translations-l10n
  libgtest-dev
  # The group tool's production log: SQLite through Qt SQL.
  libqt6sql6-sqlite
  xvfb xauth fonts-wqy-microhei poppler-utils locales
  # Looking at the windows under Xvfb: a window manager, a screen grab and its conversion to PNG,
  # and keys and clicks from the command line.
  openbox x11-apps netpbm xdotool
  # The print listing's Latin fonts, DejaVu Sans Condensed and DejaVu Sans (the Chinese one is
  # WenQuanYi Micro Hei above): TrueType, which Qt embeds in PDF files. poppler-utils above
  # reads the listings back.
  fonts-dejavu-core fonts-dejavu-extra
  # The Debian package and the checks of what it installs: its dependencies from the
  # programs' libraries, the desktop entries and the AppStream metainfo.
  dpkg-dev file desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

has_locale() { locale -a 2>/dev/null | grep -qi "^$1\.utf-\?8\$"; }

# The number tests run once under a locale that writes "," as decimal separator.
if ! has_locale de_DE; then
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: no German locale; one number test will be skipped"
fi
# The Chinese interface is the one of a Chinese locale (LANG=zh_CN.UTF-8 ./run.sh).
if ! has_locale zh_CN; then
  "${sudo_cmd[@]}" localedef -i zh_CN -f UTF-8 zh_CN.UTF-8 || echo "note: no Chinese locale; LANG=zh_CN.UTF-8 will not be a UTF-8 locale"
fi
