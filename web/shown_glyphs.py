#!/usr/bin/python3
"""Prints every character of the string literals in the given C++ files, and printable ASCII:
the characters the game can show, for the font subset."""
import re
import sys

shown = set(chr(c) for c in range(0x20, 0x7F))
for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as source:
        for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', source.read()):
            shown.update(literal)
print("".join(sorted(shown)))
