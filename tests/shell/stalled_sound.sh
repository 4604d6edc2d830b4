#!/usr/bin/env bash
# The real program under Xvfb with a sound device that stops answering: SDL's disk driver writing
# into a pipe whose reader is stopped (its writes block once the pipe is full) or that nobody opens
# for reading (opening the device blocks). After the deal's cues and Ctrl+A's (the animals option
# and its cue) the window must still answer a key, and SIGTERM must end the program within a
# second, with status 0 and its settings written.
#   stalled_sound.sh PROGRAM FRESH_DATABASE
set -u
program=$1
fresh_db=$2
. "$(dirname "$0")/xvfb-session.sh"

# From the key to the window it opens, with the sound cue Ctrl+A plays first.
allowed_answer_ms=4000
# From the signal to the program's end.
allowed_end_ms=1000
reader=

# A stopped process never ends by itself: the reader goes with the script, whatever happens.
end_reader() {
  if [ -n "$reader" ]; then
    kill -KILL "$reader" 2>/dev/null
    wait "$reader" 2>/dev/null
    reader=
  fi
}
trap 'end_reader; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT

# run_case NAME READER, READER being "stopped" or "none".
run_case() {
  local name=$1 reader_kind=$2
  local folder=$work/$name
  mkdir -p "$folder"
  cp "$program" "$folder/sevens"
  cp "$fresh_db" "$folder/MoxBil.mdb"
  printf '[Options]\r\nuser_id=0\r\ndb_path=APPPATH\r\nmaxform=0\r\nsoundon=TRUE\r\nanimspd=0\r\ncopylnk=FALSE\r\nanimals=FALSE\r\n' \
    >"$folder/sevens.ini"
  local pipe=$folder/sound
  mkfifo "$pipe"
  if [ "$reader_kind" = stopped ]; then
    # Opened for reading and writing, the pipe does not wait for its writer. The reader stops
    # once it holds the pipe: stopped before, it would leave the pipe without reader.
    cat <>"$pipe" >/dev/null &
    reader=$!
    local deadline=$(($(now_ms) + 10000))
    until [ "$(readlink /proc/"$reader"/fd/0)" = "$pipe" ]; do
      if [ "$(now_ms)" -gt $deadline ]; then
        fail "$name: the reader did not open the pipe"; end_reader; return
      fi
      sleep 0.01
    done
    kill -STOP "$reader"
  fi

  # A background command of a script starts with SIGINT ignored: start it as a desktop would.
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$pipe env --default-signal=INT "$folder/sevens" 2>"$folder/stderr" &
  local pid=$!
  local player
  player=$(find_window '^MOX BIL! Sevens$' 20)
  if [ -z "$player" ]; then
    fail "$name: no player window"; kill -KILL $pid; wait $pid 2>/dev/null; end_reader; return
  fi
  # There is no window manager: a window gets the keyboard only when told to.
  xdotool windowfocus --sync "$player" type --delay 20 Sig
  xdotool windowfocus --sync "$player" key Return
  local main
  main=$(find_window '^MOX BIL! SEVENS v' 10)
  if [ -z "$main" ]; then
    fail "$name: no main window"; kill -KILL $pid; wait $pid 2>/dev/null; end_reader; return
  fi
  # The table shows before the player dialog, and keys sent to it while the dialog is open are
  # lost: they go once the dialog has gone.
  wait_gone '^MOX BIL! Sevens$' 20
  if [ -n "$(find_window '^MOX BIL! Sevens$' 0)" ]; then
    fail "$name: the player dialog stays"; kill -KILL $pid; wait $pid 2>/dev/null; end_reader; return
  fi

  # The deal has played its cues into the device; Ctrl+A plays one more, and F9 must then open
  # the statistics.
  local pressed answered
  pressed=$(now_ms)
  xdotool windowfocus --sync "$main" key ctrl+a key F9
  # Looked for often, not with xdotool's --sync, which looks every half second.
  until xdotool search --onlyvisible --name "^Sig's Statistics...\$" >/dev/null; do
    if [ $(($(now_ms) - pressed)) -gt 20000 ]; then
      fail "$name: the window does not answer"; kill -KILL $pid; wait $pid 2>/dev/null; end_reader; return
    fi
    sleep 0.02
  done
  answered=$(($(now_ms) - pressed))

  touch -d '2000-01-01' "$folder/sevens.ini"
  local sent took status
  sent=$(now_ms)
  kill -TERM $pid
  timeout 10 tail -s 0.02 --pid=$pid -f /dev/null
  took=$(($(now_ms) - sent))
  if kill -0 $pid 2>/dev/null; then
    fail "$name: still running ${took} ms after SIGTERM"
    kill -KILL $pid; wait $pid 2>/dev/null; end_reader; return
  fi
  wait $pid; status=$?
  end_reader

  local problems=()
  [ "$answered" -le $allowed_answer_ms ] || problems+=("the window answered after ${answered} ms")
  [ "$status" = 0 ] || problems+=("status $status")
  [ "$took" -le $allowed_end_ms ] || problems+=("ended ${took} ms after SIGTERM")
  [ "$(stat -c %Y "$folder/sevens.ini")" -gt 946684800 ] || problems+=("settings not saved")
  grep -q $'^animals=TRUE\r$' "$folder/sevens.ini" || problems+=("Ctrl+A did not turn the animals on")
  if [ ${#problems[@]} -gt 0 ]; then
    fail "$name: ${problems[*]}"
    sed 's/^/    /' "$folder/stderr"
  else
    echo "ok   $name: the window answered in ${answered} ms, ended ${took} ms after SIGTERM"
  fi
}

run_case reader-stopped stopped
run_case no-reader none

exit $failures
