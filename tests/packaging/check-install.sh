#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-install.sh BUILD_DIR: installs the built Kelvara as a user would and checks
# what lands. "cmake --install" into a staging root: every file where a desktop looks
# for it, the desktop entry and the metainfo through their validators, the file type
# through update-mime-database. Then the Debian package: its fields, its files, the
# programs run from where it puts them, the installed window opened on a project
# under a virtual display (its preferences in the user's folder), and, as root,
# dpkg -i and dpkg --purge in a root of their own, which must leave nothing behind.
set -euo pipefail

build=$(cd "$1" && pwd)
id=org.kelvara.Kelvara
mime=application/x-kelvara-project
work=$(mktemp -d /tmp/kelvara-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ -n $version ]] || fail "no project version in $build/CMakeCache.txt"

# --- cmake --install ---------------------------------------------------------------
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/install.log" || {
  cat "$work/install.log" >&2; fail "cmake --install failed"; }
share="$work/stage/usr/share"
for f in bin/kelvara bin/kelvara-cli \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml \
         share/icons/hicolor/scalable/apps/$id.svg \
         share/man/man1/kelvara.1.gz share/man/man1/kelvara-cli.1.gz \
         share/bash-completion/completions/kelvara-cli share/doc/kelvara/copyright; do
  [[ -e "$work/stage/usr/$f" ]] || fail "not installed: /usr/$f"
done
for size in 16 22 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  grep -q "PNG image data, $size x $size" <<<"$(file "$png")" || fail "the ${size}x${size} icon is not a PNG of that size"
done
# Nothing of the tests, the benchmarks or the build's own tools.
extra=$(cd "$work/stage" && find . -type f | grep -v -E "^\./usr/(bin/kelvara(-cli)?|share/(applications|metainfo|mime/packages|icons/hicolor|man/man1|bash-completion/completions|doc/kelvara)/)" || true)
[[ -z $extra ]] || fail "installed beyond the programs and their files: $extra"

# --- validators ---------------------------------------------------------------------------
out=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1) || { echo "$out" >&2; fail "desktop-file-validate failed"; }
[[ -z $out ]] || { echo "$out" >&2; fail "desktop-file-validate has remarks"; }
appstreamcli validate --no-net --explain "$share/metainfo/$id.metainfo.xml" >"$work/as.log" 2>&1 || {
  cat "$work/as.log" >&2; fail "appstreamcli validate failed"; }
grep -q "^Exec=kelvara %f$" "$share/applications/$id.desktop" || fail "the desktop entry does not open a file"
grep -q "^MimeType=$mime;$" "$share/applications/$id.desktop" || fail "the desktop entry does not take $mime"
cp -r "$share/mime" "$work/mime"
XDG_DATA_DIRS="$work" update-mime-database "$work/mime" 2>"$work/mime.log" || { cat "$work/mime.log" >&2; fail "update-mime-database failed"; }
[[ ! -s "$work/mime.log" ]] || { cat "$work/mime.log" >&2; fail "update-mime-database has remarks"; }
grep -q ":$mime:\*\.kvx" "$work/mime/globs2" || fail "*.kvx is not $mime"
grep -q "$mime" "$work/mime/magic" || fail "$mime has no magic"
man -l "$share/man/man1/kelvara-cli.1.gz" >/dev/null 2>&1 || fail "man cannot read kelvara-cli.1.gz"
bash -n "$share/bash-completion/completions/kelvara-cli" || fail "the bash completion does not parse"

# --- the Debian package -----------------------------------------------------------------
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$work/pkg/kelvara_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || fail "no package $deb"
field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == kelvara ]] || fail "package name $(field Package)"
[[ $(field Version) == "$version" ]] || fail "package version $(field Version)"
[[ $(field Section) == science ]] || fail "section $(field Section)"
[[ $(field Maintainer) == *"<"*"@"*">" ]] || fail "maintainer $(field Maintainer)"
[[ $(field Description) == *"absorption"* ]] || fail "description $(field Description)"
for dep in libc6 libstdc++6 libqt6widgets6 libqt6svg6 libqcustomplot; do
  [[ $(field Depends) == *"$dep"* ]] || fail "Depends lacks $dep: $(field Depends)"
