#!/usr/bin/python3
"""Seals an assembled site as one build: writes into index.html the digest of every file the
page loads, and completes the service worker with the digest and length of every file of the
site, so that neither the page nor the worker ever runs or serves a byte of another build.

    seal_site.py SITE SW_TEMPLATE

index.html must hold the placeholder @BUILD@ once, inside its build element; the worker's
template holds @BUILD@ where its build goes. The build's id is the digest of everything the
site is made of, the unsealed page included, so that any change of any file is a new build."""
import hashlib
import json
import os
import sys

PLACEHOLDER = "@BUILD@"
# A file's version in the addresses the page asks for: enough of its digest that two builds
# never share one.
VERSION_DIGITS = 16


def digest(data):
    return hashlib.sha256(data).hexdigest()


def main():
    site, template = sys.argv[1], sys.argv[2]
    page_path = os.path.join(site, "index.html")
    with open(page_path, encoding="utf-8") as page_file:
        page = page_file.read()
    if page.count(PLACEHOLDER) != 1:
        sys.exit(f"seal_site: {page_path} must hold {PLACEHOLDER} exactly once")
    members = sorted(name for name in os.listdir(site) if name not in ("index.html", "sw.js"))
    files = {}
    for name in members:
        with open(os.path.join(site, name), "rb") as member:
            data = member.read()
        files[name] = {"sha256": digest(data), "size": len(data)}
    made_of = "".join(f"{name} {entry['sha256']}\n" for name, entry in files.items())
    build_id = digest((made_of + digest(page.encode())).encode())[:VERSION_DIGITS]

    build = {"id": build_id, "version": VERSION_DIGITS, "files": files}
    sealed = page.replace(PLACEHOLDER, json.dumps(build, sort_keys=True, separators=(",", ":")))
    with open(page_path, "w", encoding="utf-8", newline="") as page_file:
        page_file.write(sealed)
    page_bytes = sealed.encode()
    files["index.html"] = {"sha256": digest(page_bytes), "size": len(page_bytes)}

    with open(template, encoding="utf-8") as template_file:
        worker = template_file.read()
    if worker.count(PLACEHOLDER) != 1:
        sys.exit(f"seal_site: {template} must hold {PLACEHOLDER} exactly once")
    build["files"] = dict(sorted(files.items()))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8", newline="") as worker_file:
        worker_file.write(worker.replace(
            PLACEHOLDER, json.dumps(build, sort_keys=True, indent=2)))


if __name__ == "__main__":
    main()
