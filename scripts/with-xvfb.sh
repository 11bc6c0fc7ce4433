#!/usr/bin/env bash
# Runs a command on a private X server with Mesa's software renderer, and stops the server afterwards.
set -euo pipefail

# Xvfb finds a free display by itself and prints its number once it accepts connections.
exec {announcement}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null)
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
if ! read -r -t 60 -u "$announcement" display; then
    echo "Xvfb did not start (is the package xvfb installed?)" >&2
    exit 1
fi

DISPLAY=":$display" SDL_VIDEODRIVER=x11 LIBGL_ALWAYS_SOFTWARE=1 "$@"
