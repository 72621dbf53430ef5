"""Weapons and shields, upright. Those that take a rank grow grander from 1 to 3."""

from emblems import bat_wings, feathered_wings, flame, gem, orb, skull
from pen import (BLUE, BONE, BRONZE, GOLD, ICE, IRON, LEATHER, PURPLE, RED, STEEL, VIOLET, WHITE, WINE,
                 WOOD, around, at, body, figure, flat, line, oval, pair, rod, shine, slab, symmetric)

HEATER = symmetric("M50 4Q68 14 90 12C92 54 82 80 50 98")


def blade(half, paint=STEEL):
    """A two-edged blade with a ridge down its middle."""
    return body(symmetric(half), paint, flat("M50 -40H80V90H50Z", paint.shade, 0.45))


def hilt(rank=1):
    if rank == 1:
        return [rod("M50 76V96", LEATHER, 10), orb(50, 101, 8, BRONZE), body(slab(26, 65, 74, 77, 6), BRONZE)]
    if rank == 2:
        return [rod("M50 76V96", BLUE, 10), orb(50, 102, 9, GOLD),
                body(symmetric("M50 63Q68 68 80 56C86 74 68 80 50 80"), GOLD), gem(50, 71, 7, ICE)]
    return [rod("M50 76V100", WINE, 10), gem(50, 106, 9), at(feathered_wings(GOLD), 50, 76, 0.6), gem(50, 74, 11)]


def sword(rank=1):
    halves = ("M50 -4L62 12L61 68H50", "M50 -12L65 8L61 52L65 68H50", "M50 -20L68 4L63 44L70 52L62 72H50")
    runes = line("M50 6V58", "#ff8a2e" if rank == 3 else BLUE.base, 4.5) if rank > 1 else []
    return figure(blade(halves[rank - 1]), runes, hilt(rank))


def falchion():
    """The dungeon's own sword: notched, hooked and red."""
    return figure(body("M40 68Q42 36 30 12L42 16L50 -10C72 8 74 26 70 38L62 41L68 47L62 68Z", RED,
                       line("M52 -4C70 12 70 28 60 66", "#ffd2c0", 6)),
                  rod("M50 76V96", PURPLE, 10), orb(50, 101, 8, BONE),
                  body(symmetric("M50 65Q68 68 78 56C82 76 66 79 50 79"), BONE))


def broken_sword(rank):
    half = 10 + rank * 2
    left, right = 50 - half, 50 + half
    stump = body(f"M{left} 70V36L46 44L52 32L{right} 42V70Z", STEEL, flat("M50 0H80V90H50Z", STEEL.shade, 0.45))
    point = body(f"M{left} 66V36L50 18L{right} 36V72L52 62L46 74Z", STEEL,
                 flat("M50 0H80V90H50Z", STEEL.shade, 0.45))
    return figure(at([stump, hilt(rank)], 32, 56, turn=22), at(point, 76, 38, turn=128))


def staff_head(rank):
    """The top of a wizard's staff, ending at (50, 56)."""
    if rank == 1:
        return [rod("M50 60V46C76 40 74 6 50 6C32 6 26 22 32 32", WOOD, 10), orb(50, 24, 11, BLUE)]
    if rank == 2:
        return [rod("M50 60V44", WOOD, 10), orb(50, 18, 19, VIOLET),
                body(symmetric("M50 36Q70 34 72 10C86 32 70 48 50 50"), BRONZE)]
    return [rod("M50 60V44", PURPLE, 10), at(feathered_wings(GOLD), 50, 32, 0.6), gem(50, 16, 20, ICE),
            body(slab(38, 40, 62, 50), GOLD)]


def broken_staff(rank):
    wood = PURPLE if rank == 3 else WOOD
    upper = [body("M43 54H57V84L52 76L48 86L43 78Z", wood), staff_head(rank)]
    lower = [body("M43 28L48 36L52 24L57 34L55 78H45Z", wood),
             body(slab(42, 70, 58, 82), (IRON, BRONZE, GOLD)[rank - 1])]
    return figure(at(upper, 56, 40, turn=28), at(lower, 52, 95, 0.95, turn=-72))


def buckler():
    return figure(body(oval(50, 50, 46), IRON),
                  body(oval(50, 50, 37), WOOD, line("M30 10V90M50 10V90M70 10V90", WOOD.shade)),
                  around(flat(oval(50, 8.5, 2.6), STEEL.light), 8), orb(50, 50, 14, STEEL))


