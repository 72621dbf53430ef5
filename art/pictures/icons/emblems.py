"""Signs and small things that many icons share."""

from kit import INK
from pen import (BONE, FIRE, GOLD, GREEN, ICE, IRON, MIST, PURPLE, RED, STEEL, WHITE, WINE, WOOD, at, body,
                 figure, flat, inlay, line, oval, pair, rod, shine, slab, star, symmetric)

HEART = symmetric("M50 28C56 8 92 6 92 38C92 60 66 76 50 92")
FLAME = ("M50 96C26 96 14 80 16 62C17 50 24 44 23 30C32 35 35 42 36 48C35 30 42 12 59 2C55 20 66 28 69 42"
         "C74 38 76 33 77 26C85 40 87 52 86 64C85 84 72 96 50 96Z")
TWINKLE = "M50 0Q56 44 100 50Q56 56 50 100Q44 56 0 50Q44 44 50 0Z"


def twinkle(x, y, radius, colour=WHITE):
    return at(flat(TWINKLE, colour), x, y, radius / 50)


def spark(x, y, radius, paint=GOLD):
    """An outlined twinkle, which shows on a pale ground too."""
    return body(star(x, y, (radius, radius * 0.42), 4), paint)


def gem(x, y, radius, paint=RED):
    return [body(star(x, y, (radius * 1.2, radius), 2), paint),
            flat(oval(x - radius * 0.25, y - radius * 0.3, radius * 0.24), WHITE)]


def orb(x, y, radius, paint):
    return body(oval(x, y, radius), paint,
                flat(oval(x - radius * 0.35, y - radius * 0.38, radius * 0.24), WHITE, 0.9))


def burst(x, y, radius, paint=GOLD):
    """The flash of a blow."""
    return body(star(x, y, (radius, radius * 0.55, radius * 0.8, radius * 0.52), 5, 10), paint,
                flat(star(x, y, (radius * 0.6, radius * 0.3), 5, 10), WHITE, 0.8))


def flash(x, y, radius, colour="#ffe25a"):
    """A burst of light without an outline, for a coloured ground."""
    return [flat(star(x, y, (radius, radius * 0.5, radius * 0.78, radius * 0.5), 5, 10), colour),
            flat(star(x, y, (radius * 0.62, radius * 0.32), 5, 10), WHITE)]


def heart(paint=RED, *details):
    return body(HEART, paint, shine("M20 38Q20 25 32 24", 6), details)


def drop(paint=RED):
    return body(symmetric("M50 2C56 26 82 44 82 66C82 86 66 96 50 96"), paint, shine("M32 70Q30 58 39 47", 7))


def flame(paint=FIRE, core="#ffe25a"):
    return body(FLAME, paint,
                flat("M50 92C36 92 29 82 31 72C33 66 37 64 38 57L45 66C44 54 48 44 55 37C55 54 68 62 69 74"
                     "C69 85 62 92 50 92Z", core),
                flat("M50 91C39 90 40 78 51 68C52 76 66 88 50 91Z", WHITE))


def bolt(paint=GOLD):
    return body("M44 0H76L58 36H80L30 100L42 54H20Z", paint)


def rising_arrow(paint=GREEN):
    return figure(body(symmetric("M50 4L90 52H68V94H50"), paint))


def plus(paint=GREEN):
    return figure(body(symmetric("M50 8H66V34H92V66H66V92H50"), paint))


def coin():
    return figure(body(oval(50, 50, 44), GOLD, line(oval(50, 50, 31), GOLD.shade, 5),
                       flat(star(50, 50, (22, 12), 4), GOLD.shade), shine("M16 42Q21 22 40 15", 6)))


def hourglass(frame=WOOD, sand=GOLD.base):
    return figure(body(symmetric("M50 12H78C80 36 66 42 58 50C66 58 80 64 78 88H50"), MIST,
                       flat(symmetric("M50 28H76Q68 42 53 50V66Q72 70 78 88H50"), sand),
                       shine("M32 22L34 32")),
                  body(slab(14, 2, 86, 17, 6), frame), body(slab(14, 83, 86, 98, 6), frame))


def bone(paint=BONE):
    """A bone lying level."""
    return body(symmetric("M50 41H70C72 24 98 24 95 42Q94 48 89 50Q94 52 95 58C98 76 72 76 70 59H50"), paint)


def skull(paint=BONE, eyes=None):
    return body(symmetric("M50 8C74 8 88 24 88 44C88 58 83 64 74 69L72 86Q62 92 50 92"), paint,
                pair(flat("M55 52Q58 42 77 39Q81 62 65 62Q56 61 55 52Z"), line("M58 79V92", width=4),
                     flat(oval(67, 52, 5), eyes) if eyes else []),
                flat("M50 61L56 73H44Z"), shine("M24 30Q28 19 40 17", 5))


def horns(paint=BONE):
    """A pair of horns for a head that fills the box."""
    return pair(body("M64 20Q84 16 84 -8C104 8 100 34 80 42Z", paint))


