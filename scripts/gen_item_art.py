#!/usr/bin/env python3
"""Writes the merge board's item pictures: content/art/item_<family>_<nn>.svg.

Every family keeps one silhouette at all levels, and no two families share one: a table on two
legs, a two-door refrigerator on feet, a flame on a burner, a low sideboard with drawers, a hood
under its chimney, a tap with a falling drop, an arched door in its frame, a flower in a pot.

Each level adds one step that reads at a glance, on top of the growing size (62 % to 100 %):
  0 unpainted grey          5 a row of gold studs on a band
  1 a pale coat of the       6 two sparkles beside the figure
    family's colour         7 a gold disc behind it
  2 the full colour          8 gold rays around the disc
  3 an accent trim           9 a crown on top
  4 gold fittings (handles, knobs, rims) and the trim in gold
The level's number is drawn by the game on the item's badge, so these pictures stay free of text.
Run it again after changing the shapes; the files are committed.
"""

import math
import os
import sys

from svg_art import mix, star_points

LEVELS = 10
SIZE = 256
INK = "#1B2631"
OUTLINE = 7
GOLD = "#F4D03F"
GOLD_DEEP = "#D4AC0D"
WHITE = "#FFFFFF"
DULL = "#B8B2A7"  # the unpainted start of every family
DULL_ACCENT = "#9C968B"

# Family name (as in the file names), its own colour, its accent colour.
# Tints between two palette colours (the copper hood, the terracotta pot) are mixed from them.
FAMILIES = [
    ("table", "#A0522D", "#F5CBA7"),
    ("refrigerator", "#5DADE2", "#FFFFFF"),
    ("fire", "#E74C3C", "#F4D03F"),
    ("sideboard", "#239B56", "#F5CBA7"),
    ("extractor", "#CA9136", "#F5CBA7"),
    ("water", "#2E86C1", "#5DADE2"),
    ("door", "#A569BD", "#F5CBA7"),
    ("flowerpot", "#C4503A", "#A569BD"),
]


class Look:
    """What one level of a family is painted with."""

    def __init__(self, main, accent, level):
        self.level = level
        if level == 0:
            self.body = DULL
        elif level == 1:
            self.body = mix(main, WHITE, 0.5)
        elif level <= 3:
            self.body = main
        else:
            # From level 4 the colour deepens a little with every level.
            self.body = mix(main, INK, 0.06 + 0.03 * (level - 4))
        self.panel = mix(self.body, WHITE, 0.22)  # doors and drawers on the body
        self.accent = accent if level >= 3 else (DULL_ACCENT if level == 0 else mix(main, WHITE, 0.7))
        self.trim = level >= 3
        self.trim_colour = GOLD if level >= 4 else accent  # the trim turns gold with the fittings
        # Handles, knobs and rims: ink-dark at first, gold from level 4.
        self.fitting = GOLD if level >= 4 else (DULL_ACCENT if level == 0 else mix(main, INK, 0.35))
        self.studs = level >= 5


def stroke(width=OUTLINE):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def rect(x, y, w, h, r, fill, width=OUTLINE):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" {stroke(width)}/>'


def path(d, fill, width=OUTLINE):
    return f'<path d="{d}" fill="{fill}" {stroke(width)}/>'


def circle(cx, cy, r, fill, width=OUTLINE):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {stroke(width)}/>'


def highlight(x, y, w, h):
    # The one soft highlight: a pale, rounded streak on the upper left.
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{min(w, h) / 2}" '
            f'fill="{WHITE}" fill-opacity="0.4"/>')


def studs(cx, y, width, count=4):
    """A band of gold studs across `width` centred on cx."""
    step = width / count
    return [circle(round(cx - width / 2 + step * (i + 0.5), 1), y, 8, GOLD, 4) for i in range(count)]


# Each shape draws on a 256 x 256 canvas, the figure centred on (128, 128) and standing on y 230.
def shape_table(k):
    parts = [
        rect(60, 138, 22, 88, 6, k.body),
        rect(174, 138, 22, 88, 6, k.body),
        rect(50, 214, 42, 14, 6, k.fitting, 5),
        rect(164, 214, 42, 14, 6, k.fitting, 5),
        rect(28, 100, 200, 44, 14, k.body),
        highlight(44, 108, 96, 10),
    ]
    if k.trim:  # a cloth hanging over the front
        parts.append(path("M40 140 L 216 140 L 206 174 Q 128 190 50 174 Z", k.trim_colour))
    if k.studs:
        parts += studs(128, 160, 120)
    return parts


