"""The worker devil, a stout red imp with a pick, in bold shapes: the map draws it very small."""
from inking import (INK, IVORY, both, cord, flat, form, gleam, line, mirrored, mouth, oval, patch, sheet,
                    shift, turn, whole)

HIDE = "#ec4434"
WING = "#8a3fa0"
APRON = "#8a5630"
HEAD = whole("M50 17C70 17 78 30 77 44C76 60 62 65 50 65")


def solid(path, colour, *markings):
    return form(path, colour, *markings, width=4)


def pick(x, y, angle):
    """The pick and the fist around it."""
    return shift(x, y, turn(angle, 0, 0, cord("M0 14L0 -34", "#c08c50", 4, 3),
                            flat("M-15 -22Q-11 -38 0 -38Q11 -38 15 -22Q0 -31 -15 -22Z", "#dfe9f2", 3.4)),
                 flat(oval(0, 0, 6.5), HIDE, 3.4))


def tail(path, x, y):
    return cord(path, HIDE, 3.5, 3) + shift(x, y, flat("M0 -9L7 4L-7 4Z", HIDE, 3.2))


def trunk(*markings):
    """Feet and belly, seen from before or behind."""
    return (solid(both("M35 82L46 82L46 95L30 95Z"), HIDE)
            + solid(whole("M50 56Q70 58 70 78Q68 88 50 88"), HIDE, *markings))


def horned_head():
    return (solid(both("M28 34Q12 24 22 4Q27 17 40 21Z"), IVORY) + solid(both("M26 38L11 36Q14 50 27 53Z"),
                                                                         HIDE)
            + solid(HEAD, HIDE, gleam(39, 26, 8, 3)))


def from_front():
    return [
        solid(both("M36 62Q20 50 5 58L8 76L18 70L26 80Z"), WING), tail("M64 84Q88 94 88 82", 88, 78),
        trunk(flat("M36 68L64 68L66 90L34 90Z", APRON, 3)), horned_head(),
        flat(both("M31 34L46 40Q44 48 37 47Q30 44 31 34Z"), "#ffe860", 2.6),
        patch(both(oval(40, 42, 2.4, 3.6)), INK),
        mouth("M35 51Q50 56 65 51Q60 61 50 61Q40 61 35 51Z", "M34 48L66 48L60 58L55 55L45 55L40 58Z"),
        pick(20, 79, -4), flat(oval(71, 73, 6.5), HIDE, 3.4),
    ]


def from_behind():
    return [
        trunk(line("M28 78Q50 84 72 78", APRON, 6)), horned_head(),
        solid(both("M46 68Q28 46 6 54L10 76L20 70L28 82L35 75Z"), WING), tail("M50 82Q46 98 26 92", 21, 91),
        pick(80, 79, 4),
    ]


def from_side():
    return [
        tail("M62 82Q90 92 89 78", 89, 74), solid("M60 64Q72 44 94 46L92 64L82 62L76 74Z", WING),
        solid("M40 80L50 84L42 95L26 92ZM56 82L66 80L74 92L58 96Z", HIDE),
        solid(oval(53, 72, 18, 16), HIDE, flat("M30 66L48 68L50 92L30 92Z", APRON, 3)),
        solid("M36 26Q26 14 36 3Q38 14 48 20Z", IVORY),
        solid("M52 17C84 17 84 65 52 65Q32 65 27 52Q16 48 26 41C26 26 36 17 52 17Z", HIDE,
              gleam(42, 26, 7, 2.6)),
        solid("M52 26Q50 8 68 4Q62 14 66 26Q58 32 52 26Z", IVORY), solid("M62 42L82 32Q80 50 64 53", HIDE),
        flat("M32 40L49 34Q50 46 41 47Q34 47 32 40Z", "#ffe860", 2.6), patch(oval(39, 42, 2.4, 3.6), INK),
        mouth("M29 53Q42 56 53 51Q48 62 34 60Z", "M28 48L54 48L47 58L43 55L30 56Z"),
        cord("M50 70L30 78", HIDE, 6, 3), pick(28, 79, -17),
    ]


def pictures():
    views = ["".join(from_behind()), "".join(from_side()), "".join(from_front()), mirrored(*from_side())]
    yield "work_devil.png", sheet(320, 80, [shift(100 * i, 0, view) for i, view in enumerate(views)], .8)
