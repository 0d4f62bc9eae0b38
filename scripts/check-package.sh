#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it into a scratch folder and runs the
# command-line tool from there (so it must find its shipped files under the unpacked prefix),
# then validates the desktop entries and the AppStream metainfo the package installs.
# Usage: scripts/check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/r4mxt-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
  echo "check-package: $*" >&2
  exit 1
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >cpack.log 2>&1; then
  cat cpack.log >&2
  fail "cpack could not build the package"
fi
debs=(out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

# The dependencies found from the programs' libraries, and those named by hand.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 \
  qt6-qpa-plugins; do
  grep -qx "$needed" <<<"$names" || fail "Depends lacks $needed"
done

dpkg -x "$deb" root
prefix=root/usr
for path in bin/ZEB_R4MXT bin/r4mxt share/r4mxt/dec.tbl share/r4mxt/Init/R4MXT_3.dat \
  share/r4mxt/language/english.ini share/man/man1/r4mxt.1 \
  share/metainfo/org.zeb.R4MXT.metainfo.xml; do
  [[ -e $prefix/$path ]] || fail "the package has no $path"
done

# The tool from the unpacked package, with no program folder named: it finds the band
# templates under the prefix it was unpacked to.
unset R4MXT_HOME
"$prefix/bin/r4mxt" new doc.dat || fail "r4mxt new failed"
shown=$("$prefix/bin/r4mxt" show doc.dat) || fail "r4mxt show failed"
grep -q "^Band: 446 - 447 MHz" <<<"$shown" || fail "r4mxt show did not list the document"
grep -q "^Channels: 16" <<<"$shown" || fail "r4mxt show did not list the channels"

# Every desktop entry is valid and has its icon.
entries=("$prefix"/share/applications/*.desktop)
[[ -f ${entries[0]} ]] || fail "the package has no desktop entry"
for entry in "${entries[@]}"; do
  desktop-file-validate "$entry" || fail "desktop-file-validate refused $(basename "$entry")"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "no icon $icon.svg"
done
for metainfo in "$prefix"/share/metainfo/*.xml; do
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $(basename "$metainfo")"
done
echo "check-package: ok"
