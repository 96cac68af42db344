#!/usr/bin/python3
"""Cuts the bundled fonts down to the characters the game can show.

Usage: web-fonts.py OUT_DIR TEXT_FILE...

Every character of the given files (the data folder's texts and the game's sources, whose
literals are shown too), and its upper-case form, is kept; layout tables stay whole so
Devanagari and Thai still shape. The CJK faces come in regular only: bold text in those
scripts is drawn with the regular face.
"""
import os
import sys

from fontTools import subset

NOTO = "/usr/share/fonts/truetype/noto"
CJK = "/usr/share/fonts/opentype/noto"
# (source file, index in a collection, bundled name): FontLibrary's web table uses these names.
FONTS = [
    (f"{NOTO}/NotoSans-Regular.ttf", 0, "NotoSans-Regular.ttf"),
    (f"{NOTO}/NotoSans-Bold.ttf", 0, "NotoSans-Bold.ttf"),
    (f"{NOTO}/NotoSansDevanagari-Regular.ttf", 0, "NotoSansDevanagari-Regular.ttf"),
    (f"{NOTO}/NotoSansDevanagari-Bold.ttf", 0, "NotoSansDevanagari-Bold.ttf"),
    (f"{NOTO}/NotoSansThai-Regular.ttf", 0, "NotoSansThai-Regular.ttf"),
    (f"{NOTO}/NotoSansThai-Bold.ttf", 0, "NotoSansThai-Bold.ttf"),
    # NotoSansCJK-Regular.ttc holds JP, KR, SC, TC, HK in that order.
    (f"{CJK}/NotoSansCJK-Regular.ttc", 0, "NotoSansCJKjp-Regular.otf"),
    (f"{CJK}/NotoSansCJK-Regular.ttc", 1, "NotoSansCJKkr-Regular.otf"),
    (f"{CJK}/NotoSansCJK-Regular.ttc", 3, "NotoSansCJKtc-Regular.otf"),
]


def characters(paths):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars.add("\uFFFD")  # what a malformed text decodes to
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        chars.update(text)
        chars.update(text.upper())
    return sorted(c for c in chars if c.isprintable() or c == "\u00A0")


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: web-fonts.py OUT_DIR TEXT_FILE...")
    out_dir, paths = sys.argv[1], sys.argv[2:]
    os.makedirs(out_dir, exist_ok=True)
    text = "".join(characters(paths))
    for source, index, name in FONTS:
        if not os.path.exists(source):
            sys.exit(f"web-fonts: {source} is missing (Debian packages fonts-noto-core, fonts-noto-cjk)")
        options = subset.Options()
        options.layout_features = ["*"]
        options.hinting = False
        options.font_number = index
        options.notdef_outline = True
        font = subset.load_font(source, options, dontLoadGlyphNames=True)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        subset.save_font(font, os.path.join(out_dir, name), options)


if __name__ == "__main__":
    main()
