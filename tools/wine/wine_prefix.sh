#!/bin/sh
# Makes a throwaway Wine prefix, never ~/.wine, and prints its path on stdout:
#   prefix=$(tools/wine/wine_prefix.sh)          a new one under $TMPDIR (or /tmp)
#   prefix=$(tools/wine/wine_prefix.sh DIR)      DIR, made the first time, reused after
# The caller runs Wine with WINEPREFIX="$prefix" and the WINEDEBUG and WINEDLLOVERRIDES below
# (tools/wine/wine_run.sh does), and removes the folder when done.
#
# The prefix is set up without a dialog: no Mono or Gecko to offer, no menu entries or file
# associations written into the user's home. Its Japanese fonts are Debian's IPA Gothic, put in
# place of the Windows faces that message boxes, dialogs and our own labels ask for.
set -eu

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

if [ $# -gt 0 ]; then
  mkdir -p "$1"
  prefix=$(cd "$1" && pwd)
else
  prefix=$(mktemp -d "${TMPDIR:-/tmp}/zorbin-wine.XXXXXX")
fi
case "$prefix" in
"$HOME/.wine" | "$HOME/.wine/"*)
  echo "zorbin: refusing to use the user's own Wine prefix $prefix" >&2
  exit 1
  ;;
esac
export WINEPREFIX="$prefix"

# A prefix this script finished before: its user.reg already holds the replacements.
if grep -q '"IPAPGothic"' "$prefix/user.reg" 2>/dev/null; then
  echo "$prefix"
  exit 0
fi

# At fixed addresses: tools/wine/wine_run.sh says why.
setarch -R wineboot -i >/dev/null 2>&1

# regedit reads Unicode .reg files as UTF-16LE with a byte order mark, whatever the locale.
reg="$prefix/zorbin-fonts.reg"
{
  printf '\357\273\277Windows Registry Editor Version 5.00\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
  for face in 'ＭＳ Ｐゴシック' 'MS PGothic' 'MS UI Gothic' 'MS Shell Dlg' 'MS Shell Dlg 2' \
    'Tahoma' 'Segoe UI' 'Meiryo' 'Meiryo UI' 'Yu Gothic UI'; do
    printf '"%s"="IPAPGothic"\r\n' "$face"
  done
  # The fixed-pitch faces get the fixed-pitch cut.
  for face in 'ＭＳ ゴシック' 'MS Gothic'; do
    printf '"%s"="IPAGothic"\r\n' "$face"
  done
} | iconv -f UTF-8 -t UTF-16LE >"$reg"
setarch -R wine regedit /S "$reg" >/dev/null 2>&1
rm -f "$reg"
# The registry reaches user.reg when the prefix's wineserver ends.
wineserver -w

if ! grep -q '"IPAPGothic"' "$prefix/user.reg"; then
  echo "zorbin: the font replacements did not reach the Wine prefix $prefix" >&2
  exit 1
fi
echo "$prefix"
