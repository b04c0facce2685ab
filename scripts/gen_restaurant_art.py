#!/usr/bin/env python3
"""Writes the restaurant's pictures to content/art:

- furniture_<family>_<nn>.svg: one piece of furniture per item family and decor level 0..9. A
  piece keeps its silhouette at every level; a level adds colour (a dull start warming into the
  family's own colour by level 5), then one ornament a level: a trim (2), a detail (3), a second
  detail (4), gold fittings (5), a pattern (6), a gold edge (7), sparkles (8), a star (9).
- restaurant_floor_<n>.svg and restaurant_wall_<n>.svg: the floor and the back wall of every
  restaurant level 0..5, from bare planks and plaster to marble and red silk with gold.
- restaurant_kitchen_back.svg, restaurant_counter.svg: the kitchen's tiles and its counter;
  restaurant_shade.svg, the veil over the closed room; restaurant_storeroom.svg, the plank floor
  under the merge board, below the room.
- food_<dish>.svg: the nine dishes; restaurant_star_on/off.svg: the level star of a dish card;
  product_<pond>_gs.svg: the pond icons in grey, for a dish whose pond is not open yet.
- restaurant_visitor_<n>.svg: the four looks of a visitor; restaurant_waiter.svg,
  restaurant_chef.svg and restaurant_second_chef.svg: the staff; restaurant_order_bubble.svg, the
  bubble of the dish a visitor wants; restaurant_tray.svg, the tray under a carried dish;
  restaurant_tip_coin.svg, a tip coin beside a table. Figures stand on their feet at the bottom
  centre of the picture.

Every picture is drawn at 100 units per world unit, so its outline reads the same in the room.
Run it again after changing the shapes; the files are committed.
"""

import math
import os
import re
import sys

from svg_art import mix, star_points

INK = "#1B2631"
GOLD = "#F4D03F"
WHITE = "#FFFFFF"
WOOD = "#A0522D"
SAND = "#F5CBA7"
WATER = "#2E86C1"
WATER_LIGHT = "#5DADE2"
GRASS = "#58D68D"
GRASS_DARK = "#239B56"
RED = "#E74C3C"
VIOLET = "#A569BD"
DULL = "#B8B2A7"
STEEL = "#D6DBDF"
OUTLINE = 6
LEVELS = 10
FLOOR_LEVELS = 6


def grey(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    v = round(0.3 * r + 0.59 * g + 0.11 * b)
    v = round(v * 0.8 + 40)  # a little lighter, so a locked icon reads as faded
    v = max(0, min(255, v))
    return f"#{v:02X}{v:02X}{v:02X}"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n' + "".join(f"  {p}\n" for p in body) + "</svg>\n")


def stroke(width=OUTLINE, colour=INK):
    return f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def rect(x, y, w, h, r, fill, width=OUTLINE, colour=INK, extra=""):
    s = stroke(width, colour) if width else ""
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r}" fill="{fill}" {s} {extra}/>'


def circle(cx, cy, r, fill, width=OUTLINE, colour=INK):
    s = stroke(width, colour) if width else ""
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}" {s}/>'


def ellipse(cx, cy, rx, ry, fill, width=OUTLINE):
    s = stroke(width) if width else ""
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}" {s}/>'


def path(d, fill, width=OUTLINE, colour=INK, extra=""):
    s = stroke(width, colour) if width else ""
    return f'<path d="{d}" fill="{fill}" {s} {extra}/>'


def line(x1, y1, x2, y2, width=OUTLINE, colour=INK):
    return f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" {stroke(width, colour)}/>'


def highlight(x, y, w, h):
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{min(w, h) / 2:.1f}" '
            f'fill="{WHITE}" fill-opacity="0.35"/>')


def star(cx, cy, r, fill=GOLD, width=4):
    return f'<polygon points="{star_points(cx, cy, r)}" fill="{fill}" {stroke(width)}/>'


def sparkle(cx, cy, r):
    d = (f"M{cx} {cy - r} Q{cx} {cy} {cx + r} {cy} Q{cx} {cy} {cx} {cy + r} "
         f"Q{cx} {cy} {cx - r} {cy} Q{cx} {cy} {cx} {cy - r} Z")
    return path(d, WHITE, 2, GOLD)


# --- furniture ---------------------------------------------------------------------------------

class Look:
    """What a decor level shows."""

    def __init__(self, main, accent, level):
        self.level = level
        self.body = mix(DULL, main, level / 5) if level <= 5 else mix(main, INK, (level - 5) * 0.07)
        self.dark = mix(self.body, INK, 0.3)
        self.light = mix(self.body, WHITE, 0.3)
        self.accent = accent if level >= 2 else mix(DULL, accent, 0.4)
        self.trim = level >= 2
        self.detail = level >= 3
        self.detail2 = level >= 4
        self.fittings = GOLD if level >= 5 else STEEL
        self.pattern = level >= 6
        self.edge = level >= 7
        self.sparkles = level >= 8
        self.star = level >= 9


