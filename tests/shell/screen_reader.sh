#!/usr/bin/env bash
# A screen reader's view of the real program, from outside it: the program runs under Xvfb on a
# private session bus with the accessibility bus switched on as a screen reader switches it on,
# and screen_reader.py reads what the program publishes there.
#   screen_reader.sh PROGRAM FRESH_DATABASE
set -u
here=$(dirname "$0")
. "$here/xvfb-session.sh"

folder=$work/game
mkdir -p "$folder"
cp "$1" "$folder/sevens"
cp "$2" "$folder/MoxBil.mdb"
printf '[Options]\r\nuser_id=0\r\ndb_path=APPPATH\r\nmaxform=0\r\nsoundon=FALSE\r\nanimspd=0\r\ncopylnk=FALSE\r\nanimals=FALSE\r\n' \
  >"$folder/sevens.ini"

dbus-run-session -- /usr/bin/python3 "$here/screen_reader.py" "$folder/sevens"
status=$?
[ $status = 0 ] || sed 's/^/    program: /' "$folder/stderr"
exit $status
