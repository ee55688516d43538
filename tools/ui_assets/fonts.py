"""The text and icon fonts, as plain font files that Qt loads on every system."""

import re
import shutil

from fontTools import subset
from fontTools.ttLib import TTFont

WEIGHTS = ("Regular", "Medium", "SemiBold", "Bold", "ExtraBold")
KEYWORDS = {"class", "delete", "explicit", "public", "try"}
DIRECTED = re.compile(
    r"(arrow_(back|forward|left|right)|chevron_|keyboard_arrow_(left|right)|navigate_|send$|reply|log(in|out)$"
    r"|exit_to_app|open_in_new$|undo|redo)")


def unpack(path):
    font = TTFont(path)
    font.flavor = None
    return font


def with_tabular_digits(font):
    """Qt 6.4 cannot switch a font feature on, so the digits of equal width become a small family of their own."""
    for table in font["cmap"].tables:
        for digit in range(ord("0"), ord("9") + 1):
            if digit in table.cmap:
                table.cmap[digit] = table.cmap[digit].removesuffix(".tf") + ".tf"  # Tables may share a map.
    subsetter = subset.Subsetter(subset.Options(layout_features=[], name_IDs=["*"]))
    subsetter.populate(unicodes=range(0x20, 0x7F))
    subsetter.subset(font)
    for record in font["name"].names:
        if record.nameID in (1, 3, 4, 6, 16):
            record.string = str(record).replace("Inter", "InterTabular")
    return font


def write_text_fonts(inter, vazirmatn, out):
    for weight in WEIGHTS:
        source = inter / f"web/Inter-{weight}.woff2"
        unpack(source).save(out / f"Inter-{weight}.ttf")
        with_tabular_digits(unpack(source)).save(out / f"InterTabular-{weight}.ttf")
        shutil.copy(vazirmatn / f"fonts/ttf/Vazirmatn-{weight}.ttf", out)


def glyphs_by_name(font):
    """An icon font spells each name as a ligature."""
    letters = {glyph: chr(code).lower() for code, glyph in font.getBestCmap().items() if code < 0x80}
    glyphs = {}
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for table in lookup.SubTable:
            for first, ligatures in getattr(table, "ExtSubTable", table).ligatures.items():
                for ligature in ligatures:
                    name = "".join(letters[glyph] for glyph in [first, *ligature.Component])
                    glyphs[name] = font.getGlyphID(ligature.LigGlyph)
    return glyphs


def identifier(name):
    camel = re.sub(r"_(.)", lambda match: match[1].upper(), name)
    return f"n{camel}" if camel[0].isdigit() else f"{camel}_" if camel in KEYWORDS else camel


def write_icons(package, out, header):
    glyphs = {}
    for style in ("round", "outlined"):
        font = unpack(package / f"iconfont/material-icons-{style}.woff2")
        font.save(out / f"{style}.otf")
        glyphs[style] = glyphs_by_name(font)
    lines = [
        f"inline constexpr Icon {identifier(name)}{{{glyph}, {glyphs['outlined'].get(name, 0)}, "
        f"{'true' if DIRECTED.match(name) else 'false'}}};\n"
        for name, glyph in sorted(glyphs["round"].items())
    ]
    header.write_text("#pragma once\n\nnamespace vesk::icons {\n" + "".join(lines) + "}\n")
