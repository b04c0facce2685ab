#!/usr/bin/env python3
"""Writes the pond scene's sprites (content/art/*.svg): ponds, products, fishermen, markers.

Flat shapes, an 8 px ink outline and one soft highlight each, in the palette of the art guide.
"""
import pathlib

ART = pathlib.Path(__file__).resolve().parent.parent / "content" / "art"
INK = "#1B2631"
WATER, WATER_LIGHT = "#2E86C1", "#5DADE2"
GRASS, GRASS_DARK = "#58D68D", "#239B56"
SAND, WOOD, GOLD, VIOLET, RED = "#F5CBA7", "#A0522D", "#F4D03F", "#A569BD", "#E74C3C"
S = f'stroke="{INK}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round"'
HI = 'fill="#FFFFFF" fill-opacity="0.35"'


def svg(name, w, h, body):
    (ART / f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
        f"{body}</svg>\n")


def pond(name, water, extra):
    body = (f'<ellipse cx="300" cy="210" rx="286" ry="186" fill="{SAND}" {S}/>'
            f'<ellipse cx="300" cy="215" rx="240" ry="150" fill="{water}" {S}/>'
            f'<ellipse cx="230" cy="160" rx="90" ry="26" {HI}/>' + extra)
    svg(name, 600, 420, body)


reeds = "".join(
    f'<path d="M{x} 330 q-6 -60 4 -110" fill="none" stroke="{GRASS_DARK}" stroke-width="10" '
    f'stroke-linecap="round"/><ellipse cx="{x + 4}" cy="214" rx="9" ry="22" fill="{WOOD}" {S}/>'
    for x in (90, 118, 480, 508))
pond("pond_open", WATER, reeds)
fence = "".join(f'<rect x="{x}" y="150" width="44" height="150" rx="10" fill="{WOOD}" {S}/>'
                for x in range(112, 470, 64))
lock = (f'<rect x="250" y="180" width="100" height="84" rx="16" fill="{GOLD}" {S}/>'
        f'<path d="M270 180 v-26 a30 30 0 0 1 60 0 v26" fill="none" {S}/>'
        f'<circle cx="300" cy="218" r="10" fill="{INK}"/>')
pond("pond_closed", "#85929E", fence + f'<rect x="96" y="196" width="408" height="30" rx="12" '
     f'fill="{WOOD}" {S}/>' + lock)
svg("pond_icon", 256, 256,
    f'<ellipse cx="128" cy="140" rx="116" ry="86" fill="{SAND}" {S}/>'
    f'<ellipse cx="128" cy="142" rx="90" ry="62" fill="{WATER}" {S}/>'
    f'<ellipse cx="100" cy="118" rx="36" ry="12" {HI}/>')

products = {
    "fish": f'<path d="M40 128 q70 -80 150 0 q-80 80 -150 0z" fill="{WATER_LIGHT}" {S}/>'
            f'<path d="M186 128 l44 -40 v80z" fill="{WATER_LIGHT}" {S}/>'
            f'<circle cx="84" cy="118" r="10" fill="{INK}"/>'
            f'<ellipse cx="110" cy="100" rx="30" ry="10" {HI}/>',
    "octopus": f'<path d="M60 150 q0 -110 68 -110 q68 0 68 110z" fill="{VIOLET}" {S}/>'
               + "".join(f'<path d="M{x} 150 q-10 40 {8 if i % 2 else -8} 66" fill="none" {S}/>'
                         for i, x in enumerate(range(72, 200, 28)))
               + f'<circle cx="104" cy="110" r="10" fill="{INK}"/><circle cx="152" cy="110" r="10" '
               f'fill="{INK}"/><ellipse cx="110" cy="70" rx="24" ry="10" {HI}/>',
    "scallop": f'<path d="M128 220 L36 96 q92 -80 184 0z" fill="#F8C471" {S}/>'
               + "".join(f'<path d="M128 216 L{x} 70" fill="none" {S}/>' for x in (80, 128, 176))
               + f'<rect x="104" y="206" width="48" height="26" rx="8" fill="#F8C471" {S}/>'
               f'<ellipse cx="96" cy="86" rx="24" ry="8" {HI}/>',
    "shrimp": f'<path d="M70 70 q120 -20 130 80 q-10 70 -90 70 l-10 -30 q60 0 64 -40 '
              f'q-4 -50 -90 -48z" fill="#F1948A" {S}/>'
              f'<path d="M110 220 l-40 20 l10 -40z" fill="#F1948A" {S}/>'
              f'<circle cx="86" cy="84" r="8" fill="{INK}"/>'
              f'<path d="M74 70 q-30 -30 -50 -20" fill="none" {S}/>'
              f'<ellipse cx="150" cy="86" rx="22" ry="8" {HI}/>',
    "crab": f'<ellipse cx="128" cy="150" rx="86" ry="56" fill="{RED}" {S}/>'
            f'<path d="M52 120 q-30 -40 -10 -70 q20 20 30 0 q10 40 -4 70z" fill="{RED}" {S}/>'
            f'<path d="M204 120 q30 -40 10 -70 q-20 20 -30 0 q-10 40 4 70z" fill="{RED}" {S}/>'
            + "".join(f'<path d="M{x} 196 l{d} 30" fill="none" {S}/>'
                      for x, d in ((70, -20), (100, -10), (156, 10), (186, 20)))
            + f'<circle cx="106" cy="130" r="9" fill="{INK}"/><circle cx="150" cy="130" r="9" '
            f'fill="{INK}"/><ellipse cx="112" cy="118" rx="30" ry="9" {HI}/>',
    "fishhuga": f'<path d="M24 132 q90 -110 190 -10 q-100 110 -190 10z" fill="{GOLD}" {S}/>'
                f'<path d="M208 122 l36 -50 v110z" fill="{GOLD}" {S}/>'
                f'<path d="M96 84 l24 -44 l26 48" fill="{GOLD}" {S}/>'
                f'<circle cx="64" cy="122" r="11" fill="{INK}"/>'
                f'<path d="M90 150 q30 20 60 0" fill="none" {S}/>'
                f'<ellipse cx="110" cy="100" rx="34" ry="10" {HI}/>',
}
for name, body in products.items():
    svg(f"product_{name}", 256, 256, body)


