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

for tool in desktop-file-validate appstreamcli groff xvfb-run xprop xwininfo; do
    command -v "$tool" >/dev/null || fail "$tool is missing (bash tools/dev.sh test installs it)"
done

DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >"$work/install.log" || fail "cmake --install failed"
[ "$(ls "$work/root")" = usr ] || fail "files were installed outside the prefix: $(ls "$work/root")"
root=$work/root/usr

files=(
    bin/zenitrak
    bin/zenitrak-predict
    share/applications/org.zenitrak.zenitrak.desktop
    share/metainfo/org.zenitrak.zenitrak.metainfo.xml
    share/icons/hicolor/scalable/apps/zenitrak.svg
    share/zenitrak/Default.kep
    share/zenitrak/alert.wav
    share/zenitrak/fin.wav
    share/man/man1/zenitrak-predict.1
    share/man/man1/zenitrak.1
)
for size in 16 24 32 48 64 128 256; do files+=("share/icons/hicolor/${size}x${size}/apps/zenitrak.png"); done
for file in "${files[@]}"; do
    [ -f "$root/$file" ] || fail "missing after install: $file"
done
[ -x "$root/bin/zenitrak" ] && [ -x "$root/bin/zenitrak-predict" ] || fail "the programs are not executable"
cmp -s "$source/app/sample/Default.kep" "$root/share/zenitrak/Default.kep" || fail "the sample element file differs"

desktop-file-validate "$root/share/applications/org.zenitrak.zenitrak.desktop" || fail "the desktop entry is not valid"
grep -qx 'Exec=zenitrak --user-folder' "$root/share/applications/org.zenitrak.zenitrak.desktop" ||
    fail "the desktop entry does not start the tracker with --user-folder"
appstreamcli validate --pedantic --no-net "$root/share/metainfo/org.zenitrak.zenitrak.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "the AppStream metadata is not valid"; }
# Not even a pedantic hint.
! grep -q '^[EWIP]: ' "$work/appstream.log" || { cat "$work/appstream.log"; fail "the AppStream metadata has hints"; }
# The metadata's latest release and the manual pages' headers name the project's version.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "the build folder names no project version"
grep -qF "<release version=\"$version\"" "$root/share/metainfo/org.zenitrak.zenitrak.metainfo.xml" ||
    fail "the AppStream metadata does not name version $version"
for page in zenitrak zenitrak-predict; do
    head -n 1 "$root/share/man/man1/$page.1" | grep -qF "\"zenitrak $version\"" ||
        fail "the manual page $page.1 does not name version $version"
    warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$root/share/man/man1/$page.1" 2>&1)
    [ -z "$warnings" ] || fail "the manual page $page.1 has warnings: $warnings"
done
LC_ALL=C groff -man -Tascii -P-cbou "$root/share/man/man1/zenitrak-predict.1" >"$work/manual.txt" 2>/dev/null
# Every command the predictor's help lists, and its folder options, are told in its manual page.
commands=$("$root/bin/zenitrak-predict" --help | sed -n 's/^  \([a-z][a-z]*\)\( .*\)\{0,1\}$/\1/p')
[ "$(wc -w <<<"$commands")" -ge 9 ] || fail "too few commands read from zenitrak-predict --help: $commands"
for command in $commands --user-folder "--folder DIR"; do
    grep -q -- "^       $command" "$work/manual.txt" || fail "the manual page does not tell of $command"
done
LC_ALL=C groff -man -Tascii -P-cbou "$root/share/man/man1/zenitrak.1" >"$work/tracker-manual.txt" 2>/dev/null
for option in --user-folder "--folder DIR" --help; do
    grep -q -- "^       $option" "$work/tracker-manual.txt" || fail "the tracker's manual page does not tell of $option"
done
# The menu entry names the window's class.
wmclass=$(sed -n 's/^StartupWMClass=//p' "$root/share/applications/org.zenitrak.zenitrak.desktop")
[ -n "$wmclass" ] || fail "the desktop entry names no StartupWMClass"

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

# The examples of the predictor's manual page work with the installed sample elements.
sed -n '/^\.SH EXAMPLES/,/^\.SH/p' "$root/share/man/man1/zenitrak-predict.1" | sed -n 's/^zenitrak-predict /zenitrak-predict /p' |
    sed 's/\\-/-/g' >"$work/examples"
[ "$(wc -l <"$work/examples")" -ge 3 ] || fail "the manual page has too few examples"
while IFS= read -r example; do
    example=${example//\/usr\/share\/zenitrak/$root\/share\/zenitrak}
    (cd "$work/cwd" && env -u XDG_DATA_HOME HOME="$home" PATH="$root/bin:$PATH" bash -c "$example" >"$work/example.out" 2>"$work/example.err") ||
        fail "the manual page's example failed: $example: $(cat "$work/example.err")"
    [ -s "$work/example.out" ] || [ -n "$(ls -A "$work/cwd")" ] || fail "the manual page's example printed nothing: $example"
    rm -f "$work/cwd"/*
done <"$work/examples"

# On a real X display the window carries the program's icon and the class the menu entry names.
display_log=$work/display.log
(cd "$work/cwd" && exec env -u XDG_DATA_HOME -u WAYLAND_DISPLAY HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
    xvfb-run -a bash -c '
        "$1" --user-folder & tracker=$!
        for _ in $(seq 200); do
            window=$(xwininfo -root -tree | sed -n "s/^ *\(0x[0-9a-f]*\) \"ZENITRAK Satellite Tracker.*/\1/p" | head -n 1)
            [ -n "$window" ] && break
            sleep 0.1
        done
        [ -n "$window" ] && xprop -id "$window" WM_CLASS _NET_WM_ICON | head -c 400
        kill $tracker; wait $tracker' _ "$root/bin/zenitrak") >"$display_log" 2>&1 || true
grep -qx "WM_CLASS(STRING) = \"zenitrak\", \"$wmclass\"" "$display_log" ||
    { cat "$display_log"; fail "the window's class is not the menu entry's StartupWMClass $wmclass"; }
grep -q "^_NET_WM_ICON(CARDINAL) = " "$display_log" || { cat "$display_log"; fail "the window carries no icon"; }

echo "install_test: 1 passed, 0 failed"
