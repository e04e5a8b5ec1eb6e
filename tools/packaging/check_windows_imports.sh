#!/bin/sh
# Fails unless each Windows program named, alone or inside a zip, imports only DLLs that every
# Windows 10 and 11 has: any other DLL (the compiler's runtime, a library's) would have to ship
# beside it. A zip must hold a program and no DLL at all.
#   tools/packaging/check_windows_imports.sh zorbin.exe
#   tools/packaging/check_windows_imports.sh build-windows/zorbin-1.0.0-windows-x64.zip
set -eu

# Prints the DLLs that EXE imports, one a line, as written in it.
imports() {
  x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'
}

is_system_dll() {
  case $(printf '%s' "$1" | tr '[:upper:]' '[:lower:]') in
  advapi32.dll | bcrypt.dll | comctl32.dll | comdlg32.dll | dwmapi.dll | gdi32.dll | imm32.dll | \
    kernel32.dll | msvcrt.dll | ole32.dll | oleacc.dll | oleaut32.dll | shcore.dll | \
    shell32.dll | shlwapi.dll | ucrtbase.dll | user32.dll | uxtheme.dll | version.dll | \
    winmm.dll | api-ms-win-crt-*.dll | api-ms-win-core-*.dll) return 0 ;;
  *) return 1 ;;
  esac
}

# Checks one program, NAME being how the report calls it.
check_program() {
  dlls=$(imports "$1")
  if [ -z "$dlls" ]; then
    echo "$2: no import table found"
    bad=yes
  fi
  for dll in $dlls; do
    if is_system_dll "$dll"; then
      echo "$2: $dll"
    else
      echo "$2: $dll: NOT A WINDOWS SYSTEM DLL"
      bad=yes
    fi
  done
}

check_zip() {
  members=$(mktemp)
  unzip -Z1 "$1" >"$members"
  programs=0
  while IFS= read -r member; do
    case $member in
    *.[dD][lL][lL])
      echo "$1: holds a DLL: $member"
      bad=yes
      ;;
    *.[eE][xX][eE])
      programs=$((programs + 1))
      unpacked=$(mktemp)
      unzip -p "$1" "$member" >"$unpacked"
      check_program "$unpacked" "$1: $member"
      rm -f "$unpacked"
      ;;
    esac
  done <"$members"
  rm -f "$members"
  if [ "$programs" = 0 ]; then
    echo "$1: holds no program"
    bad=yes
  fi
}

if [ $# = 0 ]; then
  echo "usage: $0 PROGRAM.exe|PACKAGE.zip..." >&2
  exit 2
fi
bad=
for file in "$@"; do
  case $file in
  *.zip) check_zip "$file" ;;
  *) check_program "$file" "$file" ;;
  esac
done
[ -z "$bad" ]
