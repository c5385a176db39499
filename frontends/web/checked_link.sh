#!/bin/sh
# Runs the program's link (the arguments) and fails it when Asyncify says its
# list names a function the program does not have: such a name protects
# nothing, and the function it meant may be one that now waits unprotected.
out=$("$@" 2>&1)
status=$?
[ -n "$out" ] && printf '%s\n' "$out" >&2
# Binaryen says "non-matching pattern" of a name with a wildcard,
# "non-existing function name" of one without.
if [ $status -eq 0 ] && printf '%s\n' "$out" | grep -q 'Asyncify onlylist contained a non-'; then
  echo "error: the Asyncify list in frontends/web/CMakeLists.txt names functions the program does not have" >&2
  status=1
fi
if [ $status -ne 0 ]; then
  # No output is left behind to pass for a good one at the next build.
  previous=""
  for argument in "$@"; do
    [ "$previous" = "-o" ] && rm -f "$argument"
    previous=$argument
  done
fi
exit $status
