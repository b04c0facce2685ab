"""What the art generators share: colour mixing and star outlines, written as SVG text."""
import math


def mix(a, b, t):
    """Colour between a and b (hex texts) at t in 0..1."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def star_points(cx, cy, r, inner=0.45, points=5):
    """The corners of a star of `points` tips around (cx, cy), one tip straight up, for a
    polygon's points attribute; the inner corners lie at `inner` of the radius."""
    out = []
    for i in range(points * 2):
        radius = r if i % 2 == 0 else r * inner
        angle = -math.pi / 2 + i * math.pi / points
        out.append(f"{cx + radius * math.cos(angle):.1f},{cy + radius * math.sin(angle):.1f}")
    return " ".join(out)
