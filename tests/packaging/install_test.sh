#!/usr/bin/env bash
# Builds the .deb from this build tree, unpacks it into a scratch root (dpkg -x) and checks what
# it installed: the file list and the dependencies, a short game played by the installed driver
# and checked by the installed save tool, --version, --help and a bad option of every program,
# the desktop entry, the metainfo and the manual pages.
# Usage: install_test.sh CPACK BUILD_DIR WORK_DIR DAY_SCRIPT
set -euo pipefail
cpack=$1 build=$2 work=$3 day=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/out/quillmont_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no .deb"
deb=${debs[0]}
dpkg-deb -c "$deb" > "$work/contents.txt"
dpkg -x "$deb" "$work/root"
root=$work/root
echo "package: $(basename "$deb")"

for f in usr/bin/quillmont usr/bin/quillmont-headless usr/bin/quillmont-save \
         usr/share/applications/quillmont.desktop usr/share/metainfo/org.example.quillmont.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/quillmont.svg usr/share/icons/hicolor/16x16/apps/quillmont.png \
         usr/share/icons/hicolor/48x48/apps/quillmont.png usr/share/icons/hicolor/256x256/apps/quillmont.png \
         usr/share/man/man6/quillmont.6.gz usr/share/man/man6/quillmont-headless.6.gz usr/share/man/man1/quillmont-save.1.gz; do
  [ -s "$root/$f" ] || fail "the package lacks /$f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in fonts-wqy-microhei fonts-font-awesome libsdl2-2.0-0 libc6; do
  [[ ", $depends," == *", $d"[\ ,]* ]] || fail "Depends lacks $d: $depends"
done
echo "depends: $depends"

# A game day played by the installed driver; its slot passes the installed save tool's check.
out=$("$root/usr/bin/quillmont-headless" --data-dir "$work/data" --seed 7 "$day") || fail "the driver failed on $day"
[[ "$out" == *"1990</color>/<color=blue>1</color>/<color=blue>2</color> <color=blue>0</color>"* ]] ||
  fail "the driver's day did not end on 1990/1/2 0:00: $out"
check=$("$root/usr/bin/quillmont-save" check "$work/data/Config/save_1") || fail "save check: $check"
[ "$check" = ok ] || fail "save check printed '$check'"
echo "installed quillmont-headless played a day; quillmont-save check: $check"

# --version and --help answer on stdout with status 0; a bad option gives the usage on stderr, status 2.
for p in quillmont quillmont-headless quillmont-save; do
  bin=$root/usr/bin/$p
  version=$("$bin" --version) || fail "$p --version: exit $?"
  [[ "$version" == "Quillmont "[0-9]* ]] || fail "$p --version printed '$version'"
  help=$("$bin" --help) || fail "$p --help: exit $?"
  [[ "$help" == "usage: $p "* ]] || fail "$p --help printed '$help'"
  set +e
  "$bin" --no-such-option > "$work/bad.out" 2> "$work/bad.err"
  rc=$?
  set -e
  [ "$rc" -eq 2 ] || fail "$p --no-such-option: exit $rc, expected 2"
  [ ! -s "$work/bad.out" ] && grep -q "^usage: $p " "$work/bad.err" || fail "$p --no-such-option: no usage on stderr alone"
  echo "$p: $version"
done

desktop-file-validate "$root/usr/share/applications/quillmont.desktop" > "$work/desktop.txt" 2>&1 || true
[ ! -s "$work/desktop.txt" ] || { cat "$work/desktop.txt"; fail "desktop-file-validate"; }
echo "desktop-file-validate: no findings"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.example.quillmont.metainfo.xml" > "$work/metainfo.txt" 2>&1 ||
  { cat "$work/metainfo.txt"; fail "appstreamcli validate"; }
echo "appstreamcli validate: $(tail -n 1 "$work/metainfo.txt")"
for page in "$root"/usr/share/man/man*/*.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 > /dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done
echo "manual pages: no warnings"
