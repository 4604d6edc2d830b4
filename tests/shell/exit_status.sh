#!/usr/bin/env bash
# The real program under Xvfb: its exit status tells a fatal ending from a normal one.
#   exit_status.sh PROGRAM FRESH_DATABASE
# Each case copies the program into a folder of its own, with its own database and settings,
# answers the first window it opens, and checks the status and what was saved.
set -u
program=$1
fresh_db=$2
. "$(dirname "$0")/xvfb-session.sh"

failures=0
# run_case NAME DATABASE-SOURCE WINDOW-TITLE KEY EXPECTED-STATUS SETTINGS-SAVED
run_case() {
  local name=$1 database=$2 title=$3 key=$4 expected=$5 saved=$6
  local folder=$work/$name
  mkdir -p "$folder"
  cp "$program" "$folder/sevens"
  cp "$database" "$folder/MoxBil.mdb"
  printf '[Options]\r\nuser_id=0\r\ndb_path=APPPATH\r\nmaxform=0\r\nsoundon=FALSE\r\nanimspd=0\r\ncopylnk=FALSE\r\nanimals=FALSE\r\n' \
    >"$folder/sevens.ini"
  touch -d '2000-01-01' "$folder/sevens.ini"

  "$folder/sevens" &
  local pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --name "^$title\$" | head -1)
  if [ -z "$window" ]; then
    echo "FAIL $name: no window \"$title\""; failures=$((failures + 1)); kill $pid; wait $pid; return
  fi
  # There is no window manager: the window gets the keyboard only when told to.
  xdotool windowfocus --sync "$window" key "$key"
  local status
  timeout 20 tail --pid=$pid -f /dev/null
  wait $pid; status=$?
  local was_saved=no
  [ "$(stat -c %Y "$folder/sevens.ini")" -gt 946684800 ] && was_saved=yes
  if [ "$status" != "$expected" ] || [ "$was_saved" != "$saved" ]; then
    echo "FAIL $name: status $status (expected $expected), settings saved: $was_saved (expected $saved)"
    failures=$((failures + 1))
  else
    echo "ok   $name: status $status, settings saved: $was_saved"
  fi
}

printf 'this is not a game database' >"$work/garbage.mdb"
# The player dialog cannot read the users: the program ends at once, saving nothing.
run_case unreadable-database "$work/garbage.mdb" GetPlayerData Return 1 no
# Leaving the first player dialog is a normal end: the settings are kept.
run_case exit-at-first-dialog "$fresh_db" "MOX BIL! Sevens" Escape 0 yes

exit $failures