def fisherman(level):
    hats = [f'<path d="M80 78 h96 l-16 -30 h-64z" fill="{WOOD}" {S}/>',
            f'<path d="M70 80 h116 l-20 -40 h-76z" fill="{GRASS_DARK}" {S}/>',
            f'<path d="M66 82 h124 l-26 -48 h-72z" fill="{WATER}" {S}/>',
            f'<path d="M66 82 l20 -52 l22 28 l20 -36 l20 36 l22 -28 l20 52z" fill="{GOLD}" {S}/>']
    coats = [WOOD, GRASS, WATER_LIGHT, VIOLET]
    extras = ["",
              f'<path d="M176 236 h44 l-6 50 h-32z" fill="#AEB6BF" {S}/>',
              f'<path d="M20 300 h216 l-30 36 h-156z" fill="{WOOD}" {S}/>',
              f'<path d="M20 300 h216 l-30 36 h-156z" fill="{WOOD}" {S}/>'
              f'<circle cx="200" cy="180" r="22" fill="{GOLD}" {S}/>']
    body = (extras[level] +
            f'<rect x="84" y="150" width="88" height="120" rx="30" fill="{coats[level]}" {S}/>'
            f'<circle cx="128" cy="110" r="40" fill="{SAND}" {S}/>' + hats[level] +
            f'<path d="M170 190 L240 40" fill="none" stroke="{WOOD}" stroke-width="10" '
            f'stroke-linecap="round"/><path d="M240 40 q10 60 0 120" fill="none" '
            f'stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="110" cy="96" rx="14" ry="7" {HI}/>')
    svg(f"fisherman_{level}", 256, 340, body)


for lv in range(4):
    fisherman(lv)

svg("buy_marker", 160, 160,
    f'<circle cx="80" cy="80" r="70" fill="{GRASS}" {S}/>'
    f'<path d="M80 36 l34 40 h-20 v40 h-28 v-40 h-20z" fill="#FFFFFF" {S}/>'
    f'<ellipse cx="58" cy="44" rx="20" ry="8" {HI}/>')
svg("coin_icon", 128, 128,
    f'<circle cx="64" cy="64" r="54" fill="{GOLD}" {S}/>'
    f'<circle cx="64" cy="64" r="32" fill="none" stroke="#B7950B" stroke-width="8"/>'
    f'<ellipse cx="48" cy="36" rx="18" ry="7" {HI}/>')
svg("crystal_icon", 128, 128,
    f'<path d="M64 10 l44 40 l-44 68 l-44 -68z" fill="{VIOLET}" {S}/>'
    f'<path d="M20 50 h88 M64 10 l-14 40 l14 68 l14 -68z" fill="none" {S}/>'
    f'<path d="M40 40 l18 -18 l-6 24z" {HI}/>')
svg("star", 128, 128,
    '<path d="M64 8 l16 36 l40 4 l-30 26 l10 40 l-36 -22 l-36 22 l10 -40 l-30 -26 l40 -4z" '
    f'fill="#FFFFFF" {S}/>')
svg("grass_ground", 256, 256,
    f'<rect width="256" height="256" fill="{GRASS}"/>'
    + "".join(f'<path d="M{x} {y} l6 -16 l6 16" fill="none" stroke="{GRASS_DARK}" '
              f'stroke-width="5" stroke-linecap="round"/>'
              for x, y in ((30, 60), (150, 40), (90, 150), (200, 190), (40, 220))))
for name, fill in (("button_green", GRASS_DARK), ("button_grey", "#AEB6BF")):
    svg(name, 240, 200,
        f'<rect x="6" y="6" width="228" height="188" rx="30" fill="{fill}" {S}/>'
        f'<rect x="24" y="20" width="150" height="26" rx="13" {HI}/>')
