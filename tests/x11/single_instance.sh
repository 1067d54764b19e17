# One copy per user: a second start ends at once with status 0 while the first
# runs on, a lock that cannot be taken otherwise is told, and a first copy
# killed with SIGKILL does not block the next start.
set -u
bin="$MIRAKU_BIN/mirakupad"
profile=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null; rm -rf "$profile"' EXIT
export HOME=$profile APPDATA=$profile/appdata PROGRAMFILES=$profile/pf XDG_CONFIG_HOME=$profile/config
export ASAN_OPTIONS=detect_leaks=0
fail() { echo "FAIL: $*"; exit 1; }

wait_for_settings_folder() {
  for _ in $(seq 100); do [ -d "$APPDATA/Castorel/MirakuPad/Sys" ] && return 0; sleep 0.1; done
  return 1
}

"$bin" & first=$!
wait_for_settings_folder || fail "the first copy did not start"
sleep 1
kill -0 $first 2>/dev/null || fail "the first copy ended"

start=$(date +%s)
timeout 20 "$bin"; status=$?
[ $status -eq 0 ] || fail "the second copy ended with status $status"
[ $(( $(date +%s) - start )) -lt 10 ] || fail "the second copy did not end at once"
kill -0 $first 2>/dev/null || fail "the first copy ended when the second started"

# A lock that cannot be taken for any other reason is told, not kept silent:
# a message on standard error and in a box, then status 1.
bad=$profile/not-a-folder
: >"$bad"
XDG_RUNTIME_DIR=$bad "$bin" 2>"$profile/bad.err" & badcopy=$!
for _ in $(seq 100); do grep -q "cannot take the lock" "$profile/bad.err" && break; sleep 0.1; done
grep -q "cannot take the lock" "$profile/bad.err" || fail "a failed lock said nothing"
box=$(timeout 20 xdotool search --sync --onlyvisible --pid $badcopy 2>/dev/null | head -1)
[ -n "$box" ] || fail "a failed lock showed no message box"
xdotool windowactivate --sync "$box" key Return
wait $badcopy; status=$?
[ $status -eq 1 ] || fail "a failed lock ended with status $status"

kill -9 $first; wait $first 2>/dev/null
"$bin" & third=$!
sleep 3
kill -0 $third 2>/dev/null || fail "a start after kill -9 did not run"
kill $third; wait $third 2>/dev/null
echo "1 passed, 0 failed"