def table(k, w, h):
    parts = []
    # Two chairs behind the table, then the table.
    for x in (14, w - 64):
        parts += [rect(x, 40, 50, 70, 10, k.dark), rect(x + 6, 104, 10, 56, 4, k.dark),
                  rect(x + 34, 104, 10, 56, 4, k.dark)]
        if k.detail2:
            parts.append(rect(x + 4, 92, 42, 16, 7, k.accent))
    parts += [rect(52, 96, 16, 66, 5, k.body), rect(w - 68, 96, 16, 66, 5, k.body),
              rect(30, 78, w - 60, 24, 10, k.body)]
    if k.trim:  # a cloth over the top
        parts.append(path(f"M34 84 H{w - 34} L{w - 44} 128 Q{w / 2} 138 44 128 Z", k.accent))
        if k.pattern:
            for x in range(56, w - 50, 26):
                parts.append(line(x, 92, x - 4, 126, 4, k.body))
    if k.detail:  # plates
        parts += [ellipse(w / 2 - 40, 80, 22, 7, WHITE, 4), ellipse(w / 2 + 40, 80, 22, 7, WHITE, 4)]
    if k.fittings == GOLD:  # a candle
        parts += [rect(w / 2 - 6, 50, 12, 28, 4, WHITE, 4), path(f"M{w / 2} 36 q8 10 0 14 q-8 -4 0 -14z", GOLD, 3)]
    if k.edge:
        parts.append(rect(30, 78, w - 60, 8, 4, GOLD, 3))
    parts.append(highlight(44, 82, 60, 6))
    return parts


def refrigerator(k, w, h):
    parts = [rect(12, 10, w - 24, h - 22, 16, k.body),
             line(12, 96, w - 12, 96),
             rect(w - 40, 36, 10, 40, 5, k.fittings, 4), rect(w - 40, 118, 10, 70, 5, k.fittings, 4),
             rect(30, h - 18, 18, 10, 3, k.dark, 4), rect(w - 48, h - 18, 18, 10, 3, k.dark, 4)]
    if k.trim:
        parts.append(rect(12, 90, w - 24, 12, 5, k.accent, 4))
    if k.detail:  # a water dispenser
        parts += [rect(30, 124, 50, 60, 8, k.dark, 4), rect(44, 160, 22, 16, 4, WATER_LIGHT, 3)]
    if k.detail2:  # magnets
        parts += [circle(44, 50, 8, RED, 3), circle(66, 62, 8, GOLD, 3)]
    if k.pattern:
        for y in range(210, h - 30, 16):
            parts.append(line(30, y, w - 60, y, 3, k.dark))
    if k.edge:
        parts.append(rect(18, 16, w - 36, h - 34, 12, "none", 3, GOLD))
    parts.append(highlight(24, 20, 12, 60))
    return parts


def fire(k, w, h):
    parts = [rect(8, 40, w - 16, h - 50, 12, k.body),
             rect(8, 30, w - 16, 22, 8, k.dark),
             rect(30, 76, w - 60, h - 110, 10, INK if k.level < 3 else mix(INK, RED, 0.25), 4)]
    # Burners, with flames: the family's flame.
    for x in (50, w - 50):
        parts.append(ellipse(x, 30, 26, 7, INK, 3))
        flame = f"M{x} 4 C {x + 14} 16 {x + 12} 30 {x} 30 C {x - 12} 30 {x - 14} 16 {x} 4 Z"
        parts.append(path(flame, RED if k.level >= 1 else DULL, 3))
    for x in (40, w / 2, w - 40):
        parts.append(circle(x, 62, 7, k.fittings, 3))
    if k.trim:
        parts.append(rect(30, h - 30, w - 60, 12, 5, k.accent, 4))
    if k.detail:  # a glow in the oven
        parts.append(rect(44, 90, w - 88, 30, 8, mix(RED, GOLD, 0.5), 0))
    if k.detail2:  # a pot on a burner
        parts += [rect(w - 78, 0, 56, 26, 6, STEEL, 4)]
    if k.pattern:
        parts.append(line(30, 140, w - 30, 140, 3, k.dark))
    if k.edge:
        parts.append(rect(14, 46, w - 28, h - 62, 8, "none", 3, GOLD))
    parts.append(highlight(18, 46, 40, 6))
    return parts


