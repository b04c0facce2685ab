#!/usr/bin/env python3
"""Writes the pond scene's landscape: content/art/pond_land_<n>.svg, nine tiles that lie one under
the other behind the ponds, the shop and the stands, from the lake at the top to the wood at the
bottom.

The land is drawn once in world units (100 px a unit; x from -4.5 to 4.5, y from 8.2 down to
-29.6, where the camera can look) and cut into tiles 4.2 units high, each a little taller so
that neighbours overlap and no seam shows. The shapes keep clear of the ponds and the shop, whose
places are the scene's (game/scenes/pond_scene.cpp and pond_shop.cpp; keep the numbers here the
same): the lake's beach runs above pond 1 and the shop's awning, a sand path winds down between
the two columns of ponds, and trees, bushes, reeds, stones, flowers and fences fill the grass.
Flat shapes with an ink outline and one soft highlight, in the palette of the art guide.
Run it again after changing the land; the files are committed. `--preview FILE` also writes the
whole land as one picture.
"""
import math
import pathlib
import random
import sys

from svg_art import mix

ART = pathlib.Path(__file__).resolve().parent.parent / "content" / "art"
INK = "#1B2631"
WATER, WATER_LIGHT = "#2E86C1", "#5DADE2"
GRASS, GRASS_DARK = "#58D68D", "#239B56"
SAND, WOOD, GOLD, VIOLET, RED = "#F5CBA7", "#A0522D", "#F4D03F", "#A569BD", "#E74C3C"
WHITE = "#FFFFFF"


GRASS_LIGHT = mix(GRASS, WHITE, 0.18)
GRASS_SHADE = mix(GRASS, GRASS_DARK, 0.45)
SAND_EDGE = mix(SAND, WOOD, 0.35)
STONE = mix(INK, WHITE, 0.62)
OUTLINE = 7

# The scene's numbers (world units).
LEFT, RIGHT = -4.5, 4.5
TOP, BOTTOM = 8.2, -29.6
TILE = 4.2
TILES = 9
OVERLAP = 0.06
COLUMN_X, ROW_STEP, PONDS = 2.25, 4.2, 6
POND_RX, POND_RY = 2.3, 1.6           # each pond's picture with a little room around it
SHOP = (0.05, -2.55, 4.75, 2.05)      # left, bottom, right, top of the shop's back and awning
PANEL_TOP, PANEL_BOTTOM = 1.67, 5.0   # a stand panel, under its pond's centre, as wide as the pond
SHORE_Y = 2.75                        # the beach's lower edge, above pond 1 and the awning
FOREST_Y = -22.7                      # the wood's upper edge, under pond 6


def px(x):
    return round((x - LEFT) * 100, 1)


def py(y):
    return round((TOP - y) * 100, 1)


def stroke(width=OUTLINE, colour=INK):
    return f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


HI = f'fill="{WHITE}" fill-opacity="0.35"'


def ponds():
    for pond_id in range(1, PONDS + 1):
        x = -COLUMN_X if pond_id % 2 else COLUMN_X
        yield x, -ROW_STEP * (pond_id - 1)


def path_x(y):
    """The path's middle at height y: between the columns, winding gently."""
    return 0.18 * math.sin(y * 0.9)


def shore_y(x):
    return SHORE_Y + 0.12 * math.sin(x * 1.7) + 0.06 * math.sin(x * 4.1)


def under_a_panel(x, y, r):
    """True when a round thing of radius r at (x, y) would lie under a stand panel once its pond is
    bought: trees and bushes stay out, so no trunk sticks out from under a panel."""
    for cx, cy in ponds():
        if (cx - 2.2 - r < x < cx + 2.2 + r and
                cy - PANEL_BOTTOM - r < y < cy - PANEL_TOP + r):
            return True
    return False


def clear_of_everything(x, y, r):
    """True when a round thing of radius r at (x, y) keeps off ponds, shop, path, beach and wood."""
    for cx, cy in ponds():
        if ((x - cx) / (POND_RX + r)) ** 2 + ((y - cy) / (POND_RY + r)) ** 2 < 1:
            return False
    left, bottom, right, top = SHOP
    if left - r < x < right + r and bottom - r < y < top + r:
        return False
    if abs(x - path_x(y)) < 0.5 + r:
        return False
    return FOREST_Y + 0.3 < y - r and y + r < shore_y(x) - 0.25


# --- the shapes; each knows the box it covers, so a tile keeps only its own ---

