#!/usr/bin/env bash
# A game closed with SIGTERM mid-hand comes back, read from outside over the accessibility bus:
# the program runs under Xvfb on a private session bus, is closed, started again and continued.
# and kept_game.py reads what the program publishes there.
#   kept_game.sh PROGRAM FRESH_DATABASE
set -u
here=$(dirname "$0")
. "$here/xvfb-session.sh"

folder=$work/game
mkdir -p "$folder"
cp "$1" "$folder/sevens"
cp "$2" "$folder/MoxBil.mdb"
printf '[Options]\r\nuser_id=0\r\ndb_path=APPPATH\r\nmaxform=0\r\nsoundon=FALSE\r\nanimspd=0\r\ncopylnk=FALSE\r\nanimals=FALSE\r\n' \
  >"$folder/sevens.ini"

dbus-run-session -- /usr/bin/python3 "$here/kept_game.py" "$folder/sevens"
status=$?
[ $status = 0 ] || sed 's/^/    program: /' "$folder/stderr"
exit $status