def hero_shield():
    return figure(body(HEATER, GOLD),
                  at(body(HEATER, BLUE, flat(symmetric("M50 20H57V38H76V52H57V80H50"), GOLD.light)), 50, 49, 0.76))


def dungeon_shield():
    outline = symmetric("M50 14Q72 20 90 2Q96 22 86 38C88 64 74 84 50 100")
    return figure(body(outline, BONE),
                  at(body(outline, VIOLET, flat("M0 30L50 56L100 30V52L50 80L0 52Z", RED.base)), 50, 52, 0.74))


def shield(rank=1):
    if rank == 1:
        return buckler()
    if rank == 2:
        return figure(body(HEATER, STEEL),
                      at(body(HEATER, RED, flat("M0 70L50 28L100 70V92L50 52L0 92Z", GOLD.light)), 50, 49, 0.76))
    outline = symmetric("M50 -4L62 10Q80 14 96 0Q100 22 88 36L98 48L86 56Q78 86 50 104")
    return figure(body(outline, GOLD), at(body(HEATER, WINE), 50, 53, 0.72),
                  at(skull(eyes="#ffb43a"), 50, 50, 0.5))


def arrow(feathers=RED):
    return figure(rod("M50 20V92", WOOD, 6), body(symmetric("M50 -2L65 28L50 22"), STEEL),
                  body(symmetric("M50 66L63 78V100L50 90"), feathers))


def fist(paint, cuff=LEATHER, studs=None):
    """A raised fist, fingers towards the viewer."""
    fingers = [(16, 18), (33, 10), (50, 10), (67, 16)]
    return [[body(f"M{x + 1} {top + 6}L{x + 8.5} {top - 16}L{x + 16} {top + 6}Z", studs)
             for x, top in fingers if studs],
            body("M16 36H84C88 58 80 68 70 76V88H32V76C18 68 12 54 16 36Z", paint),
            [body(slab(x, top, x + 18, 50, 8), paint) for x, top in reversed(fingers)],
            body("M10 46Q12 36 24 38L54 44C64 48 60 61 50 60L36 59Q36 68 28 72Q12 62 10 46Z", paint),
            body(slab(26, 80, 76, 98, 4), cuff, [flat(oval(x, 89, 3.2), STEEL.light) for x in (38, 51, 64)])]


def hammer():
    """A smith's hammer."""
    return figure(rod("M50 6V100", WOOD, 11),
                  body("M16 8H36L39 12H62Q80 14 90 28Q74 32 62 36H39L36 40H16Q12 24 16 8Z", STEEL,
                       line("M37 12V36", STEEL.shade)))


def war_hammer():
    return figure(rod("M50 40V104", WINE, 11), orb(50, 106, 8, GOLD), body("M39 10L50 -12L61 10Z", STEEL),
                  body(slab(18, 8, 82, 46), GOLD, line("M50 15L40 27L50 39L60 27Z", "#1c9ed8", 5)),
                  pair(body("M74 4L92 0Q98 27 92 54L74 50Z", STEEL)))


def scythe():
    return figure(rod("M24 6Q34 50 22 104", LEATHER, 8),
                  body("M18 4C56 -8 90 8 100 44C78 24 52 20 20 26Z", STEEL, shine("M32 9Q60 4 80 18", 3)))


def nozzle():
    """A dragon-mouthed fire nozzle, spitting to the upper right."""
    jet = at(flame(), 50, 14, 0.74)
    pipe = [body(slab(38, 70, 62, 104), IRON), body(symmetric("M50 44H74Q72 62 63 68V80H50"), BRONZE),
            body(slab(23, 40, 77, 52, 5), GOLD), body(slab(32, 78, 68, 88, 4), BRONZE)]
    return figure(jet, pipe)


def blood_cup(metal=STEEL, wings=False):
    return [at(bat_wings(), 50, 40, 0.82) if wings else [],
            body(symmetric("M50 56H57Q54 80 74 88V96H50"), metal),
            body(symmetric("M50 16H80C82 46 68 62 50 64"), metal, shine("M28 34Q30 46 38 52")),
            body("M19 17C19 2 81 2 81 17Q80 24 72 25V40Q66 48 61 40V28Q50 30 46 28V33Q40 40 36 33V27Q20 25 19 17Z",
                 RED, flat(oval(42, 13, 9, 2.5), WHITE, 0.6)), gem(50, 70, 7)]