class Shape:
    def __init__(self, svg, top, bottom):
        self.svg, self.top, self.bottom = svg, top, bottom  # world y


def lake():
    # Water from the top of the land down to the beach, the beach under it.
    xs = [LEFT - 0.2 + i * 0.1 for i in range(int((RIGHT - LEFT + 0.4) / 0.1) + 1)]
    water_edge = " ".join(f"L{px(x)} {py(shore_y(x) + 0.38)}" for x in xs)
    beach_edge = " ".join(f"L{px(x)} {py(shore_y(x))}" for x in reversed(xs))
    water = (f'<path d="M{px(LEFT - 0.2)} {py(TOP + 0.1)} L{px(RIGHT + 0.2)} {py(TOP + 0.1)} '
             f'L{px(RIGHT + 0.2)} {py(shore_y(RIGHT + 0.2) + 0.38)} '
             + " ".join(f"L{px(x)} {py(shore_y(x) + 0.38)}" for x in reversed(xs))
             + f' Z" fill="{WATER}"/>')
    beach = (f'<path d="M{px(xs[0])} {py(shore_y(xs[0]) + 0.38)} {water_edge} '
             f'L{px(xs[-1])} {py(shore_y(xs[-1]))} {beach_edge} Z" fill="{SAND}" {stroke()}/>')
    parts = [water, beach]
    rng = random.Random(11)
    for _ in range(26):
        x = rng.uniform(LEFT, RIGHT)
        y = rng.uniform(shore_y(x) + 0.7, TOP - 0.1)
        w = rng.uniform(0.3, 0.7)
        parts.append(f'<path d="M{px(x)} {py(y)} q{w * 50:.0f} -12 {w * 100:.0f} 0" fill="none" '
                     f'stroke="{WATER_LIGHT}" stroke-width="7" stroke-linecap="round"/>')
    return Shape("".join(parts), TOP + 0.2, SHORE_Y - 0.3)


def jetty(x, length):
    # A wooden jetty from the beach out into the lake, a boat tied beside it.
    y0 = shore_y(x) + 0.2
    post = mix(WOOD, INK, 0.3)
    parts = [f'<rect x="{px(px_x)}" y="{py(y0 + length + 0.2)}" width="14" '
             f'height="{length * 100 + 20:.0f}" fill="{post}" {stroke(5)}/>' for px_x in (x - 0.32, x + 0.18)]
    parts.append(f'<rect x="{px(x - 0.35)}" y="{py(y0 + length)}" width="70" height="{length * 100:.0f}" '
                 f'rx="6" fill="{WOOD}" {stroke()}/>')
    for i in range(1, int(length / 0.22)):
        yy = y0 + i * 0.22
        parts.append(f'<line x1="{px(x - 0.35)}" y1="{py(yy)}" x2="{px(x + 0.35)}" y2="{py(yy)}" '
                     f'{stroke(4, mix(WOOD, INK, 0.45))}/>')
    bx, by = x + 0.85, y0 + length * 0.6
    parts += [f'<path d="M{px(bx - 0.45)} {py(by + 0.22)} L{px(bx + 0.45)} {py(by + 0.22)} '
              f'Q{px(bx + 0.38)} {py(by - 0.2)} {px(bx)} {py(by - 0.22)} '
              f'Q{px(bx - 0.38)} {py(by - 0.2)} {px(bx - 0.45)} {py(by + 0.22)} Z" '
              f'fill="{RED}" {stroke()}/>',
              f'<rect x="{px(bx - 0.3)}" y="{py(by + 0.12)}" width="60" height="10" rx="5" fill="{SAND}" {stroke(4)}/>',
              f'<ellipse cx="{px(bx - 0.15)}" cy="{py(by + 0.02)}" rx="14" ry="5" {HI}/>']
    return Shape("".join(parts), y0 + length + 0.3, y0 - 0.1)


def path():
    # The sand path, from the beach down to the wood, with a darker edge.
    ys = [SHORE_Y + 0.1 - i * 0.1 for i in range(int((SHORE_Y + 0.1 - FOREST_Y - 0.4) / 0.1) + 1)]
    half = 0.36
    left = [f"{px(path_x(y) - half)} {py(y)}" for y in ys]
    right = [f"{px(path_x(y) + half)} {py(y)}" for y in reversed(ys)]
    d = "M" + " L".join(left + right) + " Z"
    parts = [f'<path d="{d}" fill="{SAND}" {stroke(6, SAND_EDGE)}/>']
    rng = random.Random(5)
    for y in ys[::6]:
        x = path_x(y) + rng.uniform(-0.2, 0.2)
        parts.append(f'<circle cx="{px(x)}" cy="{py(y)}" r="{rng.uniform(3, 6):.1f}" fill="{SAND_EDGE}"/>')
    return Shape("".join(parts), ys[0] + 0.1, ys[-1] - 0.1)


