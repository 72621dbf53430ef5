"""Weapons and shields, upright. Those that take a rank grow grander from 1 to 3."""

from emblems import bat_wings, feathered_wings, gem, orb, skull
from pen import (BLUE, BONE, BRONZE, FIRE, GOLD, ICE, IRON, LEATHER, PURPLE, RED, STEEL, VIOLET, WHITE, WINE,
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
    return [rod("M50 76V100", WINE, 10), gem(50, 106, 9), at(feathered_wings(GOLD), 50, 76, 0.6),
            gem(50, 74, 11)]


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
    left, right = 39 - rank * 2, 61 + rank * 2
    ridge = flat("M50 0H80V90H50Z", STEEL.shade, 0.45)
    stump = body(f"M{left} 70V30L46 38L52 26L{right} 36V70Z", STEEL, ridge)
    point = body(f"M{left} 74V32L50 14L{right} 32V80L52 70L46 82Z", STEEL, ridge)
    return figure(at([stump, hilt(rank)], 32, 50, turn=20), at(point, 80, 56, turn=156))


def staff_head(rank):
    """The top of a wizard's staff, ending at (50, 56)."""
    if rank == 1:
        return [orb(50, 22, 16, ICE), body(symmetric("M50 36Q62 36 68 26Q72 44 58 50V60H50"), WOOD)]
    if rank == 2:
        return [rod("M50 60V44", WOOD, 10), orb(50, 18, 19, VIOLET),
                body(symmetric("M50 36Q70 34 72 10C86 32 70 48 50 50"), BRONZE)]
    return [rod("M50 60V44", PURPLE, 10), at(feathered_wings(GOLD), 50, 32, 0.6), gem(50, 16, 20, ICE),
            body(slab(38, 40, 62, 50), GOLD)]


def broken_staff(rank):
    wood = PURPLE if rank == 3 else WOOD
    upper = [body("M42 52H58V78L53 70L48 80L42 72Z", wood), staff_head(rank)]
    lower = [body("M42 28L48 36L52 24L58 34L57 72H43Z", wood),
             body(slab(40, 66, 60, 78), (IRON, BRONZE, GOLD)[rank - 1])]
    return figure(at(upper, 34, 52, turn=-24), at(lower, 80, 60, turn=-146))


def buckler():
    return figure(body(oval(50, 50, 46), IRON),
                  body(oval(50, 50, 37), WOOD, line("M30 10V90M50 10V90M70 10V90", WOOD.shade)),
                  around(flat(oval(50, 8.5, 2.6), STEEL.light), 8), orb(50, 50, 14, STEEL))


def hero_shield():
    return figure(body(HEATER, GOLD),
                  at(body(HEATER, BLUE, flat(symmetric("M50 20H57V38H76V52H57V80H50"), GOLD.light)), 50, 49,
                     0.76))


def dungeon_shield():
    outline = symmetric("M50 14Q72 20 90 2Q96 22 86 38C88 64 74 84 50 100")
    return figure(body(outline, BONE),
                  at(body(outline, VIOLET, flat("M0 30L50 56L100 30V52L50 80L0 52Z", RED.base)), 50, 52,
                     0.74))


def shield(rank=1):
    if rank == 1:
        return buckler()
    if rank == 2:
        return figure(body(HEATER, STEEL),
                      at(body(HEATER, RED, flat("M0 70L50 28L100 70V92L50 52L0 92Z", GOLD.light)), 50, 49,
                         0.76))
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
    return figure(rod("M50 2V98", WOOD, 12), body(slab(22, 11, 78, 41), STEEL),
                  pair(body("M70 10L76 6H88Q92 26 88 46H76L70 42Z", STEEL)))


def war_hammer():
    return figure(rod("M50 40V98", WINE, 12), orb(50, 100, 9, GOLD), body("M39 6L50 -14L61 6Z", STEEL),
                  body(slab(18, 2, 82, 50), GOLD), pair(body("M74 0L84 -4H92Q98 26 92 56H84L74 52Z", GOLD)),
                  gem(50, 26, 14, ICE))


def scythe():
    return figure(rod("M24 6Q34 50 22 104", LEATHER, 8),
                  body("M18 4C56 -8 90 8 100 44C78 24 52 20 20 26Z", STEEL, shine("M32 9Q60 4 80 18", 3)))


def nozzle():
    """A brass fire nozzle that spits to the right."""
    jet = body("M44 42C60 40 66 22 90 22L84 32Q100 28 114 36L102 44L120 52L102 58L110 68Q96 72 84 68L88 78"
               "C66 78 60 60 44 58Z", FIRE,
               flat("M44 46Q64 44 82 36L78 44L100 51L80 56L84 64Q64 56 44 54Z", GOLD.light))
    return figure(jet, body(slab(0, 38, 26, 62), STEEL), body("M20 36Q36 38 44 28V72Q36 62 20 64Z", BRONZE),
                  body(slab(41, 25, 53, 75, 5), GOLD))


def blood_cup(metal=STEEL, wings=False):
    return [at(bat_wings(), 50, 40, 0.82) if wings else [],
            body(symmetric("M50 56H57Q54 80 74 88V96H50"), metal),
            body(symmetric("M50 16H80C82 46 68 62 50 64"), metal, shine("M28 34Q30 46 38 52")),
            body("M19 17C19 2 81 2 81 17Q80 24 72 25V40Q66 48 61 40V28Q50 30 46 28V33Q40 40 36 33V27"
                 "Q20 25 19 17Z",
                 RED, flat(oval(42, 13, 9, 2.5), WHITE, 0.6)), gem(50, 70, 7)]
