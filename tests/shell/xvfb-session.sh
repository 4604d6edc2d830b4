# Sourced by the tests that run the real program: a private Xvfb for this script and a work
# folder, both gone when the script ends. Sets $work, $xvfb, DISPLAY and the program's environment.
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT

# -noreset: a server resets as its last client leaves, and a program connecting just then is
# refused. The accessibility bus's launcher is such a client, a moment before the program starts.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
# A loaded machine can take a while to start the server. The number is whole once its line has
# ended: read before, display 12 would be taken for display 1.
for _ in $(seq 300); do [ "$(wc -l <"$work/display")" -ge 1 ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"

# What every such script reports with: the milliseconds of the clock, and a failed check counted
# for the exit status.
now_ms() { echo $(($(date +%s%N) / 1000000)); }
failures=0
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}
