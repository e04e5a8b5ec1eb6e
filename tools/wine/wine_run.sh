#!/bin/sh
# Runs a Windows program under Wine and exits with its status:
#   tools/wine/wine_run.sh PROGRAM.exe [ARGS...]                 in a prefix made for this run alone
#   tools/wine/wine_run.sh --prefix DIR PROGRAM.exe [ARGS...]    in DIR, made on first use, then reused
# The second is the cross build's emulator, one run per test: Wine's set-up of a prefix
# (seconds) is paid once, and its server with the prefix's own processes stays up between runs.
# Its windows are on Wine's null display driver, off any screen.
set -eu
here=$(dirname "$0")
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Debian's Wine has no preloader to keep free the addresses Windows fixes: with the addresses
# randomised, about one start in five thousand fails ("failed to map the shared user data").
wine="setarch -R wine"

if [ "${1-}" != --prefix ]; then
  WINEPREFIX=$("$here/wine_prefix.sh")
  export WINEPREFIX
  status=0
  $wine "$@" || status=$?
  wineserver -k 2>/dev/null || true
  wineserver -w
  rm -rf "$WINEPREFIX"
  exit "$status"
fi

mkdir -p "$2"
# One run at a time sets the prefix up; no child keeps the lock (fd 9).
{
  flock 9
  WINEPREFIX=$("$here/wine_prefix.sh" "$2" 9>&-)
  export WINEPREFIX
  # The test programs' windows live on Wine's null display driver, with no screen, whatever
  # DISPLAY says. The driver is chosen when a server first makes the desktop: set before any.
  if [ ! -e "$2/.zorbin-null-display" ]; then
    $wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >/dev/null 2>&1 9>&-
    wineserver -w 9>&-
    touch "$2/.zorbin-null-display"
  fi
  # A server of our own, up ten seconds past each run, and the prefix's own processes (services,
  # devices) started with no standard streams. Left to the program, Debian's Wine would start a
  # server that ends with it, and the processes would hold the program's output open while they
  # stop: ctest waits for that, a second and more per test.
  if wineserver -p10 </dev/null >/dev/null 2>&1 9>&-; then
    $wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
  fi
} 9>"$2/.zorbin-lock"
shift 2
exec $wine "$@"