def shape_refrigerator(k):
    parts = [
        rect(82, 210, 20, 20, 4, k.fitting, 5),
        rect(154, 210, 20, 20, 4, k.fitting, 5),
        rect(66, 24, 124, 192, 20, k.body),
        f'<line x1="66" y1="92" x2="190" y2="92" {stroke()}/>',
        rect(80, 40, 100, 40, 10, k.panel, 5),
        rect(80, 104, 100, 98, 10, k.panel, 5),
        rect(160, 48, 12, 26, 6, k.fitting, 5),
        rect(160, 114, 12, 46, 6, k.fitting, 5),
        highlight(76, 32, 12, 48),
    ]
    if k.trim:
        parts.append(rect(88, 180, 64, 12, 6, k.trim_colour, 5))
    if k.studs:
        parts += studs(114, 168, 60, 3)
    return parts


def shape_fire(k):
    flame = ("M128 26 C 152 64 190 86 186 130 C 184 164 158 184 128 184 "
             "C 98 184 70 166 70 132 C 70 104 92 92 100 62 C 114 82 114 98 124 108 "
             "C 134 86 134 56 128 26 Z")
    inner = ("M128 104 C 142 124 154 138 150 156 C 146 170 138 176 128 176 "
             "C 114 176 104 166 106 152 C 108 136 122 128 128 104 Z")
    parts = [
        # The burner: a wide grate on a ring, under the flame.
        rect(34, 190, 188, 26, 12, k.fitting if k.level >= 4 else mix(k.body, INK, 0.25)),
        rect(56, 214, 20, 16, 4, k.fitting, 5),
        rect(180, 214, 20, 16, 4, k.fitting, 5),
        path(flame, k.body),
        path(inner, k.accent),
        highlight(88, 112, 12, 36),
    ]
    if k.trim:
        parts.append(rect(60, 180, 136, 14, 7, k.trim_colour, 5))
    if k.studs:
        parts += studs(128, 203, 150, 5)
    return parts


def shape_sideboard(k):
    parts = [
        rect(40, 196, 18, 32, 5, k.fitting, 5),
        rect(198, 196, 18, 32, 5, k.fitting, 5),
        rect(22, 88, 212, 112, 18, k.body),
        rect(38, 104, 82, 82, 10, k.panel, 5),
        rect(136, 104, 82, 36, 10, k.panel, 5),
        rect(136, 150, 82, 36, 10, k.panel, 5),
        circle(108, 146, 7, k.fitting, 4),
        circle(177, 122, 7, k.fitting, 4),
        circle(177, 168, 7, k.fitting, 4),
        highlight(34, 94, 80, 8),
    ]
    if k.trim:  # a top board wider than the cabinet
        parts.append(rect(12, 72, 232, 20, 8, k.trim_colour))
    if k.studs:
        parts += studs(79, 208, 90, 3)
    return parts


def shape_extractor(k):
    hood = "M54 180 L 90 100 L 166 100 L 202 180 Z"
    parts = [
        rect(104, 22, 48, 82, 8, k.body),
        path(hood, k.body),
        rect(40, 176, 176, 32, 10, mix(k.body, INK, 0.15)),
        rect(60, 186, 136, 12, 6, k.fitting, 4),
        highlight(96, 108, 12, 50),
    ]
    if k.trim:
        parts.append(rect(96, 54, 64, 14, 6, k.trim_colour, 5))
    if k.studs:
        parts += studs(128, 150, 100, 4)
    return parts


def shape_water(k):
    # A swan-neck tap on its base, a drop falling from the spout.
    neck = ("M86 200 L 86 96 C 86 50 124 30 156 38 C 190 46 206 76 204 112 "
            "L 178 112 C 180 86 170 68 152 64 C 130 60 114 74 114 98 L 114 200 Z")
    drop = ("M191 132 C 198 146 210 158 210 172 C 210 186 202 194 191 194 "
            "C 180 194 172 186 172 172 C 172 158 184 146 191 132 Z")
    parts = [
        rect(52, 196, 96, 30, 12, k.fitting if k.level >= 4 else mix(k.body, INK, 0.25)),
        path(neck, k.body),
        rect(172, 104, 38, 18, 6, k.fitting, 5),  # the spout's mouth
        rect(48, 124, 50, 22, 10, k.fitting, 5),  # the handle
        path(drop, k.accent if k.level >= 1 else WHITE),
        highlight(92, 100, 10, 50),
    ]
    if k.trim:
        parts.append(rect(80, 168, 40, 14, 6, k.trim_colour, 5))
    if k.studs:
        parts += studs(100, 211, 72, 3)
    return parts


def shape_door(k):
    # An arched door in its frame, on a step: no other family has a round top.
    frame = "M52 228 L 52 104 C 52 50 86 18 128 18 C 170 18 204 50 204 104 L 204 228 Z"
    leaf = "M70 222 L 70 108 C 70 66 96 38 128 38 C 160 38 186 66 186 108 L 186 222 Z"
    parts = [
        path(frame, mix(k.body, INK, 0.2)),
        path(leaf, k.body),
        circle(128, 88, 26, k.panel, 5),  # the round window
        rect(90, 134, 76, 70, 10, k.panel, 5),
        circle(170, 150, 9, k.fitting, 5),  # the knob
        rect(40, 218, 176, 16, 6, k.accent if k.level >= 1 else DULL_ACCENT, 5),
        highlight(80, 70, 10, 50),
    ]
    if k.trim:  # a keystone over the arch
        parts.append(path("M114 10 L 142 10 L 136 34 L 120 34 Z", k.trim_colour, 5))
    if k.studs:
        parts += studs(128, 169, 56, 3)
    return parts


