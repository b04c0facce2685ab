#!/usr/bin/env python3
"""Puts the browser build together as a static site: the page's shell (web/), the game's wasm,
loader and content, the font, and the home-screen icons drawn from the desktop icon.

In the shell's text files @LAKESIDE_BUILD_ID@ becomes a hash of the site (the offline cache's
version) and @LAKESIDE_FILES@ the JSON list of the site's files (what the offline cache holds).
"""

import argparse
import hashlib
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

FONTS = Path("/usr/share/fonts/truetype/dejavu")
GAME_FILES = ("lakeside.js", "lakeside.wasm", "lakeside.data")
TEXT_SUFFIXES = {".html", ".js", ".json", ".webmanifest", ".css"}
# The icon's own green behind it, for launchers that cut icons to their own shape.
MASKABLE_BACKGROUND = "#58D68D"


def draw_icon(svg: Path, size: int, out: Path) -> None:
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(out), str(svg)],
                   check=True)


def draw_maskable_icon(svg: Path, out: Path, scratch: Path) -> None:
    """The icon at 80 % inside a filled 512 square: the part a round or squircle mask keeps."""
    text = svg.read_text(encoding="utf-8")
    inner = re.sub(r"<svg\b[^>]*>", lambda m: re.sub(
        r'\s(width|height)="[^"]*"', "", m.group(0)).replace(
            "<svg", '<svg x="51" y="51" width="410" height="410"', 1), text, count=1)
    wrapper = scratch / "icon-maskable.svg"
    wrapper.write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
        f'<rect width="512" height="512" fill="{MASKABLE_BACKGROUND}"/>{inner}</svg>',
        encoding="utf-8")
    draw_icon(wrapper, 512, out)
    wrapper.unlink()


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True, type=Path, help="folder of lakeside.js/.wasm/.data")
    parser.add_argument("--shell", required=True, type=Path, help="the page's shell (web/)")
    parser.add_argument("--icon", required=True, type=Path, help="the desktop icon (SVG)")
    parser.add_argument("--out", required=True, type=Path)
    args = parser.parse_args()

    out: Path = args.out
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    if args.shell.is_dir():
        shutil.copytree(args.shell, out, dirs_exist_ok=True)
    else:
        print(f"web_site: no shell at {args.shell}; the site has the game only", file=sys.stderr)
    for name in GAME_FILES:
        shutil.copy2(args.game / name, out / name)
    (out / "fonts").mkdir(exist_ok=True)
    for name in ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf"):
        shutil.copy2(FONTS / name, out / "fonts" / name)
    icons = out / "icons"
    icons.mkdir(exist_ok=True)
    for size, name in ((192, "icon-192.png"), (512, "icon-512.png"), (180, "apple-touch-icon.png")):
        draw_icon(args.icon, size, icons / name)
    draw_maskable_icon(args.icon, icons / "icon-maskable-512.png", icons)

    files = sorted(p.relative_to(out).as_posix() for p in out.rglob("*") if p.is_file())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        digest.update((out / name).read_bytes())
    build_id = digest.hexdigest()[:16]
    listing = json.dumps(files)
    for name in files:
        path = out / name
        if path.suffix not in TEXT_SUFFIXES or name in GAME_FILES:
            continue
        text = path.read_text(encoding="utf-8")
        if "@LAKESIDE_" in text:
            path.write_text(text.replace("@LAKESIDE_BUILD_ID@", build_id)
                            .replace("@LAKESIDE_FILES@", listing), encoding="utf-8")
    print(f"web_site: {len(files)} files in {out}, build {build_id}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