def sideboard(k, w, h):
    parts = [rect(10, 40, w - 20, h - 64, 14, k.body),
             rect(22, 54, (w - 56) / 2, h - 92, 8, k.light, 4),
             rect(w / 2 + 6, 54, (w - 56) / 2, (h - 100) / 2, 8, k.light, 4),
             rect(w / 2 + 6, 54 + (h - 100) / 2 + 8, (w - 56) / 2, (h - 100) / 2, 8, k.light, 4),
             rect(26, h - 26, 14, 20, 4, k.dark, 4), rect(w - 40, h - 26, 14, 20, 4, k.dark, 4)]
    for y in (54 + (h - 100) / 4, 62 + 3 * (h - 100) / 4):
        parts.append(circle(w / 2 + 6 + (w - 56) / 4, y, 5, k.fittings, 3))
    parts.append(circle(22 + (w - 56) / 2 - 14, 54 + (h - 92) / 2, 5, k.fittings, 3))
    if k.trim:
        parts.append(rect(4, 30, w - 8, 16, 7, k.accent, 4))
    if k.detail:  # plates standing on top
        parts += [circle(50, 14, 14, WHITE, 4), circle(80, 18, 10, WHITE, 4)]
    if k.detail2:  # a jug
        parts.append(path(f"M{w - 70} 30 L{w - 66} 6 H{w - 44} L{w - 40} 30 Z", WATER_LIGHT, 4))
    if k.pattern:
        parts.append(path(f"M30 {h / 2} l10 -10 l10 10 l-10 10z", k.accent, 3))
    if k.edge:
        parts.append(rect(16, 46, w - 32, h - 76, 10, "none", 3, GOLD))
    parts.append(highlight(20, 44, 60, 6))
    return parts


def extractor(k, w, h):
    parts = [rect(w / 2 - 22, 0, 44, 60, 6, k.dark),
             path(f"M20 {h - 40} L{w / 2 - 40} 56 H{w / 2 + 40} L{w - 20} {h - 40} Z", k.body),
             rect(8, h - 46, w - 16, 30, 10, k.dark)]
    if k.trim:
        parts.append(rect(30, h - 36, w - 60, 10, 5, k.accent, 3))
    if k.detail:  # lights under the hood
        for x in (50, w - 50):
            parts.append(ellipse(x, h - 12, 12, 6, GOLD, 3))
    if k.detail2:  # vents
        for x in range(int(w / 2 - 30), int(w / 2 + 40), 20):
            parts.append(line(x, 80, x, 110, 4, k.dark))
    if k.fittings == GOLD:
        parts.append(rect(w / 2 - 22, 30, 44, 10, 4, GOLD, 3))
    if k.pattern:
        parts.append(path(f"M40 {h - 56} L{w / 2} 70 L{w - 40} {h - 56}", "none", 3, k.accent))
    if k.edge:
        parts.append(path(f"M20 {h - 40} L{w / 2 - 40} 56 H{w / 2 + 40} L{w - 20} {h - 40} Z", "none", 3, GOLD))
    parts.append(highlight(w / 2 - 30, 64, 10, 40))
    return parts


def water(k, w, h):
    parts = [rect(8, 56, w - 16, h - 64, 12, k.body),
             rect(4, 48, w - 8, 18, 8, STEEL if k.level < 5 else mix(STEEL, GOLD, 0.5)),
             rect(24, 80, (w - 56) / 2, h - 100, 8, k.light, 4),
             rect(w / 2 + 4, 80, (w - 56) / 2, h - 100, 8, k.light, 4),
             # The tap, and a drop: the family's water.
             path(f"M{w / 2 - 6} 48 V18 H{w / 2 + 30} V30", "none", 8, INK),
             path(f"M{w / 2 - 6} 48 V18 H{w / 2 + 30} V30", "none", 4, k.fittings),
             path(f"M{w / 2 + 30} 34 q8 12 0 16 q-8 -4 0 -16z", WATER_LIGHT, 3)]
    if k.trim:
        parts.append(rect(8, h - 24, w - 16, 10, 4, k.accent, 3))
    if k.detail:  # a sponge
        parts.append(rect(14, 34, 26, 14, 4, GOLD, 3))
    if k.detail2:  # a towel
        parts.append(path(f"M{w / 2 - 10} 80 h24 v46 l-12 -8 l-12 8z", k.accent, 3))
    if k.pattern:
        for x in (36, w - 48):
            parts.append(circle(x + 6, 120, 4, k.fittings, 2))
    if k.edge:
        parts.append(rect(14, 62, w - 28, h - 76, 8, "none", 3, GOLD))
    parts.append(highlight(16, 60, 40, 6))
    return parts


def door(k, w, h):
    # Arched, as the door on the merge board: no other piece has a round top.
    r_out, r_in = (w - 8) / 2, (w - 32) / 2
    frame = f"M4 {h} V{4 + r_out} A{r_out} {r_out} 0 0 1 {w - 4} {4 + r_out} V{h} Z"
    leaf = f"M16 {h} V{16 + r_in} A{r_in} {r_in} 0 0 1 {w - 16} {16 + r_in} V{h} Z"
    glass = WATER_LIGHT if k.level >= 1 else mix(DULL, WATER_LIGHT, 0.3)
    parts = [path(frame, k.dark),
             path(leaf, k.body),
             circle(w / 2, 16 + r_in, r_in - 18, glass, 4),
             rect(30, 128, w - 60, h - 150, 8, k.light, 4),
             circle(w - 32, h / 2 + 30, 8, k.fittings, 3)]
    if k.trim:  # a keystone over the arch
        parts.append(path(f"M{w / 2 - 14} 2 H{w / 2 + 14} L{w / 2 + 9} 22 H{w / 2 - 9} Z", k.accent, 4))
    if k.detail:  # window bars
        parts += [line(w / 2, 16 + 18, w / 2, 16 + 2 * r_in - 18, 4),
                  line(w / 2 - r_in + 18, 16 + r_in, w / 2 + r_in - 18, 16 + r_in, 4)]
    if k.detail2:  # a welcome sign
        parts.append(rect(36, 140, w - 72, 30, 6, SAND, 3))
    if k.pattern:
        parts.append(path(f"M40 {h - 50} l{(w - 80) / 2} -20 l{(w - 80) / 2} 20", "none", 4, k.accent))
    if k.edge:
        parts.append(path(leaf, "none", 3, GOLD))
    parts.append(highlight(22, 60, 8, 60))
    return parts