def tree(x, y, size, kind):
    # A round tree or a pine, standing on (x, y); `size` is its height.
    s = size * 100
    trunk = (f'<rect x="{px(x) - s * 0.07:.1f}" y="{py(y) - s * 0.34:.1f}" width="{s * 0.14:.1f}" '
             f'height="{s * 0.36:.1f}" rx="5" fill="{WOOD}" {stroke()}/>')
    shadow = (f'<ellipse cx="{px(x)}" cy="{py(y) - 4:.1f}" rx="{s * 0.3:.1f}" ry="{s * 0.07:.1f}" '
              f'fill="{GRASS_SHADE}"/>')
    if kind == "round":
        cx, cy, r = px(x), py(y) - s * 0.62, s * 0.32
        crown = (f'<circle cx="{cx - r * 0.45:.1f}" cy="{cy + r * 0.25:.1f}" r="{r * 0.7:.1f}" fill="{GRASS_DARK}" {stroke()}/>'
                 f'<circle cx="{cx + r * 0.45:.1f}" cy="{cy + r * 0.25:.1f}" r="{r * 0.7:.1f}" fill="{GRASS_DARK}" {stroke()}/>'
                 f'<circle cx="{cx:.1f}" cy="{cy - r * 0.2:.1f}" r="{r * 0.85:.1f}" fill="{GRASS_DARK}" {stroke()}/>'
                 f'<ellipse cx="{cx - r * 0.3:.1f}" cy="{cy - r * 0.5:.1f}" rx="{r * 0.35:.1f}" ry="{r * 0.18:.1f}" {HI}/>')
        if size > 1.1:  # some trees bear fruit
            crown += "".join(f'<circle cx="{cx + dx * r:.1f}" cy="{cy + dy * r:.1f}" r="{r * 0.1:.1f}" fill="{RED}" {stroke(4)}/>'
                             for dx, dy in ((-0.5, 0.1), (0.35, -0.3), (0.5, 0.45)))
    else:
        cx, base = px(x), py(y) - s * 0.28
        crown = ""
        for i, (w, h) in enumerate(((0.36, 0.38), (0.29, 0.34), (0.2, 0.3))):
            yb = base - i * s * 0.22
            crown += (f'<path d="M{cx - s * w:.1f} {yb:.1f} L{cx:.1f} {yb - s * h:.1f} L{cx + s * w:.1f} {yb:.1f} Z" '
                      f'fill="{mix(GRASS_DARK, INK, 0.15)}" {stroke()}/>')
        crown += f'<path d="M{cx - s * 0.05:.1f} {base - s * 0.5:.1f} l{s * 0.06:.1f} {-s * 0.14:.1f}" fill="none" stroke="{WHITE}" stroke-opacity="0.35" stroke-width="8" stroke-linecap="round"/>'
    return Shape(shadow + trunk + crown, y + size, y - 0.1)


def bush(x, y, r):
    s = r * 100
    body = "".join(f'<circle cx="{px(x) + dx * s:.1f}" cy="{py(y) - s * 0.6 + dy * s:.1f}" r="{s * k:.1f}" fill="{mix(GRASS, GRASS_DARK, 0.7)}" {stroke()}/>'
                   for dx, dy, k in ((-0.55, 0.15, 0.55), (0.55, 0.15, 0.55), (0, -0.15, 0.7)))
    flowers = "".join(f'<circle cx="{px(x) + dx * s:.1f}" cy="{py(y) - s * 0.6 + dy * s:.1f}" r="{s * 0.12:.1f}" fill="{colour}" {stroke(3)}/>'
                      for dx, dy, colour in ((-0.4, 0.0, WHITE), (0.3, -0.35, GOLD), (0.55, 0.2, WHITE)))
    return Shape(body + flowers + f'<ellipse cx="{px(x) - s * 0.2:.1f}" cy="{py(y) - s * 1.0:.1f}" rx="{s * 0.25:.1f}" ry="{s * 0.1:.1f}" {HI}/>',
                 y + r * 1.4, y - 0.05)


