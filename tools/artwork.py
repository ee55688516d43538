"""Draws Vesk's mark, and writes it as the Windows icons and splash, and as arrays for the Linux host."""

import math
import struct
import sys
from pathlib import Path

ACCENT = (0xFF, 0x4F, 0x00)
WHITE = (0xFF, 0xFF, 0xFF)
CHARCOAL = (0x2B, 0x2B, 0x2B)
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
TRAY_SIZES = (16, 20, 24, 32, 48)
TRAY_COLORS = {  # Of the tile and of the letter.
    "tray_icon": (WHITE, CHARCOAL),
    "tray_icon_dark": (CHARCOAL, WHITE),
    "tray_icon_connected": ((0x2F, 0xBF, 0x71), WHITE),
    "tray_icon_disconnected": ((0x8A, 0x8A, 0x8A), WHITE),
}
LINUX_ICON_SIZE = 64
SPLASH_SIZE = 288
SPLASH_MARK_SIZE = 144


def to_tile(x, y):
    """The distance to a rounded square that fills the unit square; negative inside."""
    radius = 0.23
    dx, dy = abs(x - 0.5) - 0.5 + radius, abs(y - 0.5) - 0.5 + radius
    return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius


def to_stroke(x, y, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    along = min(max(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0), 1)
    return math.hypot(x - x0 - along * dx, y - y0 - along * dy) - 0.07


def to_letter(x, y):
    """A V whose second arm stops short of a dot: a route on its way to a node."""
    return min(
        to_stroke(x, y, 0.28, 0.30, 0.49, 0.72),
        to_stroke(x, y, 0.49, 0.72, 0.605, 0.49),
        math.hypot(x - 0.70, y - 0.30) - 0.088,
    )


def draw(size, mark_size, on_white=False, colors=(ACCENT, WHITE)):
    """Rows of ARGB pixels, from the top."""

    def pixel(column, row):
        x, y = ((at + 0.5 - size / 2) / mark_size + 0.5 for at in (column, row))
        tile, letter = (min(max(0.5 - to(x, y) * mark_size, 0), 1) for to in (to_tile, to_letter))
        alpha, ink = (1, max(letter, 1 - tile)) if on_white else (tile, letter)
        channels = [alpha * 255] + [back + (front - back) * ink for back, front in zip(*colors)]
        return int.from_bytes(bytes(map(round, channels)), "big")

    return [[pixel(column, row) for column in range(size)] for row in range(size)]


def bitmap(rows, depth, height):
    header = struct.pack("<IiiHH24x", 40, len(rows), height, 1, depth)
    return header + b"".join(pixel.to_bytes(4, "little")[: depth // 8] for row in reversed(rows) for pixel in row)


def bmp_file(rows):
    data = bitmap(rows, 24, len(rows))
    return struct.pack("<2sI4xI", b"BM", 14 + len(data), 14 + 40) + data


def ico_file(sizes, colors=(ACCENT, WHITE)):
    directory, images = struct.pack("<HHH", 0, 1, len(sizes)), b""
    for size in sizes:
        empty_mask = bytes((size + 31) // 32 * 4 * size)
        image = bitmap(draw(size, size, colors=colors), 32, 2 * size) + empty_mask
        offset = 6 + 16 * len(sizes) + len(images)
        directory += struct.pack("<BB2xHHII", size % 256, size % 256, 1, 32, len(image), offset)
        images += image
    return directory + images


def cpp_array(name, rows):
    lines = ",\n".join(",".join(map(hex, row)) for row in rows)
    return f"constexpr int k{name}Size = {len(rows)};\nconstexpr uint32_t k{name}Pixels[] = {{\n{lines}}};\n"


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    splash = draw(SPLASH_SIZE, SPLASH_MARK_SIZE, on_white=True)
    (folder / "vesk.ico").write_bytes(ico_file(ICON_SIZES))
    for name, colors in TRAY_COLORS.items():
        (folder / f"{name}.ico").write_bytes(ico_file(TRAY_SIZES, colors))
    (folder / "splash.bmp").write_bytes(bmp_file(splash))
    arrays = cpp_array("Splash", splash) + cpp_array("Icon", draw(LINUX_ICON_SIZE, LINUX_ICON_SIZE))
    (folder / "artwork.h").write_text("#pragma once\n#include <cstdint>\n" + arrays)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
