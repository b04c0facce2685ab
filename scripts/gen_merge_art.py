#!/usr/bin/env python3
"""Writes the merge board's own pictures (slots, box, track frames, level bar, star) to
content/art/merge_*.svg: flat shapes with an ink outline and one soft highlight."""

import os
import sys

from svg_art import star_points

INK = "#1B2631"
GOLD = "#F4D03F"
WOOD = "#A0522D"
SAND = "#F5CBA7"
GREEN = "#58D68D"
GREEN_DARK = "#239B56"
RED = "#E74C3C"
VIOLET = "#A569BD"
WHITE = "#FFFFFF"


def svg(size, body):
    w, h = size
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def rect(x, y, w, h, r, fill, stroke=INK, width=7, extra=""):
    s = f'stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" {s} {extra}/>\n'


def highlight(x, y, w, h):
    return (f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{min(w, h) / 2}" '
            f'fill="{WHITE}" fill-opacity="0.35"/>\n')


def star(cx, cy, r, fill, width=7):
    return (f'  <polygon points="{star_points(cx, cy, r)}" fill="{fill}" stroke="{INK}" '
            f'stroke-width="{width}" stroke-linejoin="round"/>\n')


def box_closed():
    return svg((256, 256),
               rect(28, 96, 200, 136, 20, WOOD)
               + rect(20, 70, 216, 48, 16, "#C0703F")
               + rect(112, 70, 32, 162, 6, GOLD)
               + highlight(40, 128, 60, 12)
               + star(128, 48, 30, GOLD))


def box_open():
    return svg((256, 256),
               f'  <path d="M36 112 L 8 52 L 120 84 Z" fill="#C0703F" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n'
               f'  <path d="M220 112 L 248 52 L 136 84 Z" fill="#C0703F" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>\n'
               + rect(28, 104, 200, 128, 20, WOOD)
               + f'  <ellipse cx="128" cy="104" rx="92" ry="18" fill="{GOLD}" fill-opacity="0.9" stroke="{INK}" stroke-width="6"/>\n'
               + rect(112, 104, 32, 128, 6, GOLD)
               + highlight(40, 134, 60, 12))


def box_empty():
    return svg((256, 256),
               rect(28, 96, 200, 136, 20, "#B8B2A7")
               + rect(20, 70, 216, 48, 16, "#CFCAC0")
               + rect(112, 70, 32, 162, 6, "#9C968B")
               + highlight(40, 128, 60, 12))


def slot():
    return svg((200, 200), rect(8, 8, 184, 184, 30, SAND, width=6)
               + rect(22, 22, 156, 156, 22, "#FBE3CF", stroke=None))


def board_back():
    return svg((1040, 840), rect(6, 6, 1028, 828, 32, "#8B4A28", width=8)
               + highlight(30, 20, 400, 14))


def level_badge():
    # An item's level badge: an ink disc that its number is drawn on.
    return svg((96, 96),
               f'  <circle cx="48" cy="48" r="42" fill="{INK}" stroke="{WHITE}" stroke-width="5"/>\n')


def arrow():
    # Laid over the level badge while the track would take the item: the badge turns green and
    # grows a tab on its right with an up arrow, so the number stays where it was.
    return svg((160, 96),
               rect(4, 6, 152, 84, 42, GREEN_DARK, stroke=WHITE, width=5)
               + f'  <path d="M118 22 L 142 50 L 128 50 L 128 74 L 108 74 L 108 50 L 94 50 Z" '
               f'fill="{WHITE}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n')


def track_more(pointing_right):
    # The marker at an end of the upgrade track while more tiles lie past it: a tab with a
    # chevron, the tab's flat side against the track's edge.
    tab = ("M80 6 L 40 6 Q 6 6 6 40 L 6 120 Q 6 154 40 154 L 80 154 Z" if pointing_right
           else "M0 6 L 40 6 Q 74 6 74 40 L 74 120 Q 74 154 40 154 L 0 154 Z")
    chevron = ("M28 48 L 54 80 L 28 112" if pointing_right else "M52 48 L 26 80 L 52 112")
    return svg((80, 160),
               f'  <path d="{tab}" fill="{INK}" fill-opacity="0.78"/>\n'
               f'  <path d="{chevron}" fill="none" stroke="{WHITE}" stroke-width="12" '
               f'stroke-linecap="round" stroke-linejoin="round"/>\n')


def track_tile(fill, stroke):
    return svg((220, 240), rect(8, 8, 204, 224, 28, fill, stroke=stroke, width=8))


def level_icon(fill, with_ring=False):
    body = ""
    if with_ring:
        body += f'  <circle cx="48" cy="48" r="44" fill="{GREEN}" fill-opacity="0.5" stroke="{INK}" stroke-width="5"/>\n'
    return svg((96, 96), body + star(48, 50, 38, fill, width=6))


def big_star():
    return svg((160, 160), star(80, 84, 72, GOLD, width=8) + highlight(52, 50, 18, 26))


def spark():
    return svg((48, 48), f'  <polygon points="{star_points(24, 24, 22, 0.3)}" fill="{GOLD}"/>\n')


def dim():
    return svg((512, 512), f'  <circle cx="256" cy="256" r="250" fill="{INK}" fill-opacity="0.6"/>\n')


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "content", "art") if len(sys.argv) < 2 else sys.argv[1]
    os.makedirs(out, exist_ok=True)
    files = {
        "merge_box_closed": box_closed(),
        "merge_box_open": box_open(),
        "merge_box_empty": box_empty(),
        "merge_slot": slot(),
        "merge_board_back": board_back(),
        "merge_arrow_green": arrow(),
        "merge_level_badge": level_badge(),
        "merge_track_more_left": track_more(False),
        "merge_track_more_right": track_more(True),
        "merge_track_tile_base": track_tile("#FDF2E9", INK),
        "merge_track_tile_refused": track_tile("#F5B7B1", RED),
        "merge_track_tile_taken": track_tile("#ABEBC6", GREEN_DARK),
        "merge_level_on": level_icon(GOLD),
        "merge_level_off": level_icon("#B8B2A7"),
        "merge_level_first": level_icon(GOLD, with_ring=True),
        "merge_star": big_star(),
        "merge_spark": spark(),
        "merge_dim": dim(),
    }
    for name, text in files.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    print(f"wrote {len(files)} pictures to {out}")


if __name__ == "__main__":
    main()
