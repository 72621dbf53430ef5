"""The one plate behind every button and the one frame around every board: plum slate bound in brass."""

from interface.brush import (BRASS, at, box, clipped, faded, fill, flat, glow, line, mottle, oval, paired,
                             wash)
from kit import INK

# Faces, each as (top, bottom).
PLUM = ("#6a4562", "#3a2440")
NIGHT = ("#3c2a3e", "#1f1624")
MOSS = ("#3f6242", "#1f362c")
WINE = ("#6a2c3a", "#381826")
LIT = ("#ffd864", "#d8701e")


def rivet(x, y, size=1.7):
    return (flat(oval(x, y, size), BRASS[1], .9)
            + fill(oval(x - size * .3, y - size * .3, size * .4), "#fff4c8"))


def rim(width, height, corner, thickness):
    """Ink, brass and ink again; the face covers the middle."""
    def inset(by):
        return box(by, by, width - 2 * by, height - 2 * by, max(corner - by, 0))
    return (fill(inset(0)) + wash(inset(1), BRASS[0], BRASS[1], "#8a5c28", x=.12)
            + fill(inset(1 + thickness)))


def plate(width, height, face=PLUM, corner=0, light=None, thickness=1.6):
    """A bevelled key. With a light colour, it glows behind whatever is put on its middle."""
    edge = thickness + 1.9
    inner = box(edge, edge, width - 2 * edge, height - 2 * edge, max(corner - edge, 2))
    surface = mottle(width, height, "#140a18", .5, ".06 .12")
    if light:
        surface += glow(width / 2, height / 2, min(width / 2, 44), height * .7, light, .5)
    surface += (fill(box(0, edge, width, 1.2), "#fff", .24)
                + fill(box(0, height - edge - 2.5, width, 3), INK, .4))
    return rim(width, height, corner, thickness) + wash(inner, *face) + clipped(inner, surface)


def flourishes(width, height, clear):
    """A brass scroll on either side of a wide key, leaving `clear` pixels each way for the icon."""
    end = width / 2 - 11
    scroll = (line(f"M{end - 3} 0H{clear}", BRASS[1], 1.1)
              + line(f"M{end - 5} 0q-4-1-6-4q-1-3 2-3M{end - 5} 0q-4 1-6 4q-1 3 2 3", BRASS[1], 1))
    stud = flat(f"M{end - 4} 0l4-3.5l4 3.5l-4 3.5Z", BRASS[1], 1) + fill(f"M{end - 3} 0l3-2.6V0Z", BRASS[0])
    return at(width / 2, height / 2, paired(faded(scroll, .6) + stud))


def corner_caps(width, height, size):
    """Brass guards on a board's four corners."""
    cap = (flat(f"M1 1H{size}L{size - 3} 5Q6 5 5 {size - 3}L1 {size}Z", BRASS[1], 1.2)
           + line(f"M2.4 {size - 4}V2.4H{size - 4}", BRASS[0], 1) + fill(oval(5, 5, 1.1)))
    return "".join(f'<g transform="translate({x} {y}) scale({-1 if x else 1} {-1 if y else 1})">{cap}</g>'
                   for x in (0, width) for y in (0, height))


def sheet(width, height, edge, colours, stain, strength=.3):
    """A board's quiet face, darkening a little towards its frame."""
    inner = box(edge, edge, width - 2 * edge, height - 2 * edge, 2)
    shading = "".join(line(inner, stain, spread, .055) for spread in (3, 6, 10, 15,
                                                                      21) if spread < height / 3)
    return wash(inner, *colours, x=.3) + clipped(inner, mottle(width, height, stain, strength) + shading)


def board(width, height, colours, stain, caps=0, strength=.3, corner=0):
    """A face in a four-pixel frame."""
    return (rim(width, height, corner, 2) + sheet(width, height, 4, colours, stain, strength)
            + (corner_caps(width, height, caps) if caps else ""))
