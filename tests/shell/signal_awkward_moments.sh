#!/usr/bin/env bash
# The real program under Xvfb, signalled at the moments where nobody can answer it: while a box
# of the start is open, while a new user's write waits on a lock another program holds on the
# database, and while the settings cannot be written as it closes. Each time it must end within
# its limit, never write a settings file naming a user it has not stored, exit with status 0
# only when everything was saved, and otherwise say what went wrong on standard error.
#   signal_awkward_moments.sh PROGRAM FRESH_DATABASE PASSWORD_HEADER
set -u
program=$1
fresh_db=$2
password=$(sed -n 's/.*kDefaultDatabasePassword\[\] = "\(.*\)";/\1/p' "$3")
. "$(dirname "$0")/xvfb-session.sh"

# new_folder NAME [DB_PATH]: a copy of the program with a fresh database and settings.
new_folder() {
  folder=$work/$1
  mkdir -p "$folder"
  cp "$program" "$folder/sevens"
  cp "$fresh_db" "$folder/MoxBil.mdb"
  printf '[Options]\r\nuser_id=0\r\ndb_path=%s\r\nmaxform=0\r\nsoundon=FALSE\r\nanimspd=40\r\ncopylnk=FALSE\r\nanimals=FALSE\r\n' \
    "${2:-APPPATH}" >"$folder/sevens.ini"
}

# start [ULIMIT_F]: starts the program in $folder; sets $pid. A background command of a script
# starts with SIGINT ignored: start it as a desktop would, with the default.
# What the program writes on standard error goes through a reader of its own, so that a limit
# on the program's file sizes does not stop it from reaching the file.
start() {
  mkfifo "$folder/stderr.pipe"
  cat "$folder/stderr.pipe" >"$folder/stderr" &
  reader=$!
  (
    if [ -n "${1:-}" ]; then
      # Writes past the limit fail with "File too large" instead of killing the program.
      trap '' XFSZ
      ulimit -f "$1"
    fi
    exec env --default-signal=INT "$folder/sevens" 2>"$folder/stderr.pipe"
  ) &
  pid=$!
}

# window TITLE: waits for a visible window with exactly that title; prints its id.
window() {
  find_window "^$1\$" 20
}

# signal_and_wait LIMIT_MS: sends SIGTERM and waits for the end; sets $took and $status.
signal_and_wait() {
  local sent
  sent=$(now_ms)
  kill -TERM $pid
  timeout $(($1 / 1000 + 5)) tail -s 0.02 --pid=$pid -f /dev/null
  took=$(($(now_ms) - sent))
  if kill -0 $pid 2>/dev/null; then
    status=hung
    kill -KILL $pid
    wait $pid 2>/dev/null
    return
  fi
  wait $pid
  status=$?
  wait $reader 2>/dev/null
}