def reeds(x, y):
    parts = []
    for i, dx in enumerate((-0.16, -0.05, 0.07, 0.17)):
        h = 0.55 + 0.12 * (i % 2)
        parts.append(f'<path d="M{px(x + dx)} {py(y)} q{-4 + 3 * i} {-h * 50:.0f} {2 * i - 3} {-h * 100:.0f}" fill="none" '
                     f'stroke="{GRASS_DARK}" stroke-width="8" stroke-linecap="round"/>')
        if i % 2 == 0:
            parts.append(f'<ellipse cx="{px(x + dx) + 2 * i - 3:.1f}" cy="{py(y + h) + 14:.1f}" rx="8" ry="19" fill="{WOOD}" {stroke(5)}/>')
    return Shape("".join(parts), y + 0.9, y - 0.05)


def stones(x, y):
    parts = [f'<ellipse cx="{px(x) - 12:.1f}" cy="{py(y) - 10:.1f}" rx="22" ry="15" fill="{STONE}" {stroke(5)}/>',
             f'<ellipse cx="{px(x) + 16:.1f}" cy="{py(y) - 6:.1f}" rx="14" ry="10" fill="{STONE}" {stroke(5)}/>',
             f'<ellipse cx="{px(x) - 18:.1f}" cy="{py(y) - 16:.1f}" rx="8" ry="4" {HI}/>']
    return Shape("".join(parts), y + 0.3, y - 0.05)


def flowers(x, y, rng):
    # Too small for an outline: a dark heart reads as well and costs a fraction to draw.
    stems, heads = [], []
    for _ in range(5):
        fx, fy = px(x) + rng.uniform(-30, 30), py(y) + rng.uniform(-18, 18)
        colour = rng.choice((WHITE, GOLD, RED, VIOLET))
        stems.append(f"M{fx:.1f} {fy:.1f}v-12")
        heads.append(f'<circle cx="{fx:.1f}" cy="{fy - 14:.1f}" r="6" fill="{colour}"/>'
                     f'<circle cx="{fx:.1f}" cy="{fy - 14:.1f}" r="2.5" fill="{INK}"/>')
    stem = f'<path d="{"".join(stems)}" stroke="{GRASS_DARK}" stroke-width="4"/>'
    return Shape(stem + "".join(heads), y + 0.35, y - 0.25)


def tufts(rng):
    parts = []
    for _ in range(150):
        x, y = rng.uniform(LEFT, RIGHT), rng.uniform(FOREST_Y, SHORE_Y - 0.3)
        if abs(x - path_x(y)) < 0.5:
            continue
        parts.append(Shape(f'<path d="M{px(x) - 8:.1f} {py(y):.1f} l4 -12 l4 12 l4 -14 l4 14" fill="none" '
                           f'stroke="{GRASS_SHADE}" stroke-width="4" stroke-linecap="round" '
                           f'stroke-linejoin="round"/>', y + 0.15, y))
    return parts


def patches(rng):
    parts = []
    for _ in range(34):
        x, y = rng.uniform(LEFT, RIGHT), rng.uniform(FOREST_Y, SHORE_Y - 0.5)
        parts.append(Shape(f'<ellipse cx="{px(x)}" cy="{py(y)}" rx="{rng.uniform(50, 110):.0f}" '
                           f'ry="{rng.uniform(22, 40):.0f}" fill="{GRASS_LIGHT}"/>', y + 0.4, y - 0.4))
    return parts


def fence(x0, x1, y):
    parts = [f'<rect x="{px(x0)}" y="{py(y + 0.34)}" width="{(x1 - x0) * 100:.0f}" height="10" rx="5" fill="{WOOD}" {stroke(5)}/>',
             f'<rect x="{px(x0)}" y="{py(y + 0.18)}" width="{(x1 - x0) * 100:.0f}" height="10" rx="5" fill="{WOOD}" {stroke(5)}/>']
    n = max(2, int((x1 - x0) / 0.35) + 1)
    for i in range(n):
        x = x0 + (x1 - x0) * i / (n - 1)
        parts.append(f'<rect x="{px(x) - 6:.1f}" y="{py(y + 0.5)}" width="12" height="50" rx="4" fill="{mix(WOOD, SAND, 0.2)}" {stroke(5)}/>')
    return Shape("".join(parts), y + 0.55, y - 0.05)


