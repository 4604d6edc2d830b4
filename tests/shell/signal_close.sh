#!/usr/bin/env bash
# The real program under Xvfb ends on SIGTERM, SIGINT and SIGHUP as if its window had been
# closed: within a few seconds, with status 0, and with its settings written. The signals come
# once sound has played (the deal plays cues), and also while a modal window is open.
#   signal_close.sh PROGRAM FRESH_DATABASE
set -u
program=$1
fresh_db=$2
. "$(dirname "$0")/xvfb-session.sh"

# How long the program may take from the signal to its end.
allowed_ms=5000

# True once the process has an SDL audio thread: a sound has started.
has_audio_thread() {
  grep -qs '^SDLAudio' /proc/"$1"/task/*/comm
}

# run_case NAME SIGNAL [KEY DIALOG-TITLE]
# With KEY, the key opens the modal window titled DIALOG-TITLE before the signal is sent.
run_case() {
  local name=$1 signal=$2 key=${3:-} dialog=${4:-}
  local folder=$work/$name
  mkdir -p "$folder"
  cp "$program" "$folder/sevens"
  cp "$fresh_db" "$folder/MoxBil.mdb"
  printf '[Options]\r\nuser_id=0\r\ndb_path=APPPATH\r\nmaxform=0\r\nsoundon=FALSE\r\nanimspd=40\r\ncopylnk=FALSE\r\nanimals=FALSE\r\n' \
    >"$folder/sevens.ini"

  # A background command of a script starts with SIGINT ignored, and the program leaves ignored
  # signals alone: start it as a desktop would, with the default.
  env --default-signal=INT "$folder/sevens" 2>"$folder/stderr" &
  local pid=$!
  local player
  player=$(find_window '^MOX BIL! Sevens$' 20)
  if [ -z "$player" ]; then
    fail "$name: no player window"; kill -KILL $pid; wait $pid 2>/dev/null; return
  fi
  # There is no window manager: a window gets the keyboard only when told to.
  xdotool windowfocus --sync "$player" type --delay 20 Sig
  xdotool windowfocus --sync "$player" key Return

  # The sound starts off, so the deal plays nothing; turning it on (F5) plays the first cue, and
  # the settings saved at the end must say it is on.
  local main
  main=$(find_window '^MOX BIL! SEVENS v' 10)
  # The table shows before the player dialog has gone; a key sent in between goes to the dialog.
  wait_gone '^MOX BIL! Sevens$'
  xdotool windowfocus --sync "$main" key F5
  local deadline=$(($(now_ms) + 20000))
  until has_audio_thread $pid; do
    if [ "$(now_ms)" -gt $deadline ] || ! kill -0 $pid 2>/dev/null; then
      fail "$name: no sound started"; kill -KILL $pid; wait $pid 2>/dev/null; return
    fi
    sleep 0.05
  done

  if [ -n "$key" ]; then
    xdotool windowfocus --sync "$main" key "$key"
    if [ -z "$(find_window "^$dialog\$" 20)" ]; then
      fail "$name: no window \"$dialog\""; kill -KILL $pid; wait $pid 2>/dev/null; return
    fi
  fi

  # Whatever the program wrote so far is older than what it writes as it ends.
  touch -d '2000-01-01' "$folder/sevens.ini"
  local sent
  sent=$(now_ms)
  kill -s "$signal" $pid
  timeout $((allowed_ms / 1000 + 5)) tail -s 0.02 --pid=$pid -f /dev/null
  local took=$(($(now_ms) - sent))
  if kill -0 $pid 2>/dev/null; then
    fail "$name: still running ${took} ms after SIG$signal"
    kill -KILL $pid; wait $pid 2>/dev/null; return
  fi
  local status
  wait $pid; status=$?

  local problems=()
  [ "$status" = 0 ] || problems+=("status $status")
  [ "$took" -le $allowed_ms ] || problems+=("took ${took} ms")
  [ "$(stat -c %Y "$folder/sevens.ini")" -gt 946684800 ] || problems+=("settings not saved")
  # The saved settings name the player chosen at the start and keep the sound on.
  grep -q $'^user_id=[1-9][0-9]*\r$' "$folder/sevens.ini" || problems+=("no user in the settings")
  grep -q $'^soundon=TRUE\r$' "$folder/sevens.ini" || problems+=("sound setting lost")
  if [ ${#problems[@]} -gt 0 ]; then
    fail "$name: ${problems[*]}"
    sed 's/^/    /' "$folder/stderr"
  else
    echo "ok   $name: ended ${took} ms after SIG$signal"
  fi
}

run_case term-after-deal TERM
run_case int-after-deal INT
run_case hup-after-deal HUP
run_case term-in-user-editor TERM ctrl+u 'Add, Edit or Delete Users...'
run_case term-in-statistics TERM F9 "Sig's Statistics..."

exit $failures
