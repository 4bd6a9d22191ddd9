"""Writes glyphs of the Material icon font as 24 x 24 SVG files that consist of one path.

usage: cut_icons.py FONT.ttf NAMES.css LIST OUTPUT_FOLDER
"""

import re
import struct
import sys
from pathlib import Path

ICON_SIZE = 24

# The flags of a point in a TrueType outline.
ON_CURVE, X_IS_BYTE, Y_IS_BYTE, REPEAT, X_SAME_OR_POSITIVE, Y_SAME_OR_POSITIVE = (1 << bit for bit in range(6))


class Reader:
    """Reads big-endian values one after the other."""

    def __init__(self, data, offset):
        self.data, self.offset = data, offset

    def many(self, layout):
        values = struct.unpack_from(">" + layout, self.data, self.offset)
        self.offset += struct.calcsize(">" + layout)
        return values

    def one(self, layout):
        return self.many(layout)[0]


class Font:
    """As much of TrueType as the icon font needs: one character map and simple outlines."""

    def __init__(self, data):
        self.data = data
        directory = Reader(data, 0)
        self.tables = dict(directory.many("4s4xI4x") for _ in range(directory.one("4xH6x")))
        self.units_per_em = self.read(b"head", 18).one("H")

    def read(self, table, offset=0):
        return Reader(self.data, self.tables[table] + offset)

    def glyph_of(self, character):
        maps = self.read(b"cmap")
        offsets = [maps.one("4xI") for _ in range(maps.one("2xH"))]
        groups = self.read(b"cmap", next(offset for offset in offsets if self.read(b"cmap", offset).one("H") == 12))
        for _ in range(groups.one("12xI")):
            first, last, glyph = groups.many("3I")
            if first <= character <= last:
                return glyph + character - first
        raise KeyError(f"the font has no character {character:x}")

    def contours(self, glyph):
        """Lists of (x, y, is on the curve), in icon units with y pointing down."""
        has_long_offsets = self.read(b"head", 50).one("h")
        start = self.read(b"loca", 4 * glyph).one("I") if has_long_offsets else 2 * self.read(b"loca", 2 * glyph).one("H")
        outline = self.read(b"glyf", start)
        ends = outline.many(f"{outline.one('h8x')}H")
        outline.many(f"{outline.one('H')}x")  # The hinting program.

        flags = []
        while len(flags) <= ends[-1]:
            flag = outline.one("B")
            flags += [flag] * (1 + outline.one("B") if flag & REPEAT else 1)
        xs = list(coordinates(outline, flags, X_IS_BYTE, X_SAME_OR_POSITIVE))
        ys = list(coordinates(outline, flags, Y_IS_BYTE, Y_SAME_OR_POSITIVE))

        scale = ICON_SIZE / self.units_per_em
        points = [(x * scale, ICON_SIZE - y * scale, flag & ON_CURVE) for x, y, flag in zip(xs, ys, flags)]
        return [points[before + 1 : end + 1] for before, end in zip((-1, *ends), ends)]


def coordinates(outline, flags, is_byte, same_or_positive):
    value = 0
    for flag in flags:
        if flag & is_byte:
            value += outline.one("B") * (1 if flag & same_or_positive else -1)
        elif not flag & same_or_positive:
            value += outline.one("h")
        yield value


def path_data(contour):
    """Between two control points TrueType implies a point on the curve, halfway."""

    def text(point):
        return f"{point[0]:.2f} {point[1]:.2f}"

    def anchor(point, neighbour):
        return neighbour if neighbour[2] else ((point[0] + neighbour[0]) / 2, (point[1] + neighbour[1]) / 2)

    data = "M" + text(contour[0] if contour[0][2] else anchor(contour[0], contour[-1]))
    for point, following in zip(contour, contour[1:] + contour[:1]):
        data += f"L{text(point)}" if point[2] else f"Q{text(point)} {text(anchor(point, following))}"
    return data + "Z"


def main(font_file, names_file, list_file, output_folder):
    font = Font(Path(font_file).read_bytes())
    characters = dict(re.findall(r'\.(\w+):before \{\s*content: "\\(\w+)"', Path(names_file).read_text()))
    for line in Path(list_file).read_text().splitlines():
        if not line or line.startswith("#"):
            continue
        file, *details = line.split()
        name = details[0] if details else re.search(r"ic_(\w+)_24px", file)[1]
        fill = f' fill="{details[1]}"' if len(details) > 1 else ""
        data = "".join(map(path_data, font.contours(font.glyph_of(int(characters[name], 16)))))
        target = Path(output_folder, file)
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{ICON_SIZE}" height="{ICON_SIZE}" '
            f'viewBox="0 0 {ICON_SIZE} {ICON_SIZE}" fill-rule="nonzero"{fill}><path d="{data}"/></svg>\n'
        )


if __name__ == "__main__":
    main(*sys.argv[1:])
