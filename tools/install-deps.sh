#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when all are present.
set -euo pipefail
PACKAGES=(
    g++ cmake ninja-build pkg-config python3
    qt6-base-dev libgl-dev
    # Qt's German texts for its own dialogs (print, file, colour).
    qt6-translations-l10n
    zlib1g-dev libpng-dev libjpeg62-turbo-dev libarchive-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    p7zip-full ccache lld
    fonts-dejavu-core fonts-liberation2
    locales
    libzbar-dev zbar-tools poppler-utils
    # The RTF message logs are read back in the tests.
    unrtf
    python3-fonttools python3-pyclipper fontconfig fonts-dejavu-extra
    # A real X display with a window manager for the window-placement tests and the screenshots of
    # tools/fenster-unter-openbox.sh; xdotool types into the updater program in its test.
    xvfb openbox x11-utils xdotool
    # pdflatex with KOMA-Script, hyperref and babel ngerman for the compile test of the written LaTeX reports.
    texlive-latex-base texlive-latex-recommended texlive-lang-german
)
# One query for all packages (one dpkg-query per package took seconds on a loaded machine).
# dpkg-query exits with 1 when a package is unknown to it, which is what a new machine answers.
installed=" $( { dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true; } |
    awk '$NF == "installed" && $(NF-1) == "ok" { sub(":.*", "", $1); printf "%s ", $1 }')"
missing=()
for p in "${PACKAGES[@]}"; do
    case "$installed" in
        *" $p "*) ;;
        *) missing+=("$p") ;;
    esac
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# A German locale, so that tests can check behaviour does not depend on the locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    if [ -f /etc/locale.gen ]; then
        $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
        grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
        $SUDO locale-gen >/dev/null
    fi
fi
