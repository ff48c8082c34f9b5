#!/usr/bin/env bash
# Installs the .deb into a clean Debian 12 root, a minimal system with nothing more than what the
# package's Depends bring in, and starts both programs there. Whatever the programs load at run
# time, where dpkg-shlibdeps cannot see it (a QML module, a font, an engine's data), has to be
# named in Depends, or it shows up here as a program that does not start.
#   check-clean-root.sh BUILD_DIR
# Needs root (mmdebstrap, chroot, mounts) and the Debian mirror: skipped without either. The
# bootstrapped base root (for a week) and the .debs it downloads are kept in
# BUILD_DIR/clean-root-cache for the next run.
set -euo pipefail
skip=77 # the test's SKIP_RETURN_CODE
build=$(cd "$1" && pwd)
suite=bookworm
mirror=${TALVIO_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security_mirror=${TALVIO_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
fail() { echo "FAIL: $*" >&2; exit 1; }
# Once the root is made, each check reports and the next one still runs; the test fails at the
# end.
failed=
problem() { echo "FAIL: $*" >&2; failed=yes; }
step() { echo "$(date -u +%T) $*"; }

if [ "$(id -u)" != 0 ]; then
    echo "SKIP: the clean root needs root (mmdebstrap, chroot, mounts)"
    exit $skip
fi
if ! python3 - "$mirror/dists/$suite/InRelease" 2>/dev/null <<'EOF'; then
import sys, urllib.request
urllib.request.urlopen(urllib.request.Request(sys.argv[1], method="HEAD"), timeout=20)
EOF
    echo "SKIP: the Debian mirror $mirror cannot be reached"
    exit $skip
fi
for tool in mmdebstrap fc-list espeak-ng dpkg-architecture; do
    command -v $tool >/dev/null || fail "$tool is not installed"
done

work=$(mktemp -d)
root=$work/root
mounts=() # mounted here, unmounted in reverse order on exit
relay_pid=
cleanup() {
    if [ -n "$relay_pid" ] && kill "$relay_pid" 2>/dev/null; then
        local deadline=$((SECONDS + 15))
        while kill -0 "$relay_pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
        kill -KILL "$relay_pid" 2>/dev/null || true
        wait "$relay_pid" 2>/dev/null || true
    fi
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount --lazy "${mounts[i]}" || true
    done
    # Never delete through a mount that is still there.
    if grep -qF " $work/" /proc/self/mountinfo; then
        echo "still mounted under $work, left in place:" >&2
        grep -F " $work/" /proc/self/mountinfo >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM
mount_in_root() { # mount ARGS... TARGET
    mount "$@"
    mounts+=("${@: -1}")
}
# A command in the root, with a plain environment.
root_env=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8
    XDG_RUNTIME_DIR=/tmp/runtime)
in_root() { chroot "$root" "${root_env[@]}" "$@"; }

step "packaging"
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null) || fail "cpack failed"
deb=$(ls "$work"/package/*.deb)

# The root lives in memory: on a disk, dpkg's syncs make the bootstrap and the installation up to
# twice as slow.
mkdir "$root"
mount_in_root -t tmpfs -o size=6G,mode=0755 clean-root "$root"

cache=$build/clean-root-cache
mkdir -p "$cache/archives"
# The minbase variant (the packages of priority required, and apt) of the suite with its updates,
# as a user's system has them. Bootstrapped afresh when the cache has none younger than a week,
# and kept there as a tar file; the .debs of earlier runs are handed in, and kept in the root's
# apt cache (not unlinked or cleaned) to be saved after the installation.
base=$cache/$suite-minbase.tar
if [ -s "$base" ] && [ -z "$(find "$base" -mmin +$((7 * 24 * 60)))" ]; then
    step "unpacking the minimal $suite bootstrapped $(date -u -r "$base" '+%F %T')"
    tar -C "$root" --numeric-owner -xf "$base"
    find "$cache/archives" -maxdepth 1 -name '*.deb' -exec cp {} "$root/var/cache/apt/archives/" \;
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    timeout 300 chroot "$root" apt-get update --quiet >"$work/update.log" 2>&1 \
        || { cat "$work/update.log" >&2; fail "apt-get update failed in the root"; }
else
    step "bootstrapping a minimal $suite"
    keyring="[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]"
    # shellcheck disable=SC2016 # "$1" is the root, for mmdebstrap's hook to expand
    timeout 600 mmdebstrap --quiet --variant=minbase --dpkgopt=force-unsafe-io \
        --skip=essential/unlink,cleanup/apt \
        --setup-hook='mkdir -p "$1"/var/cache/apt/archives' \
        --setup-hook="sync-in '$cache/archives' /var/cache/apt/archives" \
        "$suite" "$root" "deb $keyring $mirror $suite main" \
        "deb $keyring $mirror $suite-updates main" \
        "deb $keyring $security_mirror $suite-security main" || fail "mmdebstrap failed"
    tar -C "$root" --numeric-owner --exclude='./var/cache/apt/archives/*.deb' -cf "$base.new" .
    mv "$base.new" "$base"
fi

mount_in_root -t proc proc "$root/proc"
mount_in_root -t tmpfs -o mode=1777 shm "$root/dev/shm"
# No service starts in the root.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"

step "installing $(basename "$deb") and what it depends on"
cp "$deb" "$root/tmp/"
# apt-get install of the file: its Depends and theirs, no Recommends.
installed=0
timeout 600 chroot "$root" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --quiet --no-install-recommends "/tmp/$(basename "$deb")" \
    >"$work/install.log" 2>&1 || installed=$?
# Keep what was downloaded, less the versions the mirror no longer has.
chroot "$root" apt-get autoclean --quiet >/dev/null || true
rm -rf "$cache/archives.new"
mkdir "$cache/archives.new"
find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' ! -name 'talvio_*' \
    -exec cp {} "$cache/archives.new/" \;
rm -rf "$cache/archives"
mv "$cache/archives.new" "$cache/archives"
if [ "$installed" != 0 ]; then
    cat "$work/install.log" >&2
    fail "apt-get could not install the package"
fi
grep 'newly installed' "$work/install.log"

step "starting the programs"
for program in talvio talvio-relay; do
    if ! version=$(in_root $program --version 2>&1) || ! grep -q "^$program [0-9]" <<<"$version"
    then
        problem "$program --version: $version"
    fi
done

for doc in README.md README.relay.md; do
    [ -s "$root/usr/share/doc/talvio/$doc" ] || problem "no /usr/share/doc/talvio/$doc in the root"
done

# Each screen rendered to a PNG, offscreen.
mkdir -m 0700 "$root/tmp/runtime"
mkdir "$root/tmp/talvio-home"
shots=()
for screen in main settings onboarding; do
    if ! output=$(in_root QT_QPA_PLATFORM=offscreen talvio --home /tmp/talvio-home \
        screenshot "/tmp/$screen.png" --size 420x860 --screen "$screen" 2>&1); then
        problem "talvio screenshot --screen $screen: $output"
    # Components loaded after the window (a Loader's) report a missing module and go on.
    elif grep -E 'is not installed|failed to load component|Cannot load library' <<<"$output"; then
        problem "talvio screenshot --screen $screen: a part of the screen could not be loaded"
    else
        shots+=("$screen")
    fi
done
[ ${#shots[@]} = 0 ] || python3 - "$root/tmp" 420 860 "${shots[@]}" <<'EOF' || problem "screenshots"
import struct, sys, zlib
folder, width, height, screens = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]

def pixels(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG file"
    at, chunks = 8, {}
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        crc, = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        assert zlib.crc32(kind + body) == crc, f"{path}: {kind} chunk damaged"
        chunks.setdefault(kind, []).append(body)
        at += 12 + length
    assert b"IEND" in chunks, f"{path} is cut short"
    w, h, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][0][:10])
    assert (w, h) == (width, height), f"{path} is {w}x{h}, not {width}x{height}"
    assert depth == 8 and colour in (2, 6), f"{path}: depth {depth}, colour type {colour}"
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
    stride = w * step
    assert len(raw) == h * (stride + 1), f"{path}: image data of the wrong size"
    rows, previous = [], bytearray(stride)
    for y in range(h):
        at = y * (stride + 1)
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        for x in range(stride):
            a = line[x - step] if x >= step else 0
            b = previous[x]
            c = previous[x - step] if x >= step else 0
            if kind == 1: line[x] = (line[x] + a) & 255
            elif kind == 2: line[x] = (line[x] + b) & 255
            elif kind == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return b"".join(rows), step

images = {}
for screen in screens:
    image, step = pixels(f"{folder}/{screen}.png")
    colours = {image[i:i + step] for i in range(0, len(image), step)}
    # A drawn screen: text, symbols and pictures give many shades; an empty window has one.
    assert len(colours) >= 64, f"{screen}.png has {len(colours)} colours: nothing drawn"
    images[screen] = image
    print(f"{screen}.png: {width}x{height}, {len(colours)} colours")
assert len(set(images.values())) == len(images), "two screens came out the same"
EOF

# Every QML module the screens import, and every module those import in turn (their qmldir files
# and their own QML files), is in the root. Besides the imports of the sources, two are loaded
# from C++: the Basic style (set in window.cpp), and the FileDialog's QML implementation, which
# QtQuick.Dialogs loads when no native dialog is at hand.
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
qml_dir=$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/qt6/qml
python3 - "$source_dir/src" "$qml_dir" <<'EOF' || problem "QML modules missing from the root"
import os, re, sys
sources, qml_root = sys.argv[1:]
own = {"Talvio"}  # the app's own module, in its resources
import_line = re.compile(r"^\s*import\s+([A-Za-z_][\w.]*)(\s+\d+(\.\d+)?)?(\s+as\s+\w+)?\s*;?\s*$")

def imports_of(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return [m.group(1) for m in map(import_line.match, f) if m]

wanted = {"QtQuick.Controls.Basic": "window.cpp (the style)",
          "QtQuick.Dialogs.quickimpl": "QtQuick.Dialogs (its FileDialog)"}
for top, _, files in os.walk(sources):
    for name in files:
        if name.endswith(".qml"):
            for module in imports_of(os.path.join(top, name)):
                wanted.setdefault(module, os.path.relpath(os.path.join(top, name), sources))

missing, seen, queue = {}, set(), list(wanted)
while queue:
    module = queue.pop()
    if module in seen or module in own:
        continue
    seen.add(module)
    folder = os.path.join(qml_root, *module.split("."))
    if not os.path.isfile(os.path.join(folder, "qmldir")):
        missing[module] = wanted[module]
        continue
    found = []
    with open(os.path.join(folder, "qmldir")) as f:
        for words in (line.split() for line in f):
            if words[:1] in (["import"], ["depends"]) and len(words) > 1:
                found.append(words[1])
            elif words[:2] == ["default", "import"] and len(words) > 2:
                found.append(words[2])
    # Its own QML files; a folder with a qmldir of its own is another module, "designer" is
    # for Qt Design Studio only.
    for top, dirs, files in os.walk(folder):
        dirs[:] = [d for d in dirs if d != "designer"
                   and not os.path.isfile(os.path.join(top, d, "qmldir"))]
        found += [m for name in files if name.endswith(".qml")
                  for m in imports_of(os.path.join(top, name))]
    for m in found:
        wanted.setdefault(m, module)
        queue.append(m)

def debian_package(module):
    parts = module.lower().split(".")
    return "qml6-module-" + "-".join(parts[:3] if parts[0] == "qt" else parts[:2])

for module, by in sorted(missing.items()):
    print(f"QML module {module} (imported by {by}) is not in the root; "
          f"Debian has it in {debian_package(module)} or a package of that name", file=sys.stderr)
print(f"{len(seen)} QML modules found in the root")
sys.exit(1 if missing else 0)
EOF

# The fonts the screens name, as the root's fontconfig finds them: Noto Sans CJK in the weights the
# screens ask for (fonts.h), the Material Icons symbols (symbols.h), the flags of the
# introduction (colour emoji), and the Noto families fontconfig falls back to for notes in Arabic,
# Devanagari and Thai.
fonts_missing=
for font in "Noto Sans CJK JP:style=Regular" "Noto Sans CJK SC:style=Regular" \
    "Noto Sans CJK TC:style=Regular" "Noto Sans CJK KR:style=Regular" \
    "Noto Sans CJK SC:style=Light" "Noto Sans CJK SC:style=Medium" "Noto Sans CJK SC:style=Bold" \
    "Material Icons" "Noto Color Emoji" \
    "Noto Sans Arabic" "Noto Sans Devanagari" "Noto Sans Thai"; do
    if [ -z "$(FONTCONFIG_SYSROOT=$root fc-list "$font" file)" ]; then
        echo "font $font is not in the root" >&2
        fonts_missing=yes
    fi
done
[ -z "$fonts_missing" ] || problem "fonts missing from the root"

# The relay with its built-in engines: it loads them at start (PocketSphinx's model, espeak-ng's
# voices, MeCab's dictionary) and stops at once when one is missing. Then a transcription and a
# Japanese speech request, which reads its kanji with MeCab.
# Started as a plain command (not through a function, which would run in a subshell of its own)
# so that its process is the relay itself: chroot and env replace themselves with it.
chroot "$root" "${root_env[@]}" talvio-relay --listen 127.0.0.1:0 --stt-decoders 1 \
    --access-log off >"$work/relay.log" 2>&1 &
relay_pid=$!
wait_for_relay() { # sets url once the relay says where it listens
    local deadline=$((SECONDS + 60))
    until url=$(sed -n 's|^talvio-relay: listening on \(http://[^ ]*\) .*|\1|p' "$work/relay.log")
        [ -n "$url" ]; do
        if ! kill -0 "$relay_pid" 2>/dev/null; then
            problem "talvio-relay stopped: $(cat "$work/relay.log")"
            return 1
        elif [ $SECONDS -ge $deadline ]; then
            problem "talvio-relay did not start listening within 60 s"
            return 1
        fi
        sleep 0.2
    done
}
espeak-ng -v en-us -w "$work/speech.wav" "please remind me to call my sister tomorrow morning"
if wait_for_relay; then
python3 - "$url" "$work/speech.wav" <<'EOF' || problem "the relay's engines do not work in the root"
import json, sys, urllib.request
url, wav = sys.argv[1], open(sys.argv[2], "rb").read()

def post(headers, body):
    request = urllib.request.Request(url, data=body, headers=headers, method="POST")
    with urllib.request.urlopen(request, timeout=120) as reply:
        return reply.status, reply.headers.get("Content-Type", ""), reply.read()

boundary = "talvio-clean-root"
form = (f"--{boundary}\r\nContent-Disposition: form-data; name=\"model\"\r\n\r\nwhisper-1\r\n"
        f"--{boundary}\r\nContent-Disposition: form-data; name=\"file\"; filename=\"audio.wav\"\r\n"
        "Content-Type: audio/wav\r\n\r\n").encode() + wav + f"\r\n--{boundary}--\r\n".encode()
status, _, body = post({"X-API-Service": "openai-whisper",
                        "Content-Type": f"multipart/form-data; boundary={boundary}"}, form)
text = json.loads(body)["text"]
assert status == 200 and text.strip(), f"transcription: {status} {body[:200]!r}"
print(f"transcribed: {text}")

status, kind, body = post({"X-API-Service": "azure-text2speech", "X-Voice-ID": "ja-JP-MayuNeural",
                           "X-Region": "eastus", "X-Express-Style": "chat",
                           "Content-Type": "text/plain"}, "今日は良い天気です。".encode())
mp3 = body[:3] == b"ID3" or (len(body) > 1 and body[0] == 0xFF and body[1] & 0xE0 == 0xE0)
assert status == 200 and kind.startswith("audio/mpeg") and mp3 and len(body) > 2000, \
    f"speech: {status} {kind} {len(body)} bytes"
print(f"spoke Japanese: {len(body)} bytes of MP3")
EOF
fi

[ -z "$failed" ] || exit 1
step "the package runs in a clean root"