def halo(y=0):
    return rod(oval(50, y, 26, 8), GOLD, 6)


def feathered_wings(paint=MIST):
    return pair(body("M62 44C70 20 92 18 112 4C116 20 110 28 104 33L112 34Q108 48 96 51L102 55Q92 68 64 68Z",
                     paint, line("M104 33L84 41M96 51L80 54", paint.shade)))


def bat_wings(paint=PURPLE):
    return pair(body("M60 44Q76 34 84 10Q110 22 114 56Q102 48 96 62Q86 54 78 70Q70 62 60 66Z", paint,
                     line("M84 14L96 60M84 14L78 66", paint.shade)))


def crown():
    return body(symmetric("M50 14L66 48L92 26L82 80Q66 86 50 86"), GOLD,
                line("M18 68Q50 76 82 68", GOLD.shade, 5),
                flat(oval(50, 56, 9), RED.base))


def fangs(lips=WINE):
    """An open mouth with two long fangs."""
    return [body(symmetric("M50 20Q62 8 76 18Q86 26 98 24C94 62 76 84 50 84"), lips),
            inlay(symmetric("M50 32Q70 28 86 34C80 60 68 72 50 72"), "#340c1c"),
            flat(oval(50, 67, 14, 6), RED.base),
            body(symmetric("M50 31H62V44H50"), BONE),
            pair(body("M60 30L83 32Q82 58 69 78Q62 56 60 30Z", MIST))]


def paw(paint=BONE):
    return [body(symmetric("M50 48C66 48 68 60 78 70C88 84 74 98 50 90"), paint),
            pair(at(body(oval(50, 50, 12, 17), paint), 65, 24, turn=10),
                 at(body(oval(50, 50, 11, 15), paint), 88, 48, turn=28))]


def spike_trap(base=IRON, spikes=STEEL):
    def spike(x, top):
        return body(f"M{x - 16} 76Q{x - 11} {top + 20} {x} {top}Q{x + 11} {top + 20} {x + 16} 76Z", spikes)

    return [spike(21, 26), spike(79, 26), spike(50, 10),
            body(slab(2, 72, 98, 94, 5), base, [flat(oval(x, 83, 3.5), base.shade) for x in (18, 50, 82)])]


def cog(paint, teeth=8, hub=INK):
    return body(star(50, 50, (49, 49, 37, 36, 37), teeth, -36 / teeth), paint,
                line(oval(50, 50, 24), paint.shade, 4), flat(oval(50, 50, 12), hub))


def open_book(cover=WINE):
    return [body(symmetric("M50 34H100V84H60Q56 90 50 90"), cover),
            pair(body("M50 30Q68 14 92 22V74Q68 68 50 82Z", BONE,
                      line("M60 40Q70 33 83 35M60 52Q70 45 83 47M60 64Q70 57 83 59", "#8a6c58", 4)))]


def closed_book(cover, *on_cover):
    return [body("M16 74H84V96H24Q14 94 16 74Z", BONE, line("M24 88H84", BONE.shade)),
            body("M24 4H86V80H26Q16 80 20 96Q12 94 12 84V16Q12 4 24 4Z", cover,
                 line("M25 4V80", cover.shade, 4)), on_cover]


def eye(iris=GOLD.base):
    return [inlay("M4 50Q50 2 96 50Q50 98 4 50Z", WHITE), flat(oval(50, 50, 23), iris),
            flat(oval(50, 50, 8, 20))]


def banner():
    return [rod("M50 8V100", WOOD, 7), spark(50, 4, 11),
            body(symmetric("M50 20H82Q78 54 86 90L50 74"), RED,
                 pair(line("M75 22Q72 54 77 78", GOLD.base, 3.5)),
                 flat(star(50, 48, (20, 9), 5), GOLD.light)), rod("M12 20H88", GOLD, 7)]


def sun(grand=False):
    rays = body(star(50, 50, (58, 38, 48, 38), 6), FIRE) if grand else body(star(50, 50, (50, 37), 9), GOLD)
    face = [pair(flat(oval(61, 46, 3.6, 5), "#6a2c14"), line("M55 40L68 35", "#6a2c14", 4) if grand else []),
            line("M39 59Q50 68 61 59", "#6a2c14", 4)]
    return figure(rays, body(oval(50, 50, 31), GOLD, face))


def moon(grand=False):
    crescent = body("M58 2C24 0 2 24 2 52C2 80 26 98 52 98C72 98 88 88 96 70C66 84 38 70 36 44"
                    "C35 26 44 10 58 2Z",
                    ICE if grand else BONE, line("M14 48Q20 55 28 49", width=4),
                    flat(oval(42, 84, 5), INK, 0.18))
    return figure(crescent, [spark(-2, 12, 16), spark(8, 100, 13)] if grand else [])


def die(pips, paint=BONE):
    spots = {1: [flat(oval(50, 50, 19), RED.shade)], 2: [flat(oval(32, 32, 14)), flat(oval(68, 68, 14))]}
    return figure(body(slab(4, 4, 96, 96, 20), paint, spots[pips]))