def flowerpot(k, w, h):
    grow = 0.6 + 0.4 * k.level / (LEVELS - 1)
    top = h - 60
    stem_top = top - 70 * grow
    parts = [line(w / 2, top, w / 2, stem_top, 5),
             ellipse(w / 2 - 18, top - 30 * grow, 16, 8, GRASS if k.level else mix(DULL, GRASS, 0.4), 4),
             ellipse(w / 2 + 18, top - 44 * grow, 16, 8, GRASS if k.level else mix(DULL, GRASS, 0.4), 4)]
    if k.level >= 1:
        parts.append(circle(w / 2, stem_top, 10 + 6 * grow, k.accent if k.trim else mix(DULL, RED, 0.5), 4))
    if k.detail:
        parts.append(circle(w / 2 - 26, stem_top + 18, 8, GOLD, 3))
    if k.detail2:
        parts.append(circle(w / 2 + 26, stem_top + 12, 8, WHITE, 3))
    parts.append(path(f"M14 {top} H{w - 14} L{w - 24} {h - 6} H24 Z", k.body))
    if k.trim:
        parts.append(rect(10, top - 6, w - 20, 14, 6, k.light, 4))
    if k.pattern:
        parts.append(line(22, top + 30, w - 22, top + 30, 4, k.accent))
    if k.edge:
        parts.append(rect(10, top - 6, w - 20, 8, 4, GOLD, 3))
    parts.append(highlight(24, top + 10, 8, 28))
    return parts


# Family, its colours, its picture size (world units x 100) and its shape.
FURNITURE = [
    ("table", WOOD, SAND, (240, 170), table),
    ("refrigerator", WATER_LIGHT, WHITE, (150, 280), refrigerator),
    ("fire", RED, GOLD, (170, 170), fire),
    ("sideboard", GRASS_DARK, SAND, (220, 170), sideboard),
    # The colours of the merge board's families (a copper hood, a terracotta pot are mixed).
    ("extractor", "#CA9136", SAND, (180, 170), extractor),
    ("water", WATER, WATER_LIGHT, (150, 170), water),
    ("door", VIOLET, SAND, (150, 270), door),
    ("flowerpot", "#C4503A", VIOLET, (100, 150), flowerpot),
]


def furniture_svg(main, accent, size, shape, level):
    w, h = size
    k = Look(main, accent, level)
    parts = shape(k, w, h)
    if k.sparkles:
        parts += [sparkle(w * 0.18, h * 0.2, 9), sparkle(w * 0.82, h * 0.45, 7)]
    if k.star:
        parts.append(star(w - 22, 22, 18))
    return svg(w, h, parts)


# --- room ---------------------------------------------------------------------------------------

ROOM_W = 1080
STOREROOM = (1080, 1800)
FLOOR_H = 700
WALL_H = 600

FLOORS = [
    # (plank or tile colours, kind)
    (("#9C8F80", "#8A7E70"), "planks"),
    (("#C68642", "#B07336"), "planks"),
    ((SAND, WHITE), "checker"),
    ((WATER_LIGHT, "#D6EAF8"), "checker"),
    (("#A0522D", "#C0703F"), "parquet"),
    (("#F2F3F4", "#E5E7E9"), "marble"),
]


