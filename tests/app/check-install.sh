#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop reads from it, then
# packages it with cpack and checks the .deb.
#   check-install.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for program in talvio talvio-relay; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program missing"
done
"$prefix/bin/talvio" --version | grep -q '^talvio [0-9]' || fail "installed talvio does not run"

id=app.talvio.Talvio
desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop entry invalid"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry names another icon"
grep -qx "Exec=talvio" "$desktop" || fail "desktop entry starts something else"

icon=$prefix/share/icons/hicolor/scalable/apps/$id.svg
python3 -c 'import sys, xml.etree.ElementTree as t; r = t.parse(sys.argv[1]).getroot(); sys.exit(r.tag != "{http://www.w3.org/2000/svg}svg")' "$icon" \
    || fail "icon is not an SVG document"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "AppStream metadata invalid"
for tag in '<summary>' '<description>' '<screenshots>' '<releases>' '<content_rating' \
    "<launchable type=\"desktop-id\">$id.desktop</launchable>"; do
    grep -qF "$tag" "$metainfo" || fail "metadata lacks $tag"
done
# Every screenshot the metadata shows is one kept in docs/screenshots.
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
for shot in $(grep -o 'screenshots/[a-z-]*\.png' "$metainfo"); do
    [ -f "$source_dir/docs/$shot" ] || fail "metadata shows $shot, not in docs/"
done

unit=$prefix/lib/systemd/user/talvio-relay.service
grep -qx "ExecStart=$prefix/bin/talvio-relay --listen 127.0.0.1:[0-9]*" "$unit" \
    || fail "unit does not start the installed relay: $(grep ExecStart "$unit")"
for line in NoNewPrivileges=yes ProtectSystem=strict PrivateTmp=yes ProtectHome=read-only \
    LimitNOFILE=20064; do
    grep -qx "$line" "$unit" || fail "unit lacks $line"
done

# The package: installed under /usr, library dependencies read from the binaries.
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null) || fail "cpack failed"
deb=$(ls "$work"/package/*.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/talvio ./usr/bin/talvio-relay "./usr/share/applications/$id.desktop" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" "./usr/share/metainfo/$id.metainfo.xml" \
    ./usr/lib/systemd/user/talvio-relay.service; do
    grep -q " $path\$" <<<"$contents" || fail "package lacks $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6core6 libqt6quick6 libc6; do
    grep -q "$library" <<<"$depends" || fail "package does not depend on $library: $depends"
done
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/lib/systemd/user/talvio-relay.service \
    | grep -q '^ExecStart=/usr/bin/talvio-relay ' || fail "packaged unit points elsewhere"
echo "install and package checked"
