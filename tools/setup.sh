#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Quelt needs.
# Idempotent: does nothing when all packages are already installed.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libx11-dev
  # Qt's own texts in Swedish (file and colour dialogs, standard buttons)
  qt6-translations-l10n
  zlib1g-dev libjpeg-dev libhpdf-dev fontconfig libfontconfig-dev libfreexl-dev
  # the SVG drawings of quelt-cli svg
  qt6-svg-dev
  # the typed spreadsheet export (.xlsx)
  libxlsxwriter-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth
  # the tests' checks of written PDF and DXF files
  qpdf poppler-utils python3-ezdxf
  # ezdxf's drawing add-on, which renders the DXF pages to compare them with the PDF pages
  python3-matplotlib
  # the spreadsheet export's check that a spreadsheet program reads its cells
  libreoffice-calc-nogui
  # the fuzz targets' smoke run
  clang libclang-rt-14-dev
  # the second test pass under a German desktop locale
  locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -q
  $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The German locale of the second test pass: numbers shown with a decimal comma, where digit
# groups and English assumptions would show.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo_cmd tee -a /etc/locale.gen >/dev/null
  $sudo_cmd locale-gen >/dev/null
fi
