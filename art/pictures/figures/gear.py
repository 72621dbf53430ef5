"""What adventurers carry, each piece upright and gripped at (0, 0)."""
from inking import GOLD, IVORY, blaze, flat, gleam, line, oval, patch, shaded, whole
from rig import LEATHER, limb, solid

BLADE = "#dfe9f2"
ASH = "#b07c44"


def haft(top, bottom, colour=ASH):
    return limb(f"M0 {top}L0 {bottom}", colour, 4)


def sword(length, breadth=6, colour=BLADE):
    blade = whole(f"M0 {-length}L{breadth} {10 - length}L{breadth - 1} -8L0 -8", 0)
    return haft(0, 9) + flat(blade, colour, 3.2) + limb("M-8 -9L8 -9", GOLD, 3.5)


def round_shield(colour):
    return solid(oval(0, 0, 16), colour, line(oval(0, 0, 13), BLADE, 3.5)) + flat(oval(0, 0, 4.5), GOLD, 2.5)


def kite_shield(colour, device):
    return solid(whole("M0 -19L16 -15Q18 11 0 22", 0), colour, device, depth=4)


CUDGEL = solid("M-3 10L-7 -34Q0 -46 7 -34L3 10Z", ASH, depth=3)
DAGGER = sword(36, 5)
SICKLE_BLADE = flat("M-4 -4Q-12 -28 3 -48Q0 -26 6 -4Z", BLADE, 3.2)
REVERSED_BLADE = flat("M-4 5Q-2 22 12 32Q5 18 6 4Z", BLADE, 3.2)
LANCE = haft(-60, 34) + flat(whole("M0 -88L8 -64L0 -56", 0), BLADE, 3.2)
CROOKED_STAFF = haft(-36, 34) + flat(whole("M0 -58L8 -45L0 -33", 0), "#ff8a3c", 3.2)
ORB_STAFF = haft(-40, 34, GOLD) + blaze(oval(0, -46, 10), "#20d0f0", 3.2)
SUN_STAFF = haft(-36, 34) + limb(oval(0, -44, 8), GOLD, 4.5)
CROZIER = limb("M2 34L2 -50C14 -58 8 -74 -2 -72C-12 -69 -9 -56 -2 -59", GOLD, 4.5)
GREAT_AXE = haft(-58, 22) + solid("M0 -46L-7 -58Q-19 -40 -8 -20L0 -32L9 -20Q21 -40 9 -58Z", BLADE, depth=3)
BEARDED_AXE = haft(-46, 14) + solid("M6 -42L-2 -42L-10 -50Q-18 -32 -8 -18L-2 -29L6 -30Z", BLADE, depth=2)
WAR_HAMMER = haft(-40, 18) + solid("M-13 -54L13 -54L13 -34L-13 -34Z", BLADE, line("M0 -54L0 -34", GOLD, 7),
                                   depth=3)
PICKAXE = haft(-46, 14) + flat("M-14 -32Q-10 -52 4 -50Q16 -50 21 -36Q2 -46 -14 -32Z", BLADE, 3.2)
SUNBLADE = sword(74, 8, "#fff7c0") + line("M0 -62L0 -18", "#58d4ee", 3)
PRAYER_BOOK = solid("M-10 -13L10 -13L10 12L-10 12Z", "#2a9c98", patch(oval(0, 0, 4), GOLD), depth=2)
KNAPSACK = (solid("M-14 -10L14 -10Q19 18 0 18Q-19 18 -14 -10Z", ASH,
                  line("M-15 2Q0 8 15 2", shaded(LEATHER), 3))
            + limb("M-12 -12L12 -12", IVORY, 8))
SWAG = solid("M-3 -12L-7 -19L7 -19L4 -12Q22 0 16 13Q0 22 -15 13Q-20 0 -3 -12Z", "#d8b878",
             gleam(-6, 0, 5, 2, -60))
