#!/usr/bin/env bash
# The real program under Xvfb asked to close (as a window manager's close button does) while a
# sound plays: the sound holds the player's input back, the close among it, and the window must
# close as soon as the sound is over, not at the next key press or mouse move.
#   close_during_sound.sh PROGRAM FRESH_DATABASE
set -u
program=$1
fresh_db=$2
here=$(dirname "$0")
. "$here/xvfb-session.sh"

for try in 1 2 3; do
  folder=$work/try$try
  mkdir -p "$folder"
  cp "$program" "$folder/sevens"
  cp "$fresh_db" "$folder/MoxBil.mdb"
  printf '[Options]\r\nuser_id=0\r\ndb_path=APPPATH\r\nmaxform=0\r\nsoundon=TRUE\r\nanimspd=40\r\ncopylnk=FALSE\r\nanimals=FALSE\r\n' \
    >"$folder/sevens.ini"
  "$folder/sevens" 2>"$folder/stderr" &
  pid=$!
  player=$(find_window '^MOX BIL! Sevens$')
  if [ -z "$player" ]; then
    echo "FAIL try $try: no player window"; failures=$((failures + 1)); kill -KILL $pid; wait $pid; continue
  fi
  xdotool windowfocus --sync "$player" type --delay 20 Close
  xdotool windowfocus --sync "$player" key Return
  main=$(find_window '^MOX BIL! SEVENS v')
  if [ -z "$main" ]; then
    echo "FAIL try $try: no table window"; failures=$((failures + 1)); kill -KILL $pid; wait $pid; continue
  fi
  # The player dialog must be gone before the main window takes keys.
  wait_gone '^MOX BIL! Sevens$'
  # A window opened and closed first (About), as a player would; then sound off plays its sound
  # (0.38 s), and the close comes while it plays, with nothing after it.
  xdotool windowfocus --sync "$main" key ctrl+b
  about=$(find_window '^About')
  [ -n "$about" ] && xdotool windowfocus --sync "$about" key Return
  wait_gone '^About'
  xdotool windowfocus --sync "$main" key F6
  "$here/send_close.py" "$main"
  sent=$(now_ms)
  timeout 5 tail -s 0.02 --pid=$pid -f /dev/null
  took=$(($(now_ms) - sent))
  if kill -0 $pid 2>/dev/null; then
    echo "FAIL try $try: still open ${took} ms after the close"
    failures=$((failures + 1))
    kill -KILL $pid
  elif [ "$took" -gt 2000 ]; then
    echo "FAIL try $try: closed ${took} ms after the close"
    failures=$((failures + 1))
  else
    echo "ok   try $try: closed ${took} ms after the close"
  fi
  wait $pid 2>/dev/null
done
exit $failures