done
outside=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v -E '^\./(usr/)?$|^\./usr/(bin|share)/' || true)
[[ -z $outside ]] || fail "the package puts files outside /usr/bin and /usr/share: $outside"
dpkg-deb -x "$deb" "$work/root"
bin="$work/root/usr/bin"
[[ $("$bin/kelvara-cli" --version | head -1) == "kelvara-cli $version" ]] || fail "kelvara-cli --version"
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY "$bin/kelvara" --version | head -1) == "kelvara $version" ]] ||
  fail "kelvara --version (it needs no display)"
grep -q "GPL-3.0-or-later" <<<"$("$bin/kelvara" --version)" || fail "kelvara --version does not say the licence"
"$bin/kelvara-cli" cycle --cycle 0 --format json >"$work/cycle.json"
grep -q '"valide": *true' "$work/cycle.json" || fail "the installed kelvara-cli does not compute cycle 0"
"$bin/kelvara-cli" cycle --cycle 1 --save "$work/projet.kvx" >/dev/null
[[ -s "$work/projet.kvx" ]] || fail "the installed kelvara-cli did not save a project"

# --- the installed window ----------------------------------------------------------------
# Opened on the project, then closed with Ctrl+Q: its preferences are read from and written
# to the user's configuration folder, never beside the installed program.
if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
  mkdir -p "$work/home" "$work/config/Kelvara"
  printf '[TApplication.FPref]\nRCMax=13\n' >"$work/config/Kelvara/kelvara.ini"
  cat >"$work/window.sh" <<'SCRIPT'
#!/usr/bin/env bash
set -u
"$BIN/kelvara" "$PROJECT" 2>"$WORK/kelvara.err" &
pid=$!
wid=$(timeout 60 xdotool search --sync --onlyvisible --name "projet.kvx" | head -1)
if [[ -z $wid ]]; then echo "no window titled with the project" >&2; kill $pid; exit 1; fi
# Without a window manager the focus is given by hand; a busy machine may miss the first try.
for _ in 1 2 3; do
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key --clearmodifiers ctrl+q
  for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
  kill -0 $pid 2>/dev/null || break
done
if kill -0 $pid 2>/dev/null; then echo "the window did not close on Ctrl+Q" >&2; kill $pid; exit 1; fi
wait $pid
SCRIPT
  chmod +x "$work/window.sh"
  HOME="$work/home" XDG_CONFIG_HOME="$work/config" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    BIN="$bin" PROJECT="$work/projet.kvx" WORK="$work" \
    xvfb-run -a -s "-screen 0 1366x768x24" "$work/window.sh" || {
      cat "$work/kelvara.err" >&2 || true; fail "the installed window"; }
  ini="$work/config/Kelvara/kelvara.ini"
  grep -q "^RCMax=13$" "$ini" || fail "the preferences in the user's folder were not read back: $(cat "$ini")"
  grep -q "^PinchMin=5$" "$ini" || fail "the preferences were not written to the user's folder: $(cat "$ini")"
  [[ -f "$work/config/Kelvara/window.ini" ]] || fail "no window.ini in the user's folder"
  [[ ! -e "$bin/kelvara.ini" ]] || fail "the installed program wrote its preferences beside itself"
else
  echo "check-install: no xvfb-run or xdotool, the installed window is not tried"
fi

# --- dpkg -i, then --purge, in a root of their own (as root) -------------------------------
if [[ $(id -u) -eq 0 ]]; then
  r="$work/dpkg"
  mkdir -p "$r/var/lib/dpkg/info" "$r/var/lib/dpkg/updates" "$r/var/lib/dpkg/triggers"
  touch "$r/var/lib/dpkg/status"
  # Its dependencies are this machine's, not the empty root's.
  dpkg --root="$r" --force-depends -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i"; }
  [[ -x "$r/usr/bin/kelvara-cli" && -x "$r/usr/bin/kelvara" ]] || fail "dpkg -i installed no programs"
  [[ $("$r/usr/bin/kelvara-cli" --version | head -1) == "kelvara-cli $version" ]] || fail "kelvara-cli --version after dpkg -i"
  dpkg --root="$r" --purge kelvara >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg --purge"; }
  left=$(cd "$r" && find . -mindepth 1 -not -path "./var/lib/dpkg*" -not -path "./var/lib" -not -path "./var")
  [[ -z $left ]] || fail "dpkg --purge left: $left"
fi
echo "check-install: installed, validated, packaged, run and removed ($deb)"