def floor_svg(level):
    (a, b), kind = FLOORS[level]
    parts = [rect(0, 0, ROOM_W, FLOOR_H, 0, a, 0)]
    if kind == "planks":
        for i, y in enumerate(range(0, FLOOR_H, 70)):
            parts.append(rect(0, y, ROOM_W, 70, 0, a if i % 2 else b, 0))
            parts.append(line(0, y, ROOM_W, y, 3, mix(a, INK, 0.3)))
            off = 180 if i % 2 else 0
            for x in range(off, ROOM_W, 360):
                parts.append(line(x, y, x, y + 70, 3, mix(a, INK, 0.3)))
        if level == 0:  # a worn, cracked floor
            parts += [path("M200 300 l40 20 l-10 30 l30 24", "none", 3, mix(a, INK, 0.5)),
                      path("M760 520 l-30 26 l20 30", "none", 3, mix(a, INK, 0.5))]
    elif kind == "checker":
        size = 90
        for row, y in enumerate(range(0, FLOOR_H, size)):
            for col, x in enumerate(range(0, ROOM_W, size)):
                parts.append(rect(x, y, size, size, 0, a if (row + col) % 2 else b, 0))
    elif kind == "parquet":
        for row, y in enumerate(range(0, FLOOR_H, 60)):
            for col, x in enumerate(range(0, ROOM_W, 120)):
                parts.append(rect(x + 3, y + 3, 114, 54, 6, a if (row + col) % 2 else b, 2,
                                  mix(a, INK, 0.4)))
    else:  # marble with a gold inlay
        for row, y in enumerate(range(0, FLOOR_H, 140)):
            for col, x in enumerate(range(0, ROOM_W, 180)):
                parts.append(rect(x, y, 180, 140, 0, a if (row + col) % 2 else b, 2, "#D5D8DC"))
                parts.append(path(f"M{x + 20} {y + 40} q60 30 130 10", "none", 2, "#D5D8DC"))
        parts.append(rect(60, 60, ROOM_W - 120, FLOOR_H - 120, 20, "none", 4, GOLD,
                          extra='stroke-opacity="0.6"'))
    # The soft shadow of the back wall.
    parts.append(f'<rect x="0" y="0" width="{ROOM_W}" height="26" fill="{INK}" fill-opacity="0.18"/>')
    return svg(ROOM_W, FLOOR_H, parts)


WALLS = [
    ("#C9C3B8", None, "cracks"),
    ("#F5E6CC", WOOD, "wainscot"),
    ("#FAD7A0", "#F5B041", "stripes"),
    ("#D6EAF8", WATER, "tiles"),
    ("#A9DFBF", GRASS_DARK, "panels"),
    ("#922B21", GOLD, "silk"),
]

# Where the window in the back wall shows the lake: above the sideboard.
WINDOW = (90 + 540, 170, 240, 170)


def wall_svg(level):
    base, accent, kind = WALLS[level]
    parts = [rect(0, 0, ROOM_W, WALL_H, 0, base, 0)]
    if kind == "cracks":
        parts += [path("M140 80 l30 40 l-20 30 l40 50", "none", 4, mix(base, INK, 0.4)),
                  path("M900 200 l-30 30 l30 40", "none", 4, mix(base, INK, 0.4))]
    elif kind == "wainscot":
        parts.append(rect(0, WALL_H - 170, ROOM_W, 170, 0, accent, 0))
        for x in range(30, ROOM_W, 120):
            parts.append(rect(x, WALL_H - 150, 90, 130, 8, mix(accent, WHITE, 0.15), 3))
    elif kind == "stripes":
        for x in range(0, ROOM_W, 80):
            parts.append(rect(x, 0, 40, WALL_H, 0, accent, 0, extra='fill-opacity="0.45"'))
    elif kind == "tiles":
        for row, y in enumerate(range(0, WALL_H, 60)):
            off = 40 if row % 2 else 0
            for x in range(-off, ROOM_W, 80):
                parts.append(rect(x + 2, y + 2, 76, 56, 6, base, 2, mix(accent, WHITE, 0.4)))
        parts.append(rect(0, WALL_H - 140, ROOM_W, 14, 0, accent, 0))
    elif kind == "panels":
        for x in range(20, ROOM_W, 180):
            parts.append(rect(x, 40, 150, WALL_H - 80, 12, "none", 5, accent))
    else:  # red silk with gold trim and a pattern
        for row, y in enumerate(range(30, WALL_H, 90)):
            for x in range(45 if row % 2 else 0, ROOM_W, 90):
                parts.append(path(f"M{x} {y} l12 -16 l12 16 l-12 16z", accent, 0,
                                  extra='fill-opacity="0.5"'))
        parts += [rect(0, 0, ROOM_W, 18, 0, accent, 0), rect(0, WALL_H - 34, ROOM_W, 14, 0, accent, 0)]
    # The window over the sideboard, the lake behind it (boarded at level 0).
    wx, wy, ww, wh = WINDOW
    parts.append(rect(wx - 12, wy - 12, ww + 24, wh + 24, 10, WOOD if level < 5 else GOLD))
    parts.append(rect(wx, wy, ww, wh * 0.55, 0, "#AED6F1", 0))
    parts.append(rect(wx, wy + wh * 0.55, ww, wh * 0.45, 0, WATER, 0))
    parts.append(path(f"M{wx + 20} {wy + wh * 0.55} q40 -40 90 0", GRASS_DARK, 0))
    parts += [line(wx + ww / 2, wy, wx + ww / 2, wy + wh, 6), line(wx, wy + wh / 2, wx + ww, wy + wh / 2, 6),
              rect(wx, wy, ww, wh, 4, "none", 6)]
    if level == 0:
        parts += [rect(wx - 20, wy + 30, ww + 40, 30, 4, "#8A7E70", 4),
                  rect(wx - 20, wy + 110, ww + 40, 30, 4, "#8A7E70", 4)]
    if level >= 3:  # curtains
        parts += [path(f"M{wx - 30} {wy - 30} h50 q-20 {wh / 2} 0 {wh + 40} h-50z", RED if level < 5 else GOLD, 4),
                  path(f"M{wx + ww + 30} {wy - 30} h-50 q20 {wh / 2} 0 {wh + 40} h50z", RED if level < 5 else GOLD, 4)]
    if level >= 4:  # a lamp on each side of the sign
        for x in (170, 910):
            parts += [line(x, 0, x, 60, 4), path(f"M{x - 30} 90 L{x - 16} 60 H{x + 16} L{x + 30} 90 Z", GOLD, 4)]
    # The skirting board.
    parts.append(rect(0, WALL_H - 20, ROOM_W, 20, 0, mix(base, INK, 0.45), 0))
    return svg(ROOM_W, WALL_H, parts)


