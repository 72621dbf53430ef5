"""A fallen adventurer, flat on his back, with his soul on its way out."""
from inking import INK, both, line, oval, patch, sheet, turn
from rig import LEATHER, SCALE, SKIN, limb, solid


def fallen():
    return [
        patch(oval(50, 138, 46, 8), INK, .3),
        limb("M66 128L86 126", "#4c4468", 11),
        solid("M82 136L81 112Q92 104 95 116L95 136Z", LEATHER, depth=2),
        solid("M38 114Q58 106 72 118L72 138L38 138Z", "#6cc0ec", line("M65 108L65 140", LEATHER, 5)),
        solid(oval(27, 119, 23, 22), SKIN,
              patch("M0 92L32 92L22 104L14 106L13 120L8 124L14 144L0 144Z", "#96582c"), depth=3),
        turn(-22, 30, 120, line(both("M18 112L26 121M26 112L18 121", 30) + "M26 131L35 131", width=3.6)),
        solid("M52 24C72 24 76 40 75 54L86 58Q82 68 72 66Q68 84 54 88Q50 94 54 101"
              "Q34 92 33 68Q22 70 18 60L29 54C28 38 34 24 52 24Z",
              "#dff4fa"),
        patch(both(oval(43, 48, 3.8, 5.5), 52) + oval(52, 63, 4, 5), INK),
        limb(oval(52, 14, 16, 5), "#ffe060", 3.5),
    ]


def pictures():
    yield "advanturer_dead.png", sheet(32, 48, fallen(), SCALE)