# report NAME PROBLEM...: one line for the case.
report() {
  local name=$1
  shift
  wait $reader 2>/dev/null
  if [ $# -gt 0 ]; then
    fail "$name: $*"
    sed 's/^/    /' "$folder/stderr"
  else
    echo "ok   $name: ended ${took} ms after SIGTERM, status $status"
  fi
}

sql() {
  printf "PRAGMA key = '%s';\n%s\n" "${password//\'/\'\'}" "$1" |
    sqlcipher -batch -noheader "$folder/MoxBil.mdb" 2>&1 | grep -v '^ok$'
}

# --- a box of the start ----------------------------------------------------------------------
# The database folder of the settings is gone: the start says it switches to the program's
# own and waits for OK. A signal then ends the program as the player's close would: the
# switch is kept in the settings.
start_box() {
  new_folder start-box "$work/gone"
  start
  if [ -z "$(window 'Database Path')" ]; then
    fail "start box: no \"Database Path\" box"; kill -KILL $pid; wait $pid 2>/dev/null; return
  fi
  signal_and_wait 1000
  local problems=()
  [ "$status" = 0 ] || problems+=("status $status")
  [ "$took" -le 1000 ] || problems+=("took ${took} ms")
  grep -q "^db_path=$folder"$'\r$' "$folder/sevens.ini" || problems+=("the switch was not saved")
  report "start box" "${problems[@]}"
}

# --- a write that waits on a lock ------------------------------------------------------------
# Another program holds an exclusive lock on the database while the player adds a new user;
# the signal comes while the program's write waits for the lock. With release_at=signal the
# lock goes right after the signal, within the database's busy limit, and the program finishes
# the write; with release_at=end it is held until the program has ended, and the write fails.
locked_write() {
  local name=$1 release_at=$2
  new_folder "$name"
  start
  local player
  player=$(window 'MOX BIL! Sevens')
  if [ -z "$player" ]; then
    fail "$name: no player window"; kill -KILL $pid; wait $pid 2>/dev/null; return
  fi
  # The lock is taken once the dialog has read the users.
  mkfifo "$folder/lock.in"
  sqlcipher -batch -noheader "$folder/MoxBil.mdb" <"$folder/lock.in" >"$folder/lock.out" 2>&1 &
  local holder=$!
  exec 4>"$folder/lock.in"
  printf "PRAGMA key = '%s';\nBEGIN EXCLUSIVE;\nSELECT 'held', count(*) FROM user;\n" \
    "${password//\'/\'\'}" >&4
  local deadline=$(($(now_ms) + 10000))
  until grep -q '^held' "$folder/lock.out"; do
    if [ "$(now_ms)" -gt $deadline ]; then
      fail "$name: the lock was not taken"; kill -KILL $pid $holder; wait $pid $holder 2>/dev/null; return
    fi
    sleep 0.05
  done

  xdotool windowfocus --sync "$player" type --delay 20 Lock
  xdotool windowfocus --sync "$player" key Return
  # The write has begun once its worker thread is there.
  deadline=$(($(now_ms) + 10000))
  until grep -qs '^DatabaseWork' /proc/$pid/task/*/comm; do
    if [ "$(now_ms)" -gt $deadline ]; then break; fi
    sleep 0.02
  done

  local sent
  sent=$(now_ms)
  kill -TERM $pid
  if [ "$release_at" = signal ]; then
    printf 'COMMIT;\n.quit\n' >&4
  fi
  # The database's busy limit is 3 s; the program may take that and a little more.
  timeout 10 tail -s 0.02 --pid=$pid -f /dev/null
  took=$(($(now_ms) - sent))
  local hung=false
  if kill -0 $pid 2>/dev/null; then
    hung=true
    kill -KILL $pid
  fi
  wait $pid 2>/dev/null
  status=$?
  wait $reader 2>/dev/null
  if $hung; then status=hung; fi
  if [ "$release_at" = end ]; then
    printf 'COMMIT;\n.quit\n' >&4
  fi
  exec 4>&-
  wait $holder 2>/dev/null

  local problems=()
  [ "$status" != hung ] || problems+=("still running ${took} ms after SIGTERM")
  [ "$took" -le 4500 ] || problems+=("took ${took} ms")
  local id stored
  id=$(sed -n 's/^user_id=\([0-9]*\)\r$/\1/p' "$folder/sevens.ini")
  stored=$(sql "SELECT name FROM user WHERE userid = ${id:-0};")
  if [ "${id:-0}" != 0 ] && [ "$stored" != Lock ]; then
    problems+=("the settings name user $id, which is not stored")
  fi
  if [ "$release_at" = signal ]; then
    [ "$status" = 0 ] || problems+=("status $status")
    [ "$stored" = Lock ] || problems+=("the new user was not kept (user_id=${id:-none})")
  else
    [ "$status" != 0 ] || problems+=("status 0 though the write failed")
    grep -q 'database is locked' "$folder/stderr" || problems+=("no word of the lock on standard error")
  fi
  report "$name" "${problems[@]}"
}

# --- settings that cannot be written as the program closes ------------------------------------
# With no room for a single byte, the close cannot write the settings. After a signal nobody is
# there to read a box: the program says so on standard error, ends at once with a failing
# status, and the old settings stay whole.
full_disk_close() {
  new_folder full-disk
  cp "$folder/sevens.ini" "$folder/sevens.ini.before"
  start 0
  if [ -z "$(window 'MOX BIL! Sevens')" ]; then
    fail "full disk: no player window"; kill -KILL $pid; wait $pid 2>/dev/null; return
  fi
  signal_and_wait 1000
  local problems=()
  [ "$status" != hung ] || problems+=("still running ${took} ms after SIGTERM")
  [ "$status" != 0 ] || problems+=("status 0 though the settings were not saved")
  [ "$took" -le 1000 ] || problems+=("took ${took} ms")
  grep -q 'Ini Save Error' "$folder/stderr" || problems+=("no \"Ini Save Error\" on standard error")
  cmp -s "$folder/sevens.ini" "$folder/sevens.ini.before" || problems+=("the old settings were changed")
  report "full disk" "${problems[@]}"
}

start_box
locked_write lock-released-after-signal signal
locked_write lock-held-past-the-end end
full_disk_close

exit $failures