def shape_flowerpot(k):
    pot = "M70 146 L 186 146 L 168 228 L 88 228 Z"
    leaf = "#58D68D" if k.level >= 1 else "#A9B5A4"
    flower = k.accent if k.level >= 1 else "#D5D0C8"
    parts = [
        f'<path d="M128 146 L 128 72" fill="none" {stroke()}/>',
        f'<ellipse cx="98" cy="112" rx="28" ry="13" fill="{leaf}" transform="rotate(-30 98 112)" {stroke()}/>',
        f'<ellipse cx="158" cy="102" rx="28" ry="13" fill="{leaf}" transform="rotate(30 158 102)" {stroke()}/>',
    ]
    # The flower: petals around a heart.
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        parts.append(circle(round(128 + 19 * math.cos(a), 1), round(56 + 19 * math.sin(a), 1), 13, flower, 5))
    parts += [
        circle(128, 56, 11, k.fitting if k.level >= 4 else "#F4D03F", 5),
        path(pot, k.body),
        highlight(86, 156, 12, 46),
    ]
    if k.trim:
        parts.append(rect(62, 136, 132, 24, 8, GOLD if k.level >= 4 else mix(k.body, WHITE, 0.35)))
    if k.studs:
        parts += studs(128, 192, 70, 3)
    return parts


SHAPES = {
    "table": shape_table,
    "refrigerator": shape_refrigerator,
    "fire": shape_fire,
    "sideboard": shape_sideboard,
    "extractor": shape_extractor,
    "water": shape_water,
    "door": shape_door,
    "flowerpot": shape_flowerpot,
}


def sparkle(cx, cy, r):
    return (f'<polygon points="{star_points(cx, cy, r, 0.35, points=4)}" fill="{WHITE}" '
            f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')


def rays(cx, cy, r_in, r_out, count=12):
    out = []
    for i in range(count):
        a = i * 2 * math.pi / count
        b = a + math.pi / count * 0.5
        c = a - math.pi / count * 0.5
        pts = [(cx + r_in * math.cos(c), cy + r_in * math.sin(c)),
               (cx + r_out * math.cos(a), cy + r_out * math.sin(a)),
               (cx + r_in * math.cos(b), cy + r_in * math.sin(b))]
        out.append('<polygon points="' + " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
                   + f'" fill="{GOLD}" fill-opacity="0.8" stroke="{GOLD_DEEP}" stroke-width="3"/>')
    return out


def crown(cx, cy):
    d = (f"M{cx - 34} {cy + 18} L {cx - 38} {cy - 16} L {cx - 18} {cy} L {cx} {cy - 24} "
         f"L {cx + 18} {cy} L {cx + 38} {cy - 16} L {cx + 34} {cy + 18} Z")
    return [path(d, GOLD, 5), circle(cx, cy - 24, 6, "#E74C3C", 3)]


def item_svg(family, main, accent, level):
    look = Look(main, accent, level)
    scale = 0.62 + 0.38 * level / (LEVELS - 1)
    body = SHAPES[family](look)
    back = []
    if level >= 8:
        back += rays(128, 128, 100, 126)
    if level >= 7:
        back.append(f'<circle cx="128" cy="128" r="108" fill="{GOLD}" fill-opacity="0.45" '
                    f'stroke="{GOLD_DEEP}" stroke-width="6"/>')
    front = []
    if level >= 6:
        front += [sparkle(30, 60, 20), sparkle(224, 150, 16)]
    if level == LEVELS - 1:
        front += crown(128, 22)
    offset = 128 * (1 - scale)
    # Grown about the point it stands on, so every level keeps its feet on the slot.
    dy = (230 - 128) * (1 - scale) * 0.5
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
        + "".join(f"  {p}\n" for p in back)
        + f'  <g transform="translate({offset:.2f} {offset + dy:.2f}) scale({scale:.4f})">\n'
        + "".join(f"    {p}\n" for p in body)
        + "  </g>\n"
        + "".join(f"  {p}\n" for p in front)
        + "</svg>\n"
    )


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = os.path.join(root, "content", "art") if len(sys.argv) < 2 else sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for family, main_colour, accent in FAMILIES:
        for level in range(LEVELS):
            path_ = os.path.join(out_dir, f"item_{family}_{level:02d}.svg")
            with open(path_, "w", encoding="utf-8") as f:
                f.write(item_svg(family, main_colour, accent, level))
    print(f"wrote {len(FAMILIES) * LEVELS} pictures to {out_dir}")


if __name__ == "__main__":
    main()
