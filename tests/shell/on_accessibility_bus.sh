#!/usr/bin/env bash
# Runs one of this folder's Python scripts that read the real program from outside over the
# accessibility bus: the program, in a folder of its own with a fresh database and quiet
# settings, runs under Xvfb on a private session bus, and the script starts it and reads what it
# publishes there.
#   on_accessibility_bus.sh SCRIPT.py PROGRAM FRESH_DATABASE
set -u
here=$(dirname "$0")
. "$here/xvfb-session.sh"

folder=$work/game
mkdir -p "$folder"
cp "$2" "$folder/sevens"
cp "$3" "$folder/MoxBil.mdb"
printf '[Options]\r\nuser_id=0\r\ndb_path=APPPATH\r\nmaxform=0\r\nsoundon=FALSE\r\nanimspd=0\r\ncopylnk=FALSE\r\nanimals=FALSE\r\n' \
  >"$folder/sevens.ini"

# Debian's pyatspi is for /usr/bin/python3.
PYTHONDONTWRITEBYTECODE=1 dbus-run-session -- /usr/bin/python3 "$here/$1" "$folder/sevens"
status=$?
[ $status = 0 ] || sed 's/^/    program: /' "$folder/stderr"
exit $status
