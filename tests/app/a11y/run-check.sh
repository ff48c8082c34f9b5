#!/usr/bin/env bash
# Runs one of the checks of this folder as a screen reader runs: on a session bus of its own
# (where the accessibility bus starts on demand), with Python's AT-SPI bindings. Exits 77
# (skipped) when a tool it needs is missing.
#   run-check.sh check_atspi_walk.py TALVIO_BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in dbus-run-session Xvfb xdotool pactl; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# The distribution's Python: the AT-SPI bindings are its packages.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
    { echo "SKIP: at-spi2-core is not installed"; exit 77; }
export PYTHONPATH="$here${PYTHONPATH:+:$PYTHONPATH}" PYTHONDONTWRITEBYTECODE=1
exec dbus-run-session -- "$python" "$here/$1" "$2"