def kitchen_back_svg():
    # Tiles behind the kitchen: 5.7 x 3.6 world units, at the wall's left.
    w, h = 570, 360
    parts = [rect(0, 0, w, h, 0, WHITE, 0)]
    for row, y in enumerate(range(0, h, 45)):
        for x in range(0, w, 57):
            parts.append(rect(x + 2, y + 2, 53, 41, 5, "#EAF2F8", 2, "#AEB6BF"))
    parts.append(rect(0, 0, w, 12, 0, WATER, 0))
    # A shelf with pots.
    parts += [rect(300, 60, 240, 14, 4, WOOD, 4), rect(320, 26, 44, 34, 6, STEEL, 4),
              rect(390, 36, 30, 24, 6, RED, 4), rect(440, 22, 56, 38, 8, STEEL, 4)]
    return svg(w, h, parts)


def storeroom_svg():
    # Below the dining room, where the merge board stands: a plank floor 10.8 x 18 world units (from
    # 10 below the board's centre up to the room), its threshold on top, crates beside the box.
    w, h = STOREROOM
    plank, seam = mix(WOOD, SAND, 0.62), mix(WOOD, SAND, 0.35)
    # The planks run past the edges, so the picture is opaque to its last pixel and is copied to
    # the screen without blending.
    parts = [rect(-10, -10, w + 20, h + 20, 0, plank, 0)]
    for row, y in enumerate(range(24, h, 64)):
        parts.append(line(0, y, w, y, 3, seam))
        for x in range(140 if row % 2 else 320, w, 360):
            parts.append(line(x, y, x, y + 64, 3, seam))
    parts += [rect(0, 0, w, 26, 0, mix(WOOD, INK, 0.35), 0), rect(0, 22, w, 8, 0, mix(WOOD, INK, 0.55), 0)]
    # Crates and a sack left of the box, between the board and the bottom bar (the box's centre
    # is 14.2 units under the top).
    crate = mix(WOOD, SAND, 0.2)
    for cx, cy, size in ((100, 1468, 112), (208, 1484, 96), (140, 1366, 92)):
        x, y = cx - size / 2, cy - size / 2
        parts += [rect(x, y, size, size, 8, crate), line(x + 8, y + 8, x + size - 8, y + size - 8, 5),
                  line(x + size - 8, y + 8, x + 8, y + size - 8, 5), highlight(x + 10, y + 10, size * 0.4, 8)]
    parts += [path("M282 1532 Q264 1450 302 1420 Q342 1400 382 1420 Q420 1450 402 1532 Z", SAND),
              path("M316 1424 Q342 1400 368 1424", "none", 6),
              highlight(302, 1450, 10, 40)]
    return svg(w, h, parts)


def shade_svg():
    # Laid over the closed room: a plain veil, drawn as a picture so it costs a quad a frame.
    return svg(100, 100, [f'<rect x="0" y="0" width="100" height="100" fill="{INK}" fill-opacity="0.45"/>'])


def counter_svg():
    # The kitchen's counter, where waiters pick the dishes up: 5.9 x 1.0 world units.
    w, h = 590, 100
    parts = [rect(4, 22, w - 8, h - 26, 8, "#C0703F"),
             rect(0, 6, w, 24, 10, STEEL),
             highlight(20, 10, 160, 8)]
    for x in range(40, w - 40, 110):
        parts.append(rect(x, 42, 80, 40, 6, mix("#C0703F", WHITE, 0.15), 3))
    return svg(w, h, parts)


# --- dishes and card icons -----------------------------------------------------------------------

def plate(parts_inside):
    return [ellipse(128, 168, 110, 46, WHITE), ellipse(128, 164, 80, 30, "#EBEDEF", 4)] + parts_inside


def dish_kingfish_steak():
    return plate([path("M66 150 q60 -50 124 0 q-60 40 -124 0z", "#E59866"),
                  path("M96 146 l20 -12 M118 150 l20 -12 M140 152 l20 -12", "none", 4, mix("#E59866", INK, 0.5)),
                  ellipse(190, 150, 14, 8, GRASS, 3)])


def dish_grilled_octopus():
    parts = []
    for i, a in enumerate((-60, -25, 10, 45)):
        x = 128 + 50 * math.cos(math.radians(a + 90))
        parts.append(path(f"M128 150 Q{x:.0f} 190 {x + 20:.0f} 150", "none", 14, VIOLET))
    parts.append(ellipse(128, 138, 36, 26, VIOLET))
    parts += [line(100, 126, 156, 150, 4, INK), line(104, 148, 150, 124, 4, INK)]
    return plate(parts)


