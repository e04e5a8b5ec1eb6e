#!/usr/bin/python3
"""Prints each file of the site with its size raw and gzipped at level 9, and the totals; fails
when the gzipped total is above the budget, which is what a first visit downloads at most.
    tools/measure/web_site_size.py SITE_DIR [BUDGET_BYTES]"""
import gzip
import pathlib
import sys

BUDGET = 300 * 1024


def main():
    site = pathlib.Path(sys.argv[1])
    budget = int(sys.argv[2]) if len(sys.argv) > 2 else BUDGET
    files = sorted(path for path in site.rglob("*") if path.is_file())
    if not files:
        sys.exit(f"no files in {site}")
    raw_total = gzip_total = 0
    print(f"{'file':<28}{'raw':>10}{'gzip -9':>10}")
    for path in files:
        data = path.read_bytes()
        # mtime=0 keeps the header free of the clock, so that a run gives the same figures.
        packed = len(gzip.compress(data, compresslevel=9, mtime=0))
        raw_total += len(data)
        gzip_total += packed
        print(f"{str(path.relative_to(site)):<28}{len(data):>10}{packed:>10}")
    print(f"{'total':<28}{raw_total:>10}{gzip_total:>10}")
    verdict = "within" if gzip_total <= budget else "above"
    print(f"gzip total {gzip_total} bytes: {verdict} the budget of {budget}")
    return 0 if gzip_total <= budget else 1


if __name__ == "__main__":
    sys.exit(main())
