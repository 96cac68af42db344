#!/usr/bin/python3
"""Cuts the bundled fonts down to the characters the game can show.

Usage: web-fonts.py OUT_DIR TEXT_FILE...

Every character of the given files (the data folder's texts and the game's sources, whose
literals are shown too), and its upper-case form, is kept; layout tables stay whole so
Devanagari and Thai still shape. A CJK face draws the texts of its own language, so it keeps
the characters of that language's data files and of the sources only. The CJK faces come in
regular only: bold text in those scripts is drawn with the regular face.
"""
import json
import os
import sys

from fontTools import subset

NOTO = "/usr/share/fonts/truetype/noto"
CJK = "/usr/share/fonts/opentype/noto"
# (source file, index in a collection, bundled name, language whose data it draws or None for
# all): FontLibrary's web table uses these names.
FONTS = [
    (f"{NOTO}/NotoSans-Regular.ttf", 0, "NotoSans-Regular.ttf", None),
    (f"{NOTO}/NotoSans-Bold.ttf", 0, "NotoSans-Bold.ttf", None),
    (f"{NOTO}/NotoSansDevanagari-Regular.ttf", 0, "NotoSansDevanagari-Regular.ttf", None),
    (f"{NOTO}/NotoSansDevanagari-Bold.ttf", 0, "NotoSansDevanagari-Bold.ttf", None),
    (f"{NOTO}/NotoSansThai-Regular.ttf", 0, "NotoSansThai-Regular.ttf", None),
    (f"{NOTO}/NotoSansThai-Bold.ttf", 0, "NotoSansThai-Bold.ttf", None),
    # NotoSansCJK-Regular.ttc holds JP, KR, SC, TC, HK in that order.
    (f"{CJK}/NotoSansCJK-Regular.ttc", 0, "NotoSansCJKjp-Regular.otf", "Japanese"),
    (f"{CJK}/NotoSansCJK-Regular.ttc", 1, "NotoSansCJKkr-Regular.otf", "Korean"),
    (f"{CJK}/NotoSansCJK-Regular.ttc", 3, "NotoSansCJKtc-Regular.otf", "Chinese"),
]
# The catalog's working names, which the game never shows.
HIDDEN_KEYS = {"cnName"}


def shown_text(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    if not path.endswith(".json"):
        return text
    try:
        data = json.loads(text)
    except ValueError:
        return text  # a damaged file still contributes what it holds
    parts = []

    def walk(node):
        if isinstance(node, dict):
            for key, value in node.items():
                parts.append(key)
                if key not in HIDDEN_KEYS:
                    walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)
        else:
            parts.append(str(node))

    walk(data)
    return "\n".join(parts)


def language_of(path):
    name = os.path.basename(path)
    if not name.endswith(".json") or "_" not in name:
        return None
    return name[name.rindex("_") + 1:-len(".json")]


def characters(texts):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars.add("\uFFFD")  # what a malformed text decodes to
    for text in texts:
        chars.update(text)
        chars.update(text.upper())
    return "".join(sorted(c for c in chars if c.isprintable() or c == "\u00A0"))


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: web-fonts.py OUT_DIR TEXT_FILE...")
    out_dir, paths = sys.argv[1], sys.argv[2:]
    os.makedirs(out_dir, exist_ok=True)
    texts = [(language_of(p), shown_text(p)) for p in paths]
    for source, index, name, language in FONTS:
        # Sources and files of no language (settings) count for every face.
        text = characters(t for lang, t in texts if language is None or lang in (None, language))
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
