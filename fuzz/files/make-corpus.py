#!/usr/bin/env python3
"""Writes the seed corpora of the settings-file fuzzers:  fuzz/files/make-corpus.py"""
import os
import shutil
import struct

here = os.path.dirname(os.path.abspath(__file__))


def write(folder, name, data):
    path = os.path.join(here, "corpus", folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "wb") as out:
        out.write(data)


def ints(*values):
    return struct.pack("<%di" % len(values), *values)


placement = ints(44, 0, 1, -1, -1, -1, -1, 10, 10, 410, 330)
colours = ints(*[0x0000FF, 0x00FFFF, 0x00FF00, 0xFF0000, 0xFF00FF, 0xFFFF00, 0x0080FF, 0xFFFFFF, 0x808080, 0x800080])
write("prefs", "current.sav", placement + ints(1333167) + colours + ints(3, 1333167))
write("prefs", "older.sav", placement + ints(1333166))

write("music_prefs", "default.sav", ints(533833, 1, 42529945, 1, 5) + b"songs")
write("music_prefs", "off-empty-folder.sav", ints(533833, 0, 42529945, 0, 0))

os.makedirs(os.path.join(here, "corpus", "levels"), exist_ok=True)
shutil.copy(os.path.join(here, "..", "..", "data", "gsdata.sav"), os.path.join(here, "corpus", "levels", "built-in.sav"))
write("levels", "empty.sav", ints(1, 0))
