#!/usr/bin/env bash
# Builds the Debian package of a configured and built tree with CPack, unpacks it into a scratch
# root and checks that what a user gets works: the fields of the package, the terminal calendar
# answering --help and downloading through its network module, the desktop program's libraries
# all resolving, the menu entry, AppStream metadata, icons and holiday schedules in their
# standard places.
#
#   check-deb.sh BUILD_DIR VERSION WITH_DESKTOP_PROGRAM(ON|OFF)
set -euo pipefail
build="$1" version="$2" with_desktop="$3"
app_id=org.qelmora.Qelmora

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log" >&2; echo "FAIL: cpack could not build the package" >&2; exit 1; }
debs=("$scratch"/out/qelmora_*.deb)
[ -f "${debs[0]}" ] || { ls -l "$scratch/out" >&2; echo "FAIL: no qelmora_*.deb was written" >&2; exit 1; }
deb="${debs[0]}"
echo "Package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = qelmora ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is $version"
[ "$(field Section)" = utils ] || fail "Section is '$(field Section)'"
[ "$(field Maintainer)" = "Qelmora developers <dev@qelmora.example>" ] || fail "Maintainer is '$(field Maintainer)'"
depends="$(field Depends)"
echo "Depends: $depends"
grep -q 'libc6' <<<"$depends" || fail "Depends lacks the C library: the shared libraries were not computed"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"

# The terminal calendar links our libraries statically, so it runs straight from the scratch root.
if [ -x "$usr/bin/qelmora-cal" ]; then
  "$usr/bin/qelmora-cal" --help >"$scratch/help.txt" 2>&1 || fail "qelmora-cal --help exited with $?"
  grep -qi 'usage' "$scratch/help.txt" || fail "qelmora-cal --help printed no usage: $(head -3 "$scratch/help.txt")"
else
  fail "usr/bin/qelmora-cal is missing or not executable"
fi

# Every holiday schedule the build ships is installed, and the installed terminal calendar finds
# it beside its bin folder (with an empty user folder, so only the shipped file can answer).
for schedule in "$build"/share/qelmora/holidays/*.txt; do
  [ -f "$schedule" ] || continue
  name="$(basename "$schedule")"
  cmp -s "$schedule" "$usr/share/qelmora/holidays/$name" || fail "share/qelmora/holidays/$name is not installed as built"
  year="${name%.txt}"
  if [ -x "$usr/bin/qelmora-cal" ]; then
    XDG_DATA_HOME="$scratch/no-user-data" "$usr/bin/qelmora-cal" holidays "$year" 2>/dev/null | grep -qx "year $year" \
      || fail "the installed qelmora-cal does not find the shipped schedule of $year"
  fi
done

if [ "$with_desktop" = ON ]; then
  if [ -x "$usr/bin/qelmora" ]; then
    missing="$(ldd "$usr/bin/qelmora" | grep 'not found' || true)"
    [ -z "$missing" ] || fail "libraries of qelmora do not resolve: $missing"
  else
    fail "usr/bin/qelmora is missing or not executable"
  fi
fi

# The holiday download's network module, which both programs load beside their bin folder at the
# first download: installed, its libraries resolved, and Qt Network among the package's needs.
module="$usr/lib/qelmora/libqelmora-http.so"
if [ -f "$module" ]; then
  missing="$(ldd "$module" | grep 'not found' || true)"
  [ -z "$missing" ] || fail "libraries of the network module do not resolve: $missing"
else
  fail "usr/lib/qelmora/libqelmora-http.so, the download's network module, is missing"
fi
grep -q 'libqt6network6' <<<"$depends" || fail "Depends lacks Qt Network, which the network module needs"

# The installed terminal calendar downloads through that module: a schedule served on the
# loopback is fetched and installed into a scratch user folder.
served_year=""
for schedule in "$build"/share/qelmora/holidays/*.txt; do
  [ -f "$schedule" ] && served_year="$(basename "$schedule" .txt)" && break
done
if [ -n "$served_year" ] && [ -x "$usr/bin/qelmora-cal" ]; then
  mkdir -p "$scratch/served"
  cp "$build/share/qelmora/holidays/$served_year.txt" "$scratch/served/"
  python3 -u -m http.server --bind 127.0.0.1 --directory "$scratch/served" 0 >"$scratch/server.log" 2>&1 &
  server=$!
  port=""
  for _ in $(seq 300); do
    port="$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$scratch/server.log" | head -1)"
    [ -n "$port" ] && break
    sleep 0.1
  done
  if [ -z "$port" ]; then
    fail "the loopback server for the download did not start: $(cat "$scratch/server.log")"
  elif ! XDG_DATA_HOME="$scratch/download-user-data" "$usr/bin/qelmora-cal" holidays update \
      --source "http://127.0.0.1:$port/{year}.txt" --timeout 10 "$served_year" >"$scratch/update.log" 2>&1; then
    fail "the installed qelmora-cal could not download a schedule: $(cat "$scratch/update.log")"
  else
    grep -q "^$served_year: updated" "$scratch/update.log" \
      || fail "the download of $served_year reported: $(cat "$scratch/update.log")"
    [ -s "$scratch/download-user-data/Qelmora/holidays/$served_year.txt" ] \
      || fail "the downloaded schedule of $served_year is not in the user's holiday folder"
  fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
fi

[ -f "$usr/share/applications/$app_id.desktop" ] || fail "the menu entry is not in share/applications"
[ -f "$usr/share/metainfo/$app_id.metainfo.xml" ] || fail "the AppStream metadata is not in share/metainfo"
[ -f "$usr/share/doc/qelmora/copyright" ] || fail "the licence is not in share/doc/qelmora/copyright"
[ -f "$usr/share/icons/hicolor/scalable/apps/qelmora.svg" ] || fail "the scalable icon is missing"
# Each rendered icon must have the size its folder names: PNG keeps width and height in bytes 16-23.
for size in 16 22 24 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x$size/apps/qelmora.png"
  if [ -f "$icon" ]; then
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
      awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$width x $height" = "$size x $size" ] || fail "$(basename "$(dirname "$(dirname "$icon")")") icon is $width x $height"
  else
    fail "the ${size}x$size icon is missing"
  fi
done

# The installed tree as a software centre sees it: metadata, menu entry and icon belong together.
appstreamcli validate-tree --no-net "$root" >"$scratch/tree.log" 2>&1 \
  || { cat "$scratch/tree.log" >&2; fail "appstreamcli validate-tree rejected the installed files"; }
grep -q "<release version=\"$version\"" "$usr/share/metainfo/$app_id.metainfo.xml" \
  || fail "the AppStream metadata has no release $version"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "The package installs and its programs run."
