#!/usr/bin/env python3
"""Writes the demo 2D figures under resources/Show/: the fallback figure E000 and the cat pet's figure, in the
figure kit's byte formats (docs/figures.md), with small textures and the figure templates. Run from anywhere; it
rewrites the files each time, byte for byte the same."""

import json
import os
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Show")
NO_SLOT = 0xFF


def name(text):
    data = text.encode("utf-8")
    assert 1 <= len(data) <= 64
    return struct.pack("<B", len(data)) + data


def model(canvas, slots, parts, parameters):
    out = b"FGMD" + struct.pack("<HH", 1, 0) + struct.pack("<ff", *canvas) + struct.pack("<H", slots)
    out += struct.pack("<H", len(parts))
    for part, opacity, slot in parts:
        out += name(part) + struct.pack("<fB", opacity, NO_SLOT if slot is None else slot)
    out += struct.pack("<H", len(parameters))
    for parameter, low, high, default in parameters:
        out += name(parameter) + struct.pack("<fff", low, high, default)
    return out


def motion(duration_ms, loop, tracks):
    out = b"FGMO" + struct.pack("<HBB", 1, 1 if loop else 0, 0) + struct.pack("<I", duration_ms)
    out += struct.pack("<H", len(tracks))
    for parameter, keys in tracks:
        out += name(parameter) + struct.pack("<H", len(keys))
        for time_ms, value in keys:
            out += struct.pack("<If", time_ms, value)
    return out


def png(rgba, side=4):
    raw = b"".join(b"\x00" + bytes(rgba) * side for _ in range(side))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


PARAMETERS = [
    ("AngleX", -30.0, 30.0, 0.0),
    ("BodyY", -10.0, 10.0, 0.0),
    ("EyeOpenL", 0.0, 1.0, 1.0),
    ("EyeOpenR", 0.0, 1.0, 1.0),
    ("MouthOpen", 0.0, 1.0, 0.0),
]


def write(path, data):
    # Written beside the file and renamed over it: a run that fails leaves each file whole, old or new.
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    partial = f"{full}.partial-{os.getpid()}"
    try:
        with open(partial, "wb") as f:
            f.write(data)
        os.replace(partial, full)
    finally:
        if os.path.exists(partial):
            os.remove(partial)


def template(figure, zoom, offset, lead_in, motions):
    folder = "Show/" + figure
    fields = {
        "mocFile": f"{folder}/{figure}.moc",
        "textures": [f"{folder}/{figure}_Body", f"{folder}/{figure}_Head"],
        "ZoomSize": zoom,
        "OffsetPosition": offset,
        "MotionFiles": [f"{folder}/{m}" for m in motions],
        "DefaultPreMotion": lead_in,
        "DefaultMotion": "Idle.mtn",
    }
    document = {"name": figure, "components": [{"type": "RenderToTexturePuppetModel", "fields": fields}]}
    write(figure + ".json", (json.dumps(document, indent=2) + "\n").encode("utf-8"))


def main():
    # The fallback figure: body and head, no lead-in.
    write("E000/E000.moc.bytes", model((512.0, 512.0), 2, [("Body", 1.0, 0), ("Head", 1.0, 1)], PARAMETERS))
    write("E000/Idle.mtn.bytes", motion(2000, True, [("BodyY", [(0, 0.0), (1000, 2.0), (2000, 0.0)])]))
    write("E000/E000_Body.png", png((200, 200, 200, 255)))
    write("E000/E000_Head.png", png((230, 210, 190, 255)))
    template("E000", 1.0, [0.0, -1000.0, 0.0], "", ["Idle.mtn"])

    # The cat: a lead-in wave, an idle loop, a face loop, and a change of clothes with and without its weapon.
    parts = [("Body", 1.0, 0), ("Head", 1.0, 1), ("Tail", 1.0, 0), ("Ribbon", 0.0, 0)]
    write("PetCat/PetCat.moc.bytes", model((1024.0, 768.0), 3, parts, PARAMETERS))
    write("PetCat/Idle.mtn.bytes", motion(1500, True, [("BodyY", [(0, 0.0), (750, 3.0), (1500, 0.0)])]))
    write("PetCat/Hello.mtn.bytes", motion(600, False, [("AngleX", [(0, 0.0), (300, 20.0), (600, 0.0)])]))
    write("PetCat/Laugh_Face.mtn.bytes", motion(800, True, [("MouthOpen", [(0, 0.0), (400, 1.0), (800, 0.0)])]))
    write("PetCat/PetCat_Body.png", png((250, 170, 80, 255)))
    write("PetCat/PetCat_Head.png", png((250, 190, 110, 255)))
    write("PetCat/PetCat_C01.png", png((90, 140, 230, 255)))
    write("PetCat/PetCat_C01.moc.bytes", model((1024.0, 768.0), 3, parts + [("Cape", 1.0, 0)], PARAMETERS))
    write("PetCat/PetCat_C01_W.moc.bytes",
          model((1024.0, 768.0), 3, parts + [("Cape", 1.0, 0), ("Weapon", 1.0, 2)], PARAMETERS))
    template("PetCat", 1.2, [0.0, -2000.0, 0.0], "Hello.mtn", ["Idle.mtn", "Hello.mtn", "Laugh_Face.mtn"])


if __name__ == "__main__":
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib"))
    import cli

    cli.parser(__doc__, prog="make_demo_figures.py").parse_args()
    try:
        main()
    except OSError as error:
        print(f"make_demo_figures.py: {error}", file=sys.stderr)
        sys.exit(cli.USAGE)
