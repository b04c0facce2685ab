#!/usr/bin/env python3
"""Writes the merge board's item pictures: content/art/item_<family>_<nn>.svg.

Every family keeps one silhouette at all levels; a level adds colour (a dull start that warms
into the family's own colour, then gold), size (the figure grows from 62 % to 100 %) and
ornament (a trim from level 3, studs from level 5, a gold rim from level 7, a star on the last).
Run it again after changing the shapes; the files are committed.
"""

import os
import sys

LEVELS = 10
SIZE = 256
INK = "#1B2631"
OUTLINE = 7
GOLD = "#F4D03F"
WHITE = "#FFFFFF"
DULL = "#B8B2A7"  # unpainted start of every family

# Family name (as in the file names), its own colour, its accent colour.
FAMILIES = [
    ("table", "#A0522D", "#F5CBA7"),
    ("refrigerator", "#5DADE2", "#FFFFFF"),
    ("fire", "#E74C3C", "#F4D03F"),
    ("sideboard", "#239B56", "#F5CBA7"),
    ("extractor", "#2E86C1", "#5DADE2"),
    ("water", "#5DADE2", "#FFFFFF"),
    ("door", "#A569BD", "#F5CBA7"),
    ("flowerpot", "#58D68D", "#E74C3C"),
]


