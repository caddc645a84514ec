#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under the prefix /usr, checks that every file is
# in its place and that the desktop entry, the AppStream metadata and the manual page are valid,
# then starts the installed tracker with --user-folder in an empty home and checks that the
# per-user folder is made, given the sample files and used, and that the installed predictor
# reads it.
#   install_test.sh <build folder> <source folder> [cmake]
set -euo pipefail
build=$1
source=$2
cmake=${3:-cmake}

work=$(mktemp -d)
tracker=
cleanup() {
    [ -n "$tracker" ] && kill "$tracker" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "install_test: $*" >&2
    exit 1
}

for tool in desktop-file-validate appstreamcli groff; do
    command -v "$tool" >/dev/null || fail "$tool is missing (bash tools/dev.sh test installs it)"
done

DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >"$work/install.log" || fail "cmake --install failed"
[ "$(ls "$work/root")" = usr ] || fail "files were installed outside the prefix: $(ls "$work/root")"
root=$work/root/usr

files=(
    bin/zenitrak
    bin/zenitrak-predict
    share/applications/org.zenitrak.ZeniTrak.desktop
    share/metainfo/org.zenitrak.ZeniTrak.metainfo.xml
    share/icons/hicolor/scalable/apps/zenitrak.svg
    share/zenitrak/Default.kep
    share/zenitrak/alert.wav
    share/zenitrak/fin.wav
    share/man/man1/zenitrak-predict.1
)
for size in 16 24 32 48 64 128 256; do files+=("share/icons/hicolor/${size}x${size}/apps/zenitrak.png"); done
for file in "${files[@]}"; do
    [ -f "$root/$file" ] || fail "missing after install: $file"
done
[ -x "$root/bin/zenitrak" ] && [ -x "$root/bin/zenitrak-predict" ] || fail "the programs are not executable"
cmp -s "$source/app/sample/Default.kep" "$root/share/zenitrak/Default.kep" || fail "the sample element file differs"

desktop-file-validate "$root/share/applications/org.zenitrak.ZeniTrak.desktop" || fail "the desktop entry is not valid"
grep -qx 'Exec=zenitrak --user-folder' "$root/share/applications/org.zenitrak.ZeniTrak.desktop" ||
    fail "the desktop entry does not start the tracker with --user-folder"
appstreamcli validate --no-net "$root/share/metainfo/org.zenitrak.ZeniTrak.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "the AppStream metadata is not valid"; }
warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$root/share/man/man1/zenitrak-predict.1" 2>&1)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
LC_ALL=C groff -man -Tascii -P-cbou "$root/share/man/man1/zenitrak-predict.1" >"$work/manual.txt" 2>/dev/null
for command in passes ephemeris state next passlist timelist keplers listing monthly --user-folder "--folder DIR"; do
    grep -q -- "^       $command" "$work/manual.txt" || fail "the manual page does not tell of $command"
done

# The tracker's help needs no display and tells which folder each option means.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/zenitrak" --help) || fail "zenitrak --help failed"
for line in "  (no option)       the working folder" "  --user-folder     the per-user data folder, \$XDG_DATA_HOME/zenitrak or" \
            "                    ~/.local/share/zenitrak; made on the first start there and given the" \
            "  --folder DIR      the folder DIR, which must exist"; do
    grep -qxF -- "$line" <<<"$help" || fail "zenitrak --help does not say: $line"
done
status=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work "$root/bin/zenitrak" --user-folder --folder /tmp 2>"$work/err" || status=$?
[ "$status" = 2 ] && grep -qx 'zenitrak: give either --user-folder or --folder, and only once' "$work/err" ||
    fail "two folder options were not refused (status $status: $(cat "$work/err"))"

# The installed tracker, started as the menu starts it, in an empty home.
home=$work/home
runtime=$work/runtime
mkdir -p "$home" "$work/cwd"
mkdir -m 700 "$runtime"
folder=$home/.local/share/zenitrak
(cd "$work/cwd" && exec env -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
    "$root/bin/zenitrak" --user-folder >"$work/tracker.log" 2>&1) &
tracker=$!
for _ in $(seq 300); do
    [ -f "$folder/ZeniTrak.cfg" ] && [ -f "$folder/Zenitrak.ini" ] && break
    kill -0 "$tracker" 2>/dev/null || { cat "$work/tracker.log"; fail "the tracker ended at start-up"; }
    sleep 0.1
done
[ -f "$folder/ZeniTrak.cfg" ] || { cat "$work/tracker.log"; fail "no settings file appeared in $folder"; }
kill -0 "$tracker" 2>/dev/null || fail "the tracker did not keep running"
kill "$tracker"
wait "$tracker" 2>/dev/null || true
tracker=
for name in Default.kep alert.wav fin.wav; do
    cmp -s "$root/share/zenitrak/$name" "$folder/$name" || fail "$name was not given to the per-user folder"
done
[ -z "$(ls -A "$work/cwd")" ] || fail "the tracker wrote into its working folder: $(ls -A "$work/cwd")"

# The installed predictor reads the same folder.
out=$(cd "$work/cwd" && env -u XDG_DATA_HOME HOME="$home" "$root/bin/zenitrak-predict" --user-folder next) ||
    fail "zenitrak-predict --user-folder failed"
[ -n "$out" ] || fail "zenitrak-predict --user-folder printed nothing"
[ "$out" = "$(cd "$work/cwd" && "$root/bin/zenitrak-predict" --folder "$folder" next)" ] ||
    fail "--user-folder and --folder read different files"

echo "install_test: 1 passed, 0 failed"
