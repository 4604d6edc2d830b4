#!/usr/bin/env bash
# Checks the Debian package as a distribution would: lintian finds no error, the package holds
# exactly the expected files under /usr, its control fields name the version and the libraries
# the program needs, and the program run from the unpacked tree answers --version and, started
# as a player starts it, finds its shipped files in Debian's places.
#   check-package.sh PACKAGE-FOLDER NAME VERSION APP-ID
set -u
folder=$1
name=$2
version=$3
app_id=$4

shopt -s nullglob
debs=("$folder/${name}_${version}_"*.deb)
if [ ${#debs[@]} = 0 ]; then
  echo "SKIP no package ${name}_${version}_*.deb in $folder: make package makes it"
  exit 77
fi
deb=${debs[0]}
work=$(mktemp -d)
trap 'kill $program 2>/dev/null; rm -rf "$work"' EXIT
program=

failures=0
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

# ---- lintian: no error; the warnings and notes are printed to be read ------------------------
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || fail "lintian reports errors"
sed 's/^/    lintian: /' "$work/lintian"

# ---- The files: exactly these, all under /usr ------------------------------------------------
expected=(
  usr/games/sevens
  usr/share/games/$name/MoxBil.mdb
  usr/share/games/$name/sevens.ini
  usr/share/games/$name/MOXBIL.lnx
  usr/share/man/man6/sevens.6.gz
  usr/share/doc/$name/copyright
  usr/share/doc/$name/changelog.gz
  usr/share/applications/$app_id.desktop
  usr/share/metainfo/$app_id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$app_id.svg
)
for size in 16 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
diff -u "$work/expected" "$work/files" >"$work/diff" || { fail "the package's files differ:"; cat "$work/diff"; }

# ---- The control fields --------------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$name" ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)', not games"
for library in libqt6widgets6 libsqlcipher0 libsdl2; do
  field Depends | grep -q "$library" || fail "Depends does not name $library: $(field Depends)"
done
field Recommends | grep -q fonts-noto-cjk || fail "Recommends does not name the CJK font: $(field Recommends)"
# The desktop entry speaks every language the program does.
dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/applications/$app_id.desktop" | grep -q '^Comment\[de\]=' ||
  fail "the desktop entry has no German comment"
# The changelog's newest entry is this version.
dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x failed"
head -1 <(zcat "$work/root/usr/share/doc/$name/changelog.gz") | grep -q "^$name ($version) " ||
  fail "the changelog's newest entry is not $version"

# ---- The unpacked program, from a shell with no display ---------------------------------------
answer=$(env -i PATH=/usr/bin:/bin HOME="$work/home" "$work/root/usr/games/sevens" --version 2>&1)
[ "$answer" = "MOX BIL! Sevens $version" ] || fail "the unpacked program answers --version with '$answer'"

# ---- A player's first start: the shipped files are found from /usr/games ----------------------
# The player's data folder is seeded from the package's shipped files before any window; then a
# SIGTERM ends the program as a logout would.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  SDL_AUDIODRIVER=dummy "$work/root/usr/games/sevens" >"$work/stdout" 2>"$work/stderr" &
program=$!
seeded=$work/home/.local/share/$name
for _ in $(seq 200); do
  [ -f "$seeded/MoxBil.mdb" ] && [ -f "$seeded/sevens.ini" ] && break
  sleep 0.05
done
kill -TERM $program 2>/dev/null
wait $program
status=$?
program=
# The settings may have been written back as the program ended; the database is untouched.
cmp -s "$work/root/usr/share/games/$name/MoxBil.mdb" "$seeded/MoxBil.mdb" ||
  fail "the first start did not seed MoxBil.mdb from /usr/share/games/$name"
[ -f "$seeded/sevens.ini" ] || fail "the first start did not seed sevens.ini"
[ $status = 0 ] || { fail "the unpacked program ended with status $status"; sed 's/^/    program: /' "$work/stderr"; }

[ $failures = 0 ] && echo "ok   $(basename "$deb"): lintian without error, ${#expected[@]} files, the program runs from the unpacked tree"
exit $((failures > 0))
