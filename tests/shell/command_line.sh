#!/usr/bin/env bash
# The program's command line, from a shell with no display: --help and --version answer and end
# with status 0, a mistake gets one line on standard error and status 2, and none of them makes a
# file or a folder anywhere the program keeps its own.
#   command_line.sh PROGRAM VERSION
set -u
program=$1
version=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

failures=0
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

# Runs the program with the arguments in a bare environment; sets $status, $out and $err.
run() {
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" "$program" "$@" \
    >"$home/.out" 2>"$home/.err"
  status=$?
  out=$(cat "$home/.out")
  err=$(cat "$home/.err")
  rm -f "$home/.out" "$home/.err"
}

# Arguments | expected status | standard output: a pattern, or "=" and the whole text | standard
# error's line
cases=(
  "--help|0|^Usage: sevens \[options\].*-v, --version|"
  "-h|0|^Usage: sevens \[options\]|"
  "--version|0|=MOX BIL! Sevens $version|"
  "-v|0|=MOX BIL! Sevens $version|"
  "-platform offscreen --version|0|=MOX BIL! Sevens $version|"
  "-style=fusion -reverse --help|0|^Usage: sevens|"
  "--bogus|2||sevens: Unknown option 'bogus'."
  "--version extra|2||sevens: unexpected argument 'extra'"
  "-platform|2||sevens: Missing value after '-platform'."
  "--host 0|2||sevens: --host needs a port from 1 to 65535, not '0'"
  "--host 70000|2||sevens: --host needs a port from 1 to 65535, not '70000'"
  "--host 47777 --join 127.0.0.1:47777 --table-code 123456|2||sevens: --host and --join cannot go together"
  "--join 127.0.0.1|2||sevens: --join needs ADDRESS:PORT, not '127.0.0.1'"
  "--join :47777 --table-code 123456|2||sevens: --join needs ADDRESS:PORT, not ':47777'"
  "--join [::1]:47777|2||sevens: --join needs --table-code"
  "--host 47777 --table-code 12345|2||sevens: --table-code needs six digits, not '12345'"
  "--help|0|--host <PORT>.*--join <ADDRESS:PORT>.*--table-code <CODE>|"
)
for case in "${cases[@]}"; do
  IFS='|' read -r args want_status want_out want_err <<<"$case"
  # shellcheck disable=SC2086  # the arguments split at spaces, as a shell would split them
  run $args
  [ "$status" = "$want_status" ] || fail "sevens $args: status $status, not $want_status (stderr: $err)"
  if [ "${want_out:0:1}" = "=" ]; then
    [ "$out" = "${want_out:1}" ] || fail "sevens $args: standard output is '$out', not '${want_out:1}'"
  elif [ -n "$want_out" ]; then
    grep -Ezq -- "$want_out" <<<"$out" || fail "sevens $args: standard output does not match '$want_out': $out"
  else
    [ -z "$out" ] || fail "sevens $args: standard output not empty: $out"
  fi
  [ "$err" = "$want_err" ] || fail "sevens $args: standard error is '$err', not '$want_err'"
done

# Nothing was made: no settings, no data folder, no runtime folder.
made=$(find "$home" -mindepth 1)
[ -z "$made" ] || fail "files were made: $made"

[ $failures = 0 ] && echo "ok   the command line: ${#cases[@]} cases"
exit $((failures > 0))
