#!/usr/bin/python3
"""A copy of the program that differs from it in every file while running the same: the
script with a comment added, the WebAssembly with a custom section, which every engine skips.
The update checks deploy a site built from it over one built from the original.

    marked_program.py PROGRAM COPY     (paths without .js and .wasm)"""
import os
import sys

MARK = b"zorbin-second-build"


def leb128(value):
    out = bytearray()
    while True:
        byte, value = value & 0x7F, value >> 7
        out.append(byte | (0x80 if value else 0))
        if not value:
            return bytes(out)


def main():
    program, copy = sys.argv[1], sys.argv[2]
    os.makedirs(os.path.dirname(copy), exist_ok=True)
    with open(program + ".js", "rb") as script:
        data = script.read()
    with open(copy + ".js", "wb") as script:
        script.write(data + b"\n// " + MARK + b"\n")
    with open(program + ".wasm", "rb") as module:
        data = module.read()
    payload = leb128(len(MARK)) + MARK
    with open(copy + ".wasm", "wb") as module:
        module.write(data + b"\x00" + leb128(len(payload)) + payload)


if __name__ == "__main__":
    main()
