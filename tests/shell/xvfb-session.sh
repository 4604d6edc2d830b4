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

# A search with xdotool dies when a window goes away under it (a dialog closing), which looks just
# like finding nothing. These two try again.

# find_window TITLE-PATTERN [SECONDS]: the first visible window with such a title, or nothing
# once SECONDS (30) have passed.
find_window() {
  local deadline=$(($(now_ms) + ${2:-30} * 1000)) found
  while [ "$(now_ms)" -le $deadline ]; do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$found" ] && { echo "$found"; return; }
    sleep 0.05
  done
}

# wait_gone TITLE-PATTERN [SECONDS]: returns once two searches in a row find no such window, or
# after SECONDS (10).
wait_gone() {
  local deadline=$(($(now_ms) + ${2:-10} * 1000)) misses=0
  while [ $misses -lt 2 ] && [ "$(now_ms)" -le $deadline ]; do
    if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then misses=0; else misses=$((misses + 1)); fi
    sleep 0.05
  done
}
