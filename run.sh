#!/usr/bin/env bash
# Builds Plexara, installs it into app/ and starts it there. The options are the program's own.
set -euo pipefail

# The program runs in app/, so a relative -l path has to be resolved before leaving the user's directory.
options=()
previous=
for option in "$@"; do
    [[ $previous != -l ]] || option=$(realpath --canonicalize-missing --no-symlinks -- "$option")
    options+=("$option")
    previous=$option
done
(($# <= 3)) || echo "The launcher passes on three arguments; ignoring: ${*:4}" >&2

if [[ -z ${DISPLAY:-} && ($# == 0 || $1 == -[lpf]) ]]; then
    cat >&2 <<'END'
Plexara needs an X display, and DISPLAY is not set.
To try it without a screen, install xvfb, xdotool and imagemagick, and:
    Xvfb :9 -screen 0 1280x1024x24 &
    DISPLAY=:9 ./run.sh &
    DISPLAY=:9 import -window root plexara.png    # a screenshot; xdotool sends keys and clicks
END
    exit 1
fi

cd "$(dirname "$0")"
source scripts/common.sh
{
    require_packages "${BUILD_PACKAGES[@]}"
    configure build/app -DBUILD_TESTING=OFF
    build build/app
    cmake --install build/app --prefix "$PWD/app"
} >&2

cd app
exec ./plexara "${options[@]}"
