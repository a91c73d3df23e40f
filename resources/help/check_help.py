#!/usr/bin/env python3
"""Checks the compiled help files: every page of the repository is inside, in the help file's code page
and with its charset declared, the contents entries point at pages that exist, and the help file's
language, title, contents file and start page are those of its project.

usage: check_help.py BIN_DIR HELP_SOURCE_DIR
"""
import pathlib
import re
import struct
import subprocess
import sys
import tempfile

# help file, source folder, language id, code page, declared charset, title
HELP_FILES = [
    ("PzTablet_en.chm", "en", 0x0409, "cp1252", "windows-1252", "PzTablet Help"),
    ("PzTablet.chm", "zh-CN", 0x0804, "gbk", "gb2312", "PzTablet 帮助"),
]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def names_in(chm):
    listing = subprocess.run(["chmls", "--no-page", "-n", "list", str(chm)], capture_output=True, text=True,
                             errors="replace", check=True).stdout
    return {line.strip() for line in listing.splitlines() if line.startswith("/")}


def extract(chm, name, work):
    target = work / name.strip("/").replace("#", "_")
    subprocess.run(["chmls", "extract", str(chm), name, str(target)], capture_output=True, check=True)
    return target.read_bytes()


def system_records(data):
    """The #SYSTEM file: a version, then (code, length, data) records."""
    records, offset = {}, 4
    while offset + 4 <= len(data):
        code, length = struct.unpack_from("<HH", data, offset)
        records[code] = data[offset + 4:offset + 4 + length]
        offset += 4 + length
    return records


def c_string(data):
    return data.split(b"\0", 1)[0]


def check_help_file(bin_dir, source_root, work, chm_name, folder, lcid, codepage, charset, title):
    chm = bin_dir / chm_name
    if not chm.is_file() or chm.stat().st_size == 0:
        failures.append(f"{chm}: missing or empty")
        return
    source = source_root / folder
    names = names_in(chm)
    pages = sorted(p for p in source.iterdir() if p.suffix in (".html", ".hhc"))
    check(len(pages) >= 6, f"{source}: only {len(pages)} pages")
    for page in pages:
        name = "/" + page.name
        if name not in names:
            failures.append(f"{chm_name}: {page.name} is missing")
            continue
        expected = page.read_text(encoding="utf-8").replace("charset=utf-8", f"charset={charset}")
        try:
            stored = extract(chm, name, work).decode(codepage).replace("\r\n", "\n")
        except UnicodeDecodeError as error:
            failures.append(f"{chm_name}{name}: not {codepage}: {error}")
            continue
        check(stored == expected, f"{chm_name}{name}: differs from {page}")
        check(f"charset={charset}" in stored, f"{chm_name}{name}: does not declare {charset}")
        for target in re.findall(r'(?:href|value)="([\w-]+\.(?:html|css))"', stored):
            check("/" + target in names, f"{chm_name}{name}: points at {target}, which is not inside")
    check("/style.css" in names, f"{chm_name}: style.css is missing")

    records = system_records(extract(chm, "/#SYSTEM", work))
    check(4 in records and struct.unpack_from("<I", records[4])[0] == lcid,
          f"{chm_name}: language id is not {lcid:#06x}")
    check(c_string(records.get(3, b"")).decode(codepage, "replace") == title, f"{chm_name}: title is not {title}")
    check(c_string(records.get(0, b"")) == b"toc.hhc", f"{chm_name}: contents file is not toc.hhc")
    check(c_string(records.get(2, b"")) == b"index.html", f"{chm_name}: start page is not index.html")


def main():
    bin_dir, source_root = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    with tempfile.TemporaryDirectory() as work:
        for help_file in HELP_FILES:
            check_help_file(bin_dir, source_root, pathlib.Path(work), *help_file)
    for failure in failures:
        print("FAILED:", failure)
    if not failures:
        print("help files hold every page:", ", ".join(name for name, *_ in HELP_FILES))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
