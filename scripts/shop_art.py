#!/usr/bin/env python3
"""Writes the pond shop's sprites (content/art/shop_*.svg): the back (floor, shelf with the
products, awning), counter, customers, seller, wish bubble, tip coin and the two faces.

Flat shapes in the palette of the art guide with an ink outline and one soft highlight each.
The figures are drawn at about half their pixel size, so their outline is 12 px here (6 on
the canvas).
"""
import json
import pathlib
import re

ART = pathlib.Path(__file__).resolve().parent.parent / "content" / "art"
INK = "#1B2631"
WATER, WATER_LIGHT = "#2E86C1", "#5DADE2"
GRASS, GRASS_DARK = "#58D68D", "#239B56"
SAND, WOOD, GOLD, VIOLET, RED = "#F5CBA7", "#A0522D", "#F4D03F", "#A569BD", "#E74C3C"
WHITE = "#FFFFFF"
WOOD_DARK = "#7B3F22"   # the shade of wood under a board
GOLD_DARK = "#B7950B"   # the ring of a coin, as on the coin icon


def stroke(width):
    return (f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


S = stroke(12)
S8 = stroke(8)
HI = f'fill="{WHITE}" fill-opacity="0.35"'


def svg(name, w, h, body):
    (ART / f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
        f"{body}</svg>\n")


# --- the shop's fixed parts, drawn large (200 px a world unit) ---

# Floor, shelf board with the six ponds' products, and awning in one picture: they never move
# and lie behind every figure. The products are the stands' pictures (content/ponds), placed
# where the sellers take them (firstProductX + p x productStep in the shop's layout).
planks = "".join(f'<path d="M16 {y} H884" stroke="#E0A97E" stroke-width="6"/>'
                 for y in range(110, 780, 100))
floor = f'<rect x="8" y="8" width="884" height="764" rx="48" fill="{SAND}" {S8}/>' + planks
shelf = (f'<rect x="8" y="8" width="784" height="174" rx="20" fill="{WOOD_DARK}" {S8}/>'
         f'<rect x="8" y="132" width="784" height="40" rx="12" fill="{WOOD}" {S8}/>'
         f'<rect x="30" y="140" width="260" height="10" rx="5" {HI}/>')
awning = "".join(
    f'<path d="M{x} 10 h80 v70 q-40 36 -80 0z" fill="{RED if i % 2 == 0 else WHITE}" {S8}/>'
    for i, x in enumerate(range(10, 810, 80))) + f'<rect x="10" y="14" width="300" height="12" {HI}/>'


def inner_svg(name):
    text = (ART / f"{name}.svg").read_text()
    return re.search(r"<svg[^>]*>(.*)</svg>", text, re.S).group(1)


stands = json.loads((ART.parent / "ponds" / "inventory.json").read_text())["records"]
PIXELS_PER_UNIT, LEFT, TOP = 200, 0.17, 1.945
PRODUCT_SIZE, FIRST_X, STEP, CENTRE_Y = 0.55, 0.68, 0.667, 1.08
goods = ""
for p, stand in enumerate(stands):
    x = (FIRST_X + p * STEP - LEFT - PRODUCT_SIZE / 2) * PIXELS_PER_UNIT
    y = (TOP - CENTRE_Y - PRODUCT_SIZE / 2) * PIXELS_PER_UNIT
    scale = PRODUCT_SIZE * PIXELS_PER_UNIT / 256
    goods += (f'<g transform="translate({x:.1f} {y:.1f}) scale({scale:.4f})">'
              f'{inner_svg(stand["_spriteIcon"])}</g>')
svg("shop_back", 900, 869,
    f'<g transform="translate(0 89)">{floor}</g><g transform="translate(36 94)">{shelf}</g>'
    f'{goods}<g transform="translate(26 0)">{awning}</g>')

svg("shop_counter", 780, 170,
    f'<rect x="8" y="40" width="764" height="122" rx="18" fill="{WOOD}" {S8}/>'
    f'<rect x="8" y="8" width="764" height="44" rx="16" fill="{SAND}" {S8}/>'
    + "".join(f'<path d="M{x} 64 V148" stroke="{WOOD_DARK}" stroke-width="8" '
              f'stroke-linecap="round"/>' for x in range(130, 700, 130))
    + f'<rect x="30" y="16" width="280" height="12" rx="6" {HI}/>')


# --- figures: feet at the bottom centre ---

def person(name, shirt, hair, extra=""):
    body = (f'<rect x="56" y="128" width="68" height="100" rx="28" fill="{shirt}" {S}/>'
            f'<circle cx="90" cy="84" r="44" fill="{SAND}" {S}/>'
            f'<path d="M48 74 q8 -48 42 -46 q34 -2 42 46 q-20 -22 -84 0z" fill="{hair}" {S}/>'
            f'<circle cx="74" cy="90" r="6" fill="{INK}"/><circle cx="106" cy="90" r="6" '
            f'fill="{INK}"/>' + extra + f'<ellipse cx="76" cy="62" rx="14" ry="6" {HI}/>')
    svg(name, 180, 240, body)


person("shop_customer_0", WATER, WOOD)
person("shop_customer_1", GRASS_DARK, INK)
person("shop_customer_2", VIOLET, GOLD)
person("shop_customer_3", RED, WOOD_DARK,
       f'<path d="M44 58 h92 l-14 -26 h-64z" fill="{GOLD}" {S}/>')
person("shop_seller", WHITE, WOOD,
       f'<path d="M64 150 h52 v70 h-52z" fill="{GRASS}" {S}/>'
       f'<path d="M46 58 h88 l-8 -30 h-72z" fill="{GRASS_DARK}" {S}/>')

svg("shop_bubble", 240, 170,
    f'<path d="M30 10 h180 q20 0 20 20 v86 q0 20 -20 20 h-74 l-16 26 l-16 -26 h-74 '
    f'q-20 0 -20 -20 v-86 q0 -20 20 -20z" fill="{WHITE}" {S}/>'
    f'<rect x="34" y="22" width="90" height="14" rx="7" fill="{WATER_LIGHT}" fill-opacity="0.4"/>')

svg("shop_tip_coin", 200, 170,
    f'<ellipse cx="100" cy="128" rx="84" ry="32" fill="{GOLD_DARK}" {S}/>'
    f'<ellipse cx="100" cy="108" rx="84" ry="32" fill="{GOLD}" {S}/>'
    f'<circle cx="100" cy="66" r="56" fill="{GOLD}" {S}/>'
    f'<circle cx="100" cy="66" r="32" fill="none" stroke="{GOLD_DARK}" stroke-width="10"/>'
    f'<ellipse cx="80" cy="36" rx="20" ry="8" {HI}/>')

svg("shop_face_angry", 120, 120,
    f'<circle cx="60" cy="60" r="50" fill="{RED}" {S}/>'
    f'<path d="M34 40 l18 10 M86 40 l-18 10" fill="none" {S8}/>'
    f'<circle cx="42" cy="58" r="7" fill="{INK}"/><circle cx="78" cy="58" r="7" fill="{INK}"/>'
    f'<path d="M38 90 q22 -20 44 0" fill="none" {S8}/>')
svg("shop_face_happy", 120, 120,
    f'<circle cx="60" cy="60" r="50" fill="{GRASS}" {S}/>'
    f'<circle cx="42" cy="50" r="7" fill="{INK}"/><circle cx="78" cy="50" r="7" fill="{INK}"/>'
    f'<path d="M34 70 q26 30 52 0" fill="none" {S8}/>'
    f'<ellipse cx="44" cy="28" rx="14" ry="6" {HI}/>')
