"""Icons that stand by themselves, without a plate."""

from interface import faces, signs, things
from interface.brush import RED, at, box, burst, flat, glow, line, ramp, shape, twinkle
from kit import GOLD, INK, svg

DARK_PLUM = ("#8a5a7c", "#4e2c4c", "#221428")


def rank_star():
    """Fat and dark enough to carry a white number."""
    return shape("M0-14L5.5-7.5L14-4.5L9.5 3.5L9 13L0 10L-9 13L-9.5 3.5L-14-4.5L-5.5-7.5Z",
                 ("#e89a28", "#b86414", "#74340e"), edge=1.7, shade=1.8,
                 inside=line("M-11.5-4L-4.5-6.5L0-11.5", GOLD[0], 1.2, .9))


def new_badge():
    sparkle = "M0-12Q2-2 12 0Q2 2 0 12Q-2 2-12 0Q-2-2 0-12Z"
    return shape(burst(10, 18.5, 14), RED) + glow(0, 0, 14, 14, "#ffe060", 1) + flat(sparkle, "#fffbd0", 1.3)


def pointer():
    """A slim stroked arrow, its tip at the top middle, so that what it points at shows round it."""
    strokes = "M-11.5-14.5L0-26L11.5-14.5M0-24.5V21"
    definition, paint = ramp("#fff2a0", "#ffcc24", "#ec8a18", x=0, y=1)
    return (line(strokes, INK, 8) + definition + line(strokes, paint, 4.4)
            + line("M-9.5-16L-1-24M-1-20.5V17", "#fffbe0", 1.1, .85))


def tick_box():
    return shape(box(-12, -12, 24, 24, 4), ("#e4d2a4", "#fff8e2", "#d8c494"), edge=2.4, shade=0)


def stepper(way, count):
    """One or two dark arrowheads, the leading one on top."""
    lead = -1 if way == "left" else 1
    places = (0,) if count == 1 else (-7 * lead, 7 * lead)
    return "".join(at(x, 0, signs.arrowhead(way, DARK_PLUM), 1.15 if count == 1 else 1) for x in places)


def pictures():
    for name, size, motif, scale in (
            ("bone", 40, things.bone(), 1.08), ("soul", 40, faces.soul(), 1.04),
            ("resentment", 40, faces.angry_spirit(), 1.02), ("research_point", 40, things.flask(), 1.12),
            ("food", 32, things.meat(), .94), ("trap", 30, things.spikes(), .92),
            ("flame_trap", 30, things.flame_trap(), .92), ("doggy", 30, faces.guard_dog(), .88),
            ("doggy_2", 30, faces.fierce_dog(), .88), ("area_mark", 24, signs.pin(), .7),
            ("pass_forbid", 52, signs.no_entry(), 1), ("star", 30, rank_star(), 1),
            ("lock", 30, things.padlock(), .95), ("new", 40, new_badge(), 1),
            ("boss_last", 32, things.horned_crown(), .96), ("boss_general", 32, things.horned_helmet(), .96),
            ("mark", 30, signs.tick(), .82), ("sati", 30, faces.contented_face(), .92),
            ("time", 30, things.hourglass(), .95), ("hint_msg", 40, things.letter(), 1),
            ("hint_food", 40, things.empty_bowl(), 1), ("point_arrow", 60, pointer(), 1),
            ("hint_notice", 40, at(13, -9, signs.exclamation(), .62), 1),
            ("hint_notice_2", 40, at(9, -10, things.falling_rocks(), .6), 1),
            ("choice_square", 30, tick_box(), 1),
            ("choice_square_2", 30, tick_box() + at(1, -1, signs.tick(), .74), 1),
            ("adj_arrow_l", 40, stepper("left", 1), 1), ("adj_arrow_ll", 40, stepper("left", 2), 1),
            ("adj_arrow_r", 40, stepper("right", 1), 1), ("adj_arrow_rr", 40, stepper("right", 2), 1)):
        yield f"{name}.png", svg(size, size, at(size / 2, size / 2, motif, scale))
    glint = (glow(24, 9, 8, 8, GOLD[1], 1) + at(24, 9, flat(burst(4, 7.5, 2.8), "#ffe45c", 1.1))
             + twinkle(24, 9, 4))
    yield "eq_light.png", svg(32, 48, glint)