def dish_nigiri_sushi():
    parts = []
    for x in (84, 128, 172):
        parts += [rect(x - 20, 146, 40, 24, 10, WHITE), rect(x - 22, 134, 44, 18, 8, VIOLET if x == 128 else "#F1948A")]
    return plate(parts)


def dish_spicy_fish_soup():
    return plate([ellipse(128, 150, 74, 30, RED), ellipse(128, 146, 56, 20, "#F5B041", 0),
                  ellipse(108, 144, 10, 6, WHITE, 3), ellipse(148, 150, 10, 6, WHITE, 3),
                  path("M160 130 q10 -20 0 -40", "none", 4, mix(WHITE, INK, 0.3)),
                  path("M100 128 q-10 -20 0 -40", "none", 4, mix(WHITE, INK, 0.3))])


def dish_garlic_shrimp():
    parts = []
    for x, y in ((92, 150), (128, 140), (164, 152)):
        parts.append(path(f"M{x - 22} {y} q22 -30 44 0 q-10 14 -22 6", "#F0B27A", 5))
    parts += [circle(112, 164, 6, WHITE, 3), circle(150, 166, 6, WHITE, 3)]
    return plate(parts)


def dish_seafood_stew():
    return plate([path("M48 140 h160 q-8 60 -80 60 q-72 0 -80 -60z", WOOD),
                  ellipse(128, 140, 80, 16, "#DC7633"),
                  ellipse(108, 138, 12, 7, SAND, 3), circle(148, 136, 8, "#F1948A", 3),
                  path("M120 130 q8 -10 16 0", "none", 4, VIOLET)])


def dish_hot_king_prawns():
    parts = []
    for x in (96, 160):
        parts.append(path(f"M{x - 30} 156 q30 -44 60 0 q-14 18 -30 8", "#E74C3C", 5))
        parts.append(line(x + 28, 150, x + 44, 124, 3))
    parts.append(path("M124 120 q6 -16 0 -28 q14 10 8 28z", GOLD, 3))
    return plate(parts)


def dish_salmon_sushi_roll():
    parts = []
    for x in (80, 128, 176):
        parts += [circle(x, 150, 22, INK, 0), circle(x, 150, 17, WHITE, 0), circle(x, 150, 9, "#F1948A", 3)]
    return plate(parts)


def dish_steamed_mussels():
    parts = []
    for x, y, a in ((92, 150, -20), (128, 140, 0), (164, 152, 20), (110, 166, 10), (150, 168, -10)):
        parts.append(f'<g transform="rotate({a} {x} {y})">' + ellipse(x, y, 18, 10, "#34495E", 4)
                     + ellipse(x, y - 2, 10, 5, GOLD, 2) + "</g>")
    return plate(parts)


# --- figures ------------------------------------------------------------------------------------

SKIN = "#F5CBA7"
SKIN_DARK = "#D9A066"
TROUSERS = "#34495E"


def face(cx, cy, r, skin):
    return [circle(cx, cy, r, skin),
            circle(cx - r * 0.38, cy + 2, 3.5, INK, 0), circle(cx + r * 0.38, cy + 2, 3.5, INK, 0),
            path(f"M{cx - 7} {cy + 10} q7 6 14 0", "none", 3)]


def person(w, h, shirt, hair, skin=SKIN, extra=()):
    """A figure in a box w x h, feet at the bottom: legs, a body, a head with hair."""
    parts = [rect(w / 2 - 20, h - 32, 16, 28, 6, TROUSERS), rect(w / 2 + 4, h - 32, 16, 28, 6, TROUSERS),
             rect(w / 2 - 27, h - 76, 54, 50, 18, shirt)]
    head_y = h - 98
    parts += face(w / 2, head_y, 22, skin)
    parts.append(path(f"M{w / 2 - 23} {head_y - 2} q4 -26 23 -24 q19 -2 23 24 q-23 -16 -46 0z", hair, 5))
    parts += list(extra)
    parts.append(highlight(w / 2 - 18, h - 70, 10, 24))
    return svg(w, h, parts)


VISITORS = [
    (WATER, WOOD, SKIN, ()),
    (GRASS_DARK, INK, SKIN_DARK, ()),
    (VIOLET, GOLD, SKIN, (circle(22, 52, 6, RED, 3),)),  # a flower in the hair
    (RED, "#7B3F22", SKIN_DARK, (path("M20 22 h50 l-8 -16 h-34z", GOLD, 5),)),  # a hat
]


def waiter_svg():
    w, h = 90, 130
    vest = [path(f"M{w / 2 - 27} {h - 70} h14 l13 30 l13 -30 h14 v40 q0 6 -6 6 h-42 q-6 0 -6 -6z", INK, 0),
            path(f"M{w / 2 - 9} {h - 74} l9 6 l9 -6 v10 l-9 -6 l-9 6z", RED, 3)]  # a bow tie
    return person(w, h, WHITE, INK, SKIN, vest)