def forest():
    # The wood along the bottom: a row of trees, the next row behind and above it.
    parts = []
    rng = random.Random(3)
    for row, y in enumerate(FOREST_Y - 0.2 - 1.05 * i for i in range(6)):
        x = LEFT - 0.3 + (0.4 if row % 2 else 0)
        while x < RIGHT + 0.4:
            parts.append(tree(x, y, rng.uniform(1.3, 1.7), rng.choice(("round", "pine"))))
            x += rng.uniform(0.75, 1.0)
    return parts


def forest_floor():
    return Shape(f'<rect x="{px(LEFT - 0.2)}" y="{py(FOREST_Y + 0.4)}" width="{(RIGHT - LEFT + 0.4) * 100:.0f}" '
                 f'height="{(FOREST_Y + 0.4 - BOTTOM + 0.2) * 100:.0f}" fill="{GRASS_SHADE}"/>',
                 FOREST_Y + 0.4, BOTTOM - 0.2)


def land():
    rng = random.Random(19)
    shapes = [*patches(rng), *tufts(rng), forest_floor(), lake(), jetty(-3.35, 1.5), path()]
    things = []
    # Reeds along the beach and flowers on the grass.
    for x in (-4.1, -1.2, 0.9, 3.2, 4.2):
        things.append(reeds(x, shore_y(x) - 0.05))
    # Trees first, where there is room for them, then bushes, stones and flowers between.
    placed = []
    for kind, count, radius in (("tree", 30, 0.55), ("bush", 24, 0.3), ("stones", 12, 0.2),
                                ("flowers", 36, 0.25)):
        tries = 0
        made = 0
        while made < count and tries < 4000:
            tries += 1
            x, y = rng.uniform(LEFT - 0.2, RIGHT + 0.2), rng.uniform(FOREST_Y, SHORE_Y)
            r = radius
            size = rng.uniform(1.0, 1.35)
            # A tree's crown rises above its foot: both must keep clear.
            spots = [(x, y, r * 0.8)]
            if kind == "tree":
                spots.append((x, y + size * 0.62, size * 0.36))
            elif kind == "bush":
                spots.append((x, y + 0.2, 0.3))
            if not all(clear_of_everything(*spot) for spot in spots):
                continue
            if kind in ("tree", "bush") and any(under_a_panel(*spot) for spot in spots):
                continue
            if any((x - ox) ** 2 + (y - oy) ** 2 < (r + orr) ** 2 for ox, oy, orr in placed):
                continue
            placed.append((x, y, r))
            made += 1
            if kind == "tree":
                things.append(tree(x, y, size, rng.choice(("round", "round", "pine"))))
            elif kind == "bush":
                things.append(bush(x, y, rng.uniform(0.22, 0.3)))
            elif kind == "stones":
                things.append(stones(x, y))
            else:
                things.append(flowers(x, y, rng))
    # Fences along the path, in the gaps under the stand panels of each column.
    for pond_id in range(1, PONDS, 2):
        y = -ROW_STEP * (pond_id - 1) - 5.6
        things.append(fence(path_x(y) - 1.6, path_x(y) - 0.55, y))
        y2 = y - ROW_STEP
        things.append(fence(path_x(y2) + 0.55, path_x(y2) + 1.6, y2))
    things += forest()
    # Lower things are drawn later, in front of higher ones.
    things.sort(key=lambda s: -s.bottom)
    return shapes + things


def tile_svg(shapes, n):
    top = TOP - n * TILE + OVERLAP
    bottom = TOP - (n + 1) * TILE - OVERLAP
    keep = [s.svg for s in shapes if s.bottom <= top + 0.5 and s.top >= bottom - 0.5]
    w, h = round((RIGHT - LEFT) * 100), round((top - bottom) * 100)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 {py(top)} {w} {h}"><rect x="-10" y="{py(top) - 10}" width="{w + 20}" '
            f'height="{h + 20}" fill="{GRASS}"/>' + "".join(keep) + "</svg>\n")


def main():
    shapes = land()
    for n in range(TILES):
        (ART / f"pond_land_{n}.svg").write_text(tile_svg(shapes, n))
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        w, h = round((RIGHT - LEFT) * 100), round((TOP - BOTTOM) * 100)
        pathlib.Path(sys.argv[2]).write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect width="{w}" height="{h}" fill="{GRASS}"/>' + "".join(s.svg for s in shapes) + "</svg>\n")
    print(f"wrote {TILES} tiles to {ART}")


if __name__ == "__main__":
    main()
