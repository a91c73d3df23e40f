#!/usr/bin/env python3
"""Compiles one language's help pages into a CHM file with chmcmd.

usage: build_help.py SOURCE_DIR STYLE_SHEET CODEPAGE CHARSET WORK_DIR OUTPUT

The pages are UTF-8 in the repository. The help viewer reads the contents file, the title and the
pages' declared charset in the help file's own code page, so every text file is re-encoded into
CODEPAGE (a Python codec: cp1252, gbk) and its meta charset becomes CHARSET before compiling. A
character that the code page cannot hold stops the build.
"""
import pathlib
import shutil
import subprocess
import sys

TEXT_SUFFIXES = {".html", ".hhc", ".hhk", ".hhp", ".css"}
UTF8_META = "charset=utf-8"


def stage(source, style_sheet, codepage, charset, work):
    if work.exists():
        shutil.rmtree(work)
    work.mkdir(parents=True)
    files = sorted(source.iterdir()) + [style_sheet]
    for path in files:
        if path.suffix not in TEXT_SUFFIXES:
            continue
        text = path.read_text(encoding="utf-8")
        if path.suffix in (".html", ".hhc"):
            if UTF8_META not in text:
                sys.exit(f"{path}: no '{UTF8_META}' meta tag to re-declare")
            text = text.replace(UTF8_META, f"charset={charset}")
        try:
            data = text.encode(codepage)
        except UnicodeEncodeError as error:
            sys.exit(f"{path}: {error}")
        (work / path.name).write_bytes(data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n"))


def main():
    source, style_sheet, codepage, charset, work, output = sys.argv[1:7]
    source, work, output = pathlib.Path(source), pathlib.Path(work), pathlib.Path(output)
    stage(source, pathlib.Path(style_sheet), codepage, charset, work)
    projects = list(work.glob("*.hhp"))
    if len(projects) != 1:
        sys.exit(f"{source}: expected one .hhp project, found {len(projects)}")
    result = subprocess.run(["chmcmd", "--verbosity", "1", projects[0].name], cwd=work, capture_output=True,
                            text=True, errors="replace")
    compiled = work / output.name
    # chmcmd reports some failures only on its output and leaves an empty file behind.
    if result.returncode != 0 or not compiled.exists() or compiled.stat().st_size == 0:
        sys.exit(f"chmcmd failed for {projects[0]}:\n{result.stdout}{result.stderr}")
    output.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(compiled, output)


if __name__ == "__main__":
    main()
