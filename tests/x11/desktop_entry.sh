# The installed program as a menu starts it: installed into a scratch root, run
# by the desktop entry's Exec line, it opens its window with the menu icon and
# copies the sample word books from the installed defaults.
set -u
root=$(mktemp -d)
profile=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null; rm -rf "$root" "$profile"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR=$root cmake --install "$MIRAKU_BIN/.." --prefix /usr >/dev/null || fail "cmake --install"
unset PROGRAMFILES APPDATA XDG_DOCUMENTS_DIR
export HOME=$profile XDG_CONFIG_HOME=$profile/config XDG_DATA_HOME=$profile/data
export PATH=$root/usr/bin:$PATH XDG_DATA_DIRS=$root/usr/share:/usr/share
export ASAN_OPTIONS=detect_leaks=0

exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/mirakupad.desktop")
class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/mirakupad.desktop")
$exec_line &
window=$(timeout 30 xdotool search --sync --class "$class" | head -n 1)
[ -n "$window" ] || fail "no window of class '$class' after starting '$exec_line'"
# The menu icon, not a stand-in: its pixels hold the cover colour #0e5a6e.
xprop -id "$window" -f _NET_WM_ICON 32x ' = $0+' _NET_WM_ICON | tr ',' '\n' | grep -qi '0xff0e5a6e' ||
  fail "the window does not show the installed icon"
for _ in $(seq 50); do
  [ -n "$(find "$profile" -name Basic_Words.utx)" ] && break
  sleep 0.1
done
[ -n "$(find "$profile" -name Basic_Words.utx)" ] || fail "the sample word books were not copied from the installed defaults"
echo "1 passed, 0 failed"