def mix(a, b, t):
    """Colour between a and b (hex texts) at t in 0..1."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def body_colour(main, level):
    # Levels 0..5 warm from the dull start to the family colour; 6..9 keep it, deepening slightly.
    if level <= 5:
        return mix(DULL, main, level / 5)
    return mix(main, INK, (level - 5) * 0.06)


def stroke(extra=""):
    return f'stroke="{INK}" stroke-width="{OUTLINE}" stroke-linejoin="round" {extra}'


def rect(x, y, w, h, r, fill, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" {stroke(extra)}/>'


def highlight(x, y, w, h):
    # The one soft highlight of ART.md: a pale, rounded streak on the upper left.
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{min(w, h) / 2}" '
            f'fill="{WHITE}" fill-opacity="0.35"/>')


# Each shape draws on a 256 x 256 canvas centred at (128, 128); `c` is the body colour,
# `a` the accent, `trim` whether the level shows the trim ornament.
def shape_table(c, a, trim):
    parts = [
        rect(58, 140, 20, 78, 6, c),
        rect(178, 140, 20, 78, 6, c),
        rect(36, 104, 184, 42, 14, c),
        highlight(52, 112, 90, 10),
    ]
    if trim:
        parts.append(rect(36, 146, 184, 14, 6, a))
    return parts


def shape_refrigerator(c, a, trim):
    parts = [
        rect(72, 30, 112, 196, 22, c),
        f'<line x1="72" y1="100" x2="184" y2="100" {stroke()}/>',
        rect(158, 54, 12, 30, 6, a),
        rect(158, 118, 12, 44, 6, a),
        highlight(84, 42, 14, 46),
    ]
    if trim:
        parts.append(rect(88, 196, 80, 14, 7, a))
    return parts


def shape_fire(c, a, trim):
    flame = ("M128 34 C 150 74 190 98 184 150 C 180 196 150 222 128 222 "
             "C 100 222 72 198 72 154 C 72 118 96 104 104 72 C 118 92 116 110 128 120 "
             "C 136 96 134 64 128 34 Z")
    inner = "M128 132 C 144 154 156 170 150 192 C 146 206 138 212 128 212 C 114 212 104 202 106 186 C 108 166 122 158 128 132 Z"
    parts = [
        f'<path d="{flame}" fill="{c}" {stroke()}/>',
        f'<path d="{inner}" fill="{a}" {stroke()}/>',
        highlight(90, 120, 12, 40),
    ]
    if trim:
        parts.append(rect(60, 212, 136, 18, 8, a))
    return parts


def shape_sideboard(c, a, trim):
    parts = [
        rect(30, 78, 196, 122, 18, c),
        rect(46, 94, 76, 90, 10, mix(c, WHITE, 0.15)),
        rect(134, 94, 76, 40, 10, mix(c, WHITE, 0.15)),
        rect(134, 144, 76, 40, 10, mix(c, WHITE, 0.15)),
        rect(48, 200, 18, 24, 5, c),
        rect(190, 200, 18, 24, 5, c),
        highlight(40, 84, 70, 8),
    ]
    if trim:
        parts.append(rect(22, 62, 212, 18, 8, a))
    return parts


def shape_extractor(c, a, trim):
    hood = "M60 176 L 92 96 L 164 96 L 196 176 Z"
    parts = [
        rect(108, 30, 40, 70, 8, c),
        f'<path d="{hood}" fill="{c}" {stroke()}/>',
        rect(48, 172, 160, 30, 10, mix(c, INK, 0.15)),
        highlight(98, 104, 12, 52),
    ]
    if trim:
        parts.append(rect(70, 182, 116, 10, 5, a))
    return parts


def shape_water(c, a, trim):
    drop = ("M128 30 C 150 74 196 116 196 160 C 196 200 166 228 128 228 "
            "C 90 228 60 200 60 160 C 60 116 106 74 128 30 Z")
    parts = [
        f'<path d="{drop}" fill="{c}" {stroke()}/>',
        highlight(86, 132, 14, 48),
    ]
    if trim:
        parts.append(f'<path d="M92 186 Q 128 208 164 186" fill="none" {stroke()} stroke-linecap="round"/>')
        parts.append(f'<path d="M92 186 Q 128 208 164 186" fill="none" stroke="{a}" stroke-width="4" stroke-linecap="round"/>')
    return parts


def shape_door(c, a, trim):
    parts = [
        rect(66, 26, 124, 206, 16, c),
        rect(84, 46, 88, 70, 10, mix(c, WHITE, 0.2)),
        rect(84, 132, 88, 78, 10, mix(c, WHITE, 0.2)),
        f'<circle cx="164" cy="128" r="10" fill="{a}" {stroke()}/>',
        highlight(74, 36, 10, 60),
    ]
    if trim:
        parts.append(rect(56, 220, 144, 16, 7, a))
    return parts


def shape_flowerpot(c, a, trim):
    pot = "M72 140 L 184 140 L 166 226 L 90 226 Z"
    parts = [
        f'<path d="M128 140 L 128 70" fill="none" {stroke()} stroke-linecap="round"/>',
        f'<ellipse cx="100" cy="104" rx="26" ry="13" fill="#58D68D" transform="rotate(-30 100 104)" {stroke()}/>',
        f'<ellipse cx="156" cy="96" rx="26" ry="13" fill="#58D68D" transform="rotate(30 156 96)" {stroke()}/>',
        f'<circle cx="128" cy="58" r="22" fill="{a}" {stroke()}/>',
        f'<path d="{pot}" fill="{c}" {stroke()}/>',
        highlight(88, 150, 12, 48),
    ]
    if trim:
        parts.append(rect(64, 128, 128, 22, 8, mix(c, WHITE, 0.25)))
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


def star(cx, cy, r, fill):
    import math
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        angle = -math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + radius * math.cos(angle):.1f},{cy + radius * math.sin(angle):.1f}")
    return f'<polygon points="{" ".join(points)}" fill="{fill}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'


def item_svg(family, main, accent, level):
    scale = 0.62 + 0.38 * level / (LEVELS - 1)
    colour = body_colour(main, level)
    accent_colour = accent if level >= 3 else mix(DULL, accent, 0.5)
    body = SHAPES[family](colour, accent_colour, trim=level >= 3)
    back = []
    if level >= 7:
        # A gold rim behind the figure from level 7 on.
        back.append(f'<circle cx="128" cy="128" r="118" fill="{GOLD}" fill-opacity="0.35" '
                    f'stroke="{GOLD}" stroke-width="6"/>')
    front = []
    if level >= 5:
        # Studs along the bottom: one per level from 5 on.
        count = level - 4
        for i in range(count):
            x = 128 + (i - (count - 1) / 2) * 26
            front.append(f'<circle cx="{x:.1f}" cy="240" r="9" fill="{GOLD}" stroke="{INK}" stroke-width="4"/>')
    if level == LEVELS - 1:
        front.append(star(208, 44, 30, GOLD))
    offset = 128 * (1 - scale)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
        + "".join(f"  {p}\n" for p in back)
        + f'  <g transform="translate({offset:.2f} {offset:.2f}) scale({scale:.4f})">\n'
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
            path = os.path.join(out_dir, f"item_{family}_{level:02d}.svg")
            with open(path, "w", encoding="utf-8") as f:
                f.write(item_svg(family, main_colour, accent, level))
    print(f"wrote {len(FAMILIES) * LEVELS} pictures to {out_dir}")


if __name__ == "__main__":
    main()
