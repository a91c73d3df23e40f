#!/usr/bin/env python3
"""Renders the pictures listed in artwork.list from their SVG sources (rsvg-convert) into Windows
bitmaps (24-bit BMP), icons (32-bit ICO, one image per size) and cursors (CUR with the hot spot), and
writes artwork.rc naming them by resource number.

usage: render_artwork.py OUTDIR
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def read_list():
    items = []
    with open(os.path.join(HERE, "artwork.list"), encoding="utf-8") as listing:
        for line in listing:
            fields = line.split("#", 1)[0].split()
            if not fields:
                continue
            kind, number, source, sizes = fields[:4]
            items.append((kind, int(number), source, sizes, fields[4] if len(fields) > 4 else ""))
    return items


def render_png(source, width, height, scratch):
    out = os.path.join(scratch, "%s-%dx%d.png" % (os.path.basename(source), width, height))
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", out, source], check=True)
    return out


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    """Width, height and top-down rows of RGBA bytes of an 8-bit RGB or RGBA, non-interlaced PNG."""
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                sys.exit("%s: only 8-bit RGB or RGBA non-interlaced PNG files are supported" % path)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    step = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + paeth(left, up, corner)) & 0xFF
        previous = line
        if step == 3:
            line = bytearray(b"".join(bytes(line[i:i + 3]) + b"\xff" for i in range(0, stride, 3)))
        rows.append(bytes(line))
    return width, height, rows


def opaque_pixels(width, rows):
    """Bottom-up rows of (blue, green, red) tuples; transparent pixels are laid over white."""
    result = []
    for row in reversed(rows):
        line = []
        for x in range(width):
            r, g, b, a = row[4 * x:4 * x + 4]
            line.append(tuple((c * a + 255 * (255 - a)) // 255 for c in (b, g, r)))
        result.append(line)
    return result


def rle8(lines):
    """Run-length encoding of 8-bit rows: (count, index) runs, end of line, end of picture."""
    out = bytearray()
    for line in lines:
        x = 0
        while x < len(line):
            run = 1
            while x + run < len(line) and run < 255 and line[x + run] == line[x]:
                run += 1
            out += bytes((run, line[x]))
            x += run
        out += b"\0\0"
    out[-2:] = b"\0\1"
    return bytes(out)


def bmp(width, height, rows, option):
    """A bottom-up BMP: 8-bit with a palette (run-length encoded for "rle") when the picture has at
    most 256 colours and the option is not "rgb", else 24-bit."""
    pixels = opaque_pixels(width, rows)
    colours = sorted({p for line in pixels for p in line})
    if option != "rgb" and len(colours) <= 256:
        index = {c: i for i, c in enumerate(colours)}
        lines = [bytes(index[p] for p in line) for line in pixels]
        palette = b"".join(bytes(c) + b"\0" for c in colours)
        if option == "rle":
            body, bits, compression = rle8(lines), 8, 1
        else:
            stride = (width + 3) & ~3
            body, bits, compression = b"".join(l + b"\0" * (stride - width) for l in lines), 8, 0
    else:
        stride = (width * 3 + 3) & ~3
        palette, bits, compression = b"", 24, 0
        body = b"".join(b"".join(bytes(p) for p in line) + b"\0" * (stride - 3 * width) for line in pixels)
        colours = []
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, len(body), 2835, 2835,
                         len(colours), 0)
    offset = 14 + len(header) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(body), 0, 0, offset) + header + palette + body


def icon_image(width, height, rows):
    """One 32-bit icon image: header (double height), BGRA rows bottom-up, then the AND mask."""
    colour = bytearray()
    for row in reversed(rows):
        for x in range(width):
            r, g, b, a = row[4 * x:4 * x + 4]
            colour += bytes((b, g, r, a))
    mask_stride = ((width + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x in range(width):
            if row[4 * x + 3] < 128:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + colour + mask


def icon_file(images, cursor_hotspot=None):
    """ICO (type 1) or, with a hot spot, CUR (type 2): a directory followed by the images."""
    kind = 2 if cursor_hotspot else 1
    directory = struct.pack("<HHH", 0, kind, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, image in images:
        planes, bits = cursor_hotspot if cursor_hotspot else (1, 32)
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, planes, bits, len(image), offset)
        offset += len(image)
        body += image
    return directory + body


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    rc = ["// Generated from artwork.list by render_artwork.py.", "#include <windows.h>"]
    kinds = {"bitmap": ("BITMAP", ".bmp"), "icon": ("ICON", ".ico"), "cursor": ("CURSOR", ".cur")}
    with tempfile.TemporaryDirectory() as scratch:
        for kind, number, source, sizes, option in read_list():
            svg = os.path.join(HERE, "svg", source)
            name = os.path.splitext(source)[0] + kinds[kind][1]
            if kind == "bitmap":
                width, height = (int(v) for v in sizes.split("x"))
                content = bmp(*read_png(render_png(svg, width, height, scratch)), option)
            else:
                images = []
                for size in (int(v) for v in sizes.split(",")):
                    w, h, rows = read_png(render_png(svg, size, size, scratch))
                    images.append((size, icon_image(w, h, rows)))
                hotspot = tuple(int(v) for v in option.split(",")) if kind == "cursor" else None
                content = icon_file(images, hotspot)
            with open(os.path.join(out, name), "wb") as f:
                f.write(content)
            rc.append('%d %s "%s"' % (number, kinds[kind][0], name))
    with open(os.path.join(out, "artwork.rc"), "w") as f:
        f.write("\n".join(rc) + "\n")


if __name__ == "__main__":
    main()
