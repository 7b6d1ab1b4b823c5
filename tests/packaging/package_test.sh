#!/usr/bin/env bash
# The Debian package and the install: builds the .deb with CPack, checks what
# it holds and depends on, validates the desktop entry and the AppStream file,
# runs lintian (no errors allowed), and runs the installed programs from a
# DESTDIR install. Skips (exit 77) with the reason when a tool is missing.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)

need() {  # need TOOL PACKAGE
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "SKIP: $1 is missing (Debian package $2)"
    exit 77
  fi
}
need cpack cmake
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need lintian lintian

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

echo "== cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/deb/orvex71_*.deb)

echo "== contents"
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's#^\./#/#' >"$work/contents"
for path in /usr/bin/orvex71 /usr/bin/orvex71ctl \
    /usr/lib/udev/rules.d/70-orvex71.rules \
    /usr/share/applications/org.orvex71.Configurator.desktop \
    /usr/share/metainfo/org.orvex71.Configurator.metainfo.xml \
    /usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/orvex71.png \
    /usr/share/man/man1/orvex71.1.gz /usr/share/man/man1/orvex71ctl.1.gz \
    /usr/share/bash-completion/completions/orvex71ctl \
    /usr/share/doc/orvex71/copyright /usr/share/doc/orvex71/changelog.gz; do
  grep -qx "$path" "$work/contents" || fail "$path is not in the package"
done
# Nothing of the build's own: no tests, benchmarks or generators.
if grep -E '_tests$|bench|orvex71_make|orvex71_skin' "$work/contents"; then fail "build tools in the package"; fi

echo "== dependencies"
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends"
for package in libqt6widgets6 libhidapi-hidraw0 libc6 fonts-liberation fonts-wqy-microhei qt6-qpa-plugins libglib2.0-0 libxi6; do
  [[ "$depends" == *"$package"* ]] || fail "Depends lacks $package"
done

echo "== files"
root="$work/root"
dpkg-deb -x "$deb" "$root"
rule="$root/usr/lib/udev/rules.d/70-orvex71.rules"
grep -q 'TAG+="uaccess"' "$rule" || fail "the udev rule lacks TAG+=\"uaccess\""
grep -Eq 'ATTRS\{idVendor\}=="[0-9a-f]{4}", ATTRS\{idProduct\}=="[0-9a-f]{4}"' "$rule" \
  || fail "the udev rule's ids are not lower-case hex"
desktop-file-validate "$root/usr/share/applications/org.orvex71.Configurator.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.orvex71.Configurator.metainfo.xml" \
  || fail "appstreamcli validate"
bash -n "$root/usr/share/bash-completion/completions/orvex71ctl" || fail "the bash completion does not parse"

echo "== lintian"
lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
if grep -q '^E:' "$work/lintian.log"; then fail "lintian reports errors"; fi

echo "== DESTDIR install"
DESTDIR="$work/destdir" cmake --install "$build" --prefix /usr >/dev/null
version=$("$work/destdir/usr/bin/orvex71ctl" --version)
[ "$version" = "orvex71ctl $(dpkg-deb -f "$deb" Version)" ] || fail "orvex71ctl --version said: $version"
gui_version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/destdir/usr/bin/orvex71" --version)
[ "$gui_version" = "orvex71 $(dpkg-deb -f "$deb" Version)" ] || fail "orvex71 --version said: $gui_version"

echo "package test passed: $(basename "$deb")"
