#!/usr/bin/env python3
"""Draws the skin pictures of resources/tarvel/ (24-bit BMP files named by picture number).

The caption buttons of a style are n.bmp (close) with n-reduire.bmp, n-agrandir.bmp and
n-restaurer.bmp (minimise, maximise, restore), three states each.

Run from the repository root: python3 tests/tarvel/make_skin_pictures.py
"""
import os
import struct

MAGENTA = (255, 0, 255)
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "tarvel")


def write_bmp(name, pixels):
    height = len(pixels)
    width = len(pixels[0])
    row_size = (width * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(row_size - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(os.path.join(OUT, f"{name}.bmp"), "wb") as f:
        f.write(header + info + data)


def canvas(width, height, colour):
    return [[colour for _ in range(width)] for _ in range(height)]


def grey(level):
    return (level, level, level)


def rows_gradient(width, height, levels):
    """One grey level per row, levels given as a function of the row."""
    return [[grey(levels(y)) for _ in range(width)] for y in range(height)]


def columns_gradient(width, height, levels):
    return [[grey(levels(x)) for x in range(width)] for _ in range(height)]


def lighter(colour, amount):
    return tuple(min(255, c + amount) for c in colour)


def key_corners(pixels, x0=0, width=None):
    width = width or len(pixels[0])
    height = len(pixels)
    for x, y in ((x0, 0), (x0 + width - 1, 0), (x0, height - 1), (x0 + width - 1, height - 1)):
        pixels[y][x] = MAGENTA


def middle_peak(low, high, size):
    """Levels rising from low at the edges to high in the middle."""
    half = max(1, (size - 1) / 2)
    return lambda i: int(low + (high - low) * (1 - abs(i - half) / half))


def glyph_box(state_width, height):
    """The square the glyph of a caption button fills: left, top and side."""
    side = state_width - 2 * (state_width // 4)
    return state_width // 4, (height - side) // 2, side


def close_glyph(state_width, height):
    left, top, side = glyph_box(state_width, height)
    return {(left + i, top + i) for i in range(side)} | {(left + side - 1 - i, top + i) for i in range(side)}


def minimise_glyph(state_width, height):
    left, top, side = glyph_box(state_width, height)
    return {(left + i, top + side - 1 - j) for i in range(side) for j in range(2)}


def window_outline(left, top, width, height):
    """A window: its outline with a title bar two pixels high."""
    edges = {(left + i, top + j) for i in range(width) for j in range(2)}
    edges |= {(left + i, top + height - 1) for i in range(width)}
    edges |= {(x, top + j) for x in (left, left + width - 1) for j in range(height)}
    return edges


def maximise_glyph(state_width, height):
    left, top, side = glyph_box(state_width, height)
    return window_outline(left, top, side, side)


def restore_glyph(state_width, height):
    """Two windows, the front one hiding the back one where they overlap."""
    left, top, side = glyph_box(state_width, height)
    inner = side - 3
    front = window_outline(left, top + 3, inner, inner)
    hidden = {(left + i, top + 3 + j) for i in range(inner) for j in range(inner)}
    return front | (window_outline(left + 3, top, inner, inner) - hidden)


def caption_buttons(state_width, height, faces, glyph_colour, keyed, glyph):
    pixels = canvas(state_width * len(faces), height, faces[0])
    shape = glyph(state_width, height)
    for state, face in enumerate(faces):
        x0 = state * state_width
        for y in range(height):
            for x in range(state_width):
                edge = x in (0, state_width - 1) or y in (0, height - 1)
                pixels[y][x0 + x] = grey(40) if edge else face
        for x, y in shape:
            pixels[y][x0 + x] = glyph_colour
        if keyed:
            key_corners(pixels, x0, state_width)
    return pixels


CAPTION_GLYPHS = (("", close_glyph), ("-reduire", minimise_glyph), ("-agrandir", maximise_glyph),
                  ("-restaurer", restore_glyph))


def write_caption_buttons(number, *look):
    for suffix, glyph in CAPTION_GLYPHS:
        write_bmp(f"{number}{suffix}", caption_buttons(*look, glyph))


def combo_button(base):
    """Four 15 or 16 pixel states: unused, normal, hot, disabled, each with a white arrow."""
    size = 16 if base is None else 15
    face = (128, 128, 128) if base is None else base
    faces = [(0, 0, 0), face, lighter(face, 60), (150, 150, 150)]
    pixels = canvas(size * 4, size, face)
    for state, colour in enumerate(faces):
        x0 = state * size
        for y in range(size):
            for x in range(size):
                pixels[y][x0 + x] = colour
        top = size // 3
        for row in range(size // 3):
            for x in range(size // 2 - (size // 3 - row) + 1, size // 2 + (size // 3 - row)):
                pixels[top + row][x0 + x] = (255, 255, 255)
        key_corners(pixels, x0, size)
    return pixels


def thumb(state_width, height):
    pixels = canvas(state_width * 2, height, grey(128))
    for state, face in enumerate((grey(128), grey(168))):
        x0 = state * state_width
        for y in range(height):
            for x in range(state_width):
                edge = x in (0, state_width - 1) or y in (0, height - 1)
                pixels[y][x0 + x] = grey(70) if edge else face
        for x, y in ((0, 0), (state_width - 1, 0), (0, height - 1), (state_width - 1, height - 1)):
            pixels[y][x0 + x] = grey(238)
    return pixels


def outlined(width, height, fill, outline):
    pixels = canvas(width, height, fill)
    for y in range(height):
        for x in range(width):
            if x in (0, width - 1) or y in (0, height - 1):
                pixels[y][x] = outline
    return pixels


def style3_rows(width, height):
    pixels = canvas(width, height, (119, 170, 225))
    for x in range(width):
        pixels[height - 1][x] = (16, 78, 139)
        pixels[0][x] = (160, 200, 240)
    return pixels


def main():
    os.makedirs(OUT, exist_ok=True)
    dark = lambda y: 50 if y == 0 else 12 + (38 * y) // 24
    # style 1
    write_bmp(81, rows_gradient(300, 24, lambda y: 230 if y == 0 else dark(y)))
    write_bmp(83, rows_gradient(150, 4, lambda y: 30 - 4 * y))
    write_bmp(85, outlined(54, 23, grey(60), grey(100)))
    write_caption_buttons(86, 20, 24, [grey(30), grey(55), grey(15)], (160, 241, 255), False)
    write_bmp(88, canvas(300, 25, grey(105)))
    write_bmp(89, canvas(237, 183, (58, 82, 96)))
    write_bmp(90, columns_gradient(4, 132, lambda x: 20 + 8 * x))
    write_bmp(92, columns_gradient(4, 150, lambda x: 44 - 8 * x))
    # style 0
    write_bmp(82, rows_gradient(310, 25, middle_peak(35, 165, 25)))
    write_bmp(84, rows_gradient(45, 5, lambda y: 120 - 20 * y))
    write_caption_buttons(87, 15, 15, [(200, 40, 40), (230, 70, 70), (150, 20, 20)], (255, 255, 255), False)
    write_bmp(91, columns_gradient(5, 60, lambda x: 140 - 20 * x))
    write_bmp(93, columns_gradient(5, 60, lambda x: 60 + 20 * x))
    # style 2
    write_bmp(101, rows_gradient(250, 28, middle_peak(235, 245, 28)))
    for number, size in ((102, (192, 9)), (103, (8, 231)), (104, (8, 231))):
        pixels = outlined(size[0], size[1], grey(240), grey(156))
        key_corners(pixels)
        write_bmp(number, pixels)
    write_caption_buttons(108, 19, 19, [grey(225), grey(245), grey(200)], grey(80), True)
    write_bmp(109, canvas(126, 23, grey(240)))
    # style 3
    write_bmp(110, style3_rows(200, 23))
    for number, size in ((111, (60, 7)), (112, (7, 50)), (113, (7, 50))):
        pixels = style3_rows(size[0], size[1])
        key_corners(pixels)
        write_bmp(number, pixels)
    # combo drop buttons
    write_bmp(114, combo_button((24, 97, 41)))
    write_bmp(115, combo_button(None))
    write_bmp(116, combo_button((32, 50, 57)))
    write_bmp(117, combo_button((45, 80, 123)))
    # sliders
    write_bmp(122, thumb(9, 12))
    write_bmp(123, canvas(15, 4, grey(210)))
    write_bmp(124, thumb(12, 9))
    write_bmp(125, canvas(4, 15, grey(210)))


if __name__ == "__main__":
    main()