def chef_svg(second):
    w, h = 90, 150
    parts = [rect(w / 2 - 20, h - 32, 16, 28, 6, TROUSERS), rect(w / 2 + 4, h - 32, 16, 28, 6, TROUSERS),
             rect(w / 2 - 28, h - 78, 56, 52, 18, WHITE)]
    for y in (h - 66, h - 52, h - 38):  # the buttons of the coat
        parts.append(circle(w / 2 + 8, y, 3.5, STEEL if not second else RED, 2))
    head_y = h - 100
    parts += face(w / 2, head_y, 22, SKIN if not second else SKIN_DARK)
    if second:  # a cap and a red neckerchief
        parts += [path(f"M{w / 2 - 24} {head_y - 6} q24 -30 48 0z", WHITE, 5),
                  path(f"M{w / 2 - 16} {h - 80} h32 l-16 16z", RED, 4)]
    else:  # the tall toque
        parts += [ellipse(w / 2, 14, 26, 12, WHITE), rect(w / 2 - 20, 18, 40, 14, 4, WHITE)]
    parts.append(highlight(w / 2 - 20, h - 72, 10, 26))
    return svg(w, h, parts)


def order_bubble_svg():
    w, h = 90, 80
    d = (f"M16 6 h58 q12 0 12 12 v36 q0 12 -12 12 h-20 l-9 12 l-9 -12 h-20 q-12 0 -12 -12 "
         f"v-36 q0 -12 12 -12z")
    return svg(w, h, [path(d, WHITE, 5), highlight(16, 12, 26, 7)])


def tray_svg():
    w, h = 90, 24
    return svg(w, h, [ellipse(w / 2, h / 2 + 2, w / 2 - 4, h / 2 - 5, STEEL, 4),
                      ellipse(w / 2, h / 2, w / 2 - 14, h / 2 - 9, WHITE, 0)])


def tip_coin_svg():
    w, h = 64, 56
    gold_dark = "#B7950B"
    return svg(w, h, [ellipse(32, 40, 27, 11, gold_dark, 4), ellipse(32, 33, 27, 11, GOLD, 4),
                      circle(32, 20, 16, GOLD, 4), circle(32, 20, 9, "none", 3, gold_dark),
                      ellipse(26, 11, 6, 3, WHITE, 0)])


DISHES = {
    "kingfish_steak": dish_kingfish_steak,
    "grilled_octopus": dish_grilled_octopus,
    "nigiri_sushi": dish_nigiri_sushi,
    "spicy_fish_soup": dish_spicy_fish_soup,
    "garlic_shrimp": dish_garlic_shrimp,
    "seafood_stew": dish_seafood_stew,
    "hot_king_prawns": dish_hot_king_prawns,
    "salmon_sushi_roll": dish_salmon_sushi_roll,
    "steamed_mussels": dish_steamed_mussels,
}


def level_star(on):
    return svg(128, 128, [star(64, 66, 58, GOLD if on else "#AEB6BF", 7)])


def grey_copy(text):
    return re.sub(r"#[0-9A-Fa-f]{6}", lambda m: grey(m.group(0)), text)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "content", "art") if len(sys.argv) < 2 else sys.argv[1]
    os.makedirs(out, exist_ok=True)
    written = 0

    def write(name, text):
        nonlocal written
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
        written += 1

    for family, main_colour, accent, size, shape in FURNITURE:
        for level in range(LEVELS):
            write(f"furniture_{family}_{level:02d}", furniture_svg(main_colour, accent, size, shape, level))
    for level in range(FLOOR_LEVELS):
        write(f"restaurant_floor_{level}", floor_svg(level))
        write(f"restaurant_wall_{level}", wall_svg(level))
    write("restaurant_kitchen_back", kitchen_back_svg())
    write("restaurant_counter", counter_svg())
    write("restaurant_shade", shade_svg())
    write("restaurant_storeroom", storeroom_svg())
    for name, dish in DISHES.items():
        write(f"food_{name}", svg(256, 256, dish()))
    for n, (shirt, hair, skin, extra) in enumerate(VISITORS):
        write(f"restaurant_visitor_{n}", person(90, 130, shirt, hair, skin, extra))
    write("restaurant_waiter", waiter_svg())
    write("restaurant_chef", chef_svg(False))
    write("restaurant_second_chef", chef_svg(True))
    write("restaurant_order_bubble", order_bubble_svg())
    write("restaurant_tray", tray_svg())
    write("restaurant_tip_coin", tip_coin_svg())
    write("restaurant_star_on", level_star(True))
    write("restaurant_star_off", level_star(False))
    for pond in ("fish", "octopus", "scallop", "shrimp", "crab", "fishhuga"):
        with open(os.path.join(root, "content", "art", f"product_{pond}.svg"), encoding="utf-8") as f:
            write(f"product_{pond}_gs", grey_copy(f.read()))
    print(f"wrote {written} pictures to {out}")


if __name__ == "__main__":
    main()
