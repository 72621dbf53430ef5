"""The talent badges: the emblem tells what a talent does, the frame how rare it is."""

from arms import arrow, broken_staff, broken_sword, fist, hammer, scythe, shield, sword, war_hammer
from emblems import (bat_wings, coin, crown, die, drop, eye, fangs, feathered_wings, flame, flash, halo,
                     heart, moon, open_book, orb, rising_arrow, skull, spark, sun)
from faces import ghost, goblin, hatchling, ogre
from kit import INK
from pen import (BONE, BRONZE, FIRE, GOLD, GREEN, ICE, IRON, LEATHER, RED, STEEL, STONE, VIOLET, WHITE, WOOD,
                 Paint, around, at, body, figure, fit_round, flat, glow, line, oval, pair, picture, rod, slab,
                 star, symmetric)

# The fields behind the emblems.
GRAVE = Paint("#5fa08a", "#28544e", "#1a3438")
BATTLE = Paint("#d0583a", "#7c2428", "#501626")
DUSK = Paint("#9660b8", "#4c2a70", "#301c4c")
GUARD = Paint("#5f94b8", "#2c4c74", "#1e3050")
STUDY = Paint("#3aa8a4", "#1a5c68", "#123c4c")
EARTH = Paint("#c89a48", "#74502a", "#4c321e")
MOSS = Paint("#6f9440", "#34521f", "#22361a")
DAY = Paint("#b8ecff", "#58aee6", "#3c82c4")
DARK = Paint("#4448a0", "#1e1e54", "#141436")


def frame(stars, field):
    """Iron, bronze, silver, jewelled gold and a blazing gold sunburst, for one to five stars."""
    metal = (IRON, BRONZE, STEEL, GOLD, GOLD)[stars - 1]
    leaf = body("M34 10Q36 -6 50 -11Q64 -6 66 10Z", GOLD)
    ornaments = (
        [],
        around(orb(50, 0, 6.5, BRONZE), 4, 45),
        around(body("M37 9L50 -10L63 9Z", STEEL), 4, 45),
        around(leaf, 4, 45),
        around(body(symmetric("M50 -14L57 -5L64 -4L64 2L71 4L70 14H50"), FIRE), 4, 45),
    )[stars - 1]
    rays = around(flat("M50 50L43 0H57Z", WHITE, 0.05 * (stars - 1)), 12) if stars > 2 else []
    jewels = {4: flat(oval(50, -1, 4), RED.base), 5: orb(50, 3, 6.5, ICE)}.get(stars, [])
    return figure(ornaments, body(oval(50, 50, 46), metal),
                  body(oval(50, 50, 39.5), field, glow(48, 46, 38, field.light, 0.7), rays),
                  around(jewels, 4, 45))


def badge(stars, field, emblem):
    return picture(50, at(frame(stars, field), 25, 25, 0.5),
                   fit_round(figure(emblem), 25, 25, 19 + 0.4 * stars))


def rising_dead():
    mound = body("M6 94Q12 76 30 78Q50 66 70 78Q88 76 94 94Q50 104 6 94Z", LEATHER)
    hand = body("M44 84L46 60L28 46Q26 36 36 39L44 46L38 18Q42 8 48 17L54 38L56 10Q63 2 66 11L66 38L76 18"
                "Q85 14 84 24L74 56L66 64L66 84Z", GREEN)
    tomb = body("M8 86V36C8 8 52 8 52 36V86Z", STONE, line("M26 28V52M17 37H35", STONE.shade, 5))
    return [[at(tomb, 48, 52, turn=-8), at(hand, 56, 50), mound],
            [at(feathered_wings(FIRE), 50, 44, 0.86), at(flame(), 50, 44, 0.9), mound,
             at(figure(skull(eyes="#7dff9a")), 50, 54, 0.56)]]


def crushing_blows():
    cracked = figure(heart(RED, line("M50 26L42 44L58 56L46 70L50 92", INK, 7)))
    return [[at(cracked, 40, 76, 0.66), at(hammer(), 62, 30, 0.72, -76)],
            [flash(42, 58, 54), at(cracked, 42, 80, 0.62), at(war_hammer(), 62, 30, 0.66, -76)]]


def life_stealing():
    return [[fangs(RED), at(drop(), 69, 90, 0.24)],
            [at(bat_wings(VIOLET), 50, 28, 0.84), at(figure(fangs(RED)), 50, 52, 0.8),
             pair(at(drop(), 66, 88, 0.26))]]


def heavy_strikes():
    return [[flash(62, 36, 42), at(figure(fist(GREEN)), 46, 56, 0.78, 36)],
            [flash(54, 46, 60), at(figure(fist(STEEL, GOLD, GOLD)), 48, 56, 0.84, 36)]]


def blocks():
    def shot(x, y, turn):
        return at(arrow(), x, y, 0.46, turn)

    return [[at(shield(1), 46, 54, 0.86), shot(78, 24, -135)],
            [at(shield(2), 46, 54, 0.9), shot(82, 24, -130), shot(86, 58, -96)],
            [shield(3), spark(14, 76, 15, ICE), spark(86, 76, 15, ICE)]]


def swords_and_shields():
    return [[at(shield(2), 38, 50, 0.8, -8), at(sword(2), 72, 50, 0.84, 16)],
            [at(shield(3), 38, 52, 0.84, -8), at(sword(3), 76, 52, 0.82, 14)]]


def cheated_deaths():
    plaster = at(body(slab(22, 39, 78, 61, 8), BONE, line("M42 39V61M58 39V61", BONE.shade)), 52, 52,
                 turn=-30)
    return [[at(scythe(), 48, 46, 0.92, -6), at(figure(heart(RED, plaster)), 58, 66, 0.66)],
            [at(scythe(), 50, 44, 0.92, -6), at(figure(feathered_wings(), heart(GOLD)), 54, 70, 0.72),
             at(halo(50), 58, 38, 0.7)]]


def learning():
    scroll = [body("M22 14H78Q72 50 80 86H24Q16 50 22 14Z", BONE,
                   line("M34 36H66M33 50H66M34 64H54", "#8a6c58", 5)),
              rod("M18 14H82", WOOD, 11), rod("M20 86H84", WOOD, 11)]
    return [[at(scroll, turn=-10), spark(82, 60, 20)],
            [at(open_book(), 50, 62), spark(50, 16, 24), pair(spark(84, 14, 12))],
            [body(star(50, 32, (44, 28), 10), GOLD), at(figure(open_book(VIOLET)), 50, 74),
             at(eye(VIOLET.base), 50, 28, 0.6)]]


def growth():
    return [[at(hatchling(), 42, 54, 0.84), at(rising_arrow(GOLD), 82, 44, 0.5)],
            [at(goblin(), 46, 46, 0.9), at(rising_arrow(GOLD), 78, 76, 0.46)],
            [ogre(), pair(at(rising_arrow(GOLD), 92, 80, 0.44))]]


def breakings(broken, x, y):
    """A hero's weapon snapping at (x, y), more violently with each rank."""
    return [[flash(x, y, 12 + 8 * rank), broken(rank)] for rank in (1, 2, 3)]


def lucky_swords(pips):
    return [[at(sword(rank), 44, 44, 0.9, 40), at(die(pips, paint), 72, 72, 0.46, 12)]
            for rank, paint in ((1, BONE), (2, STEEL), (3, GOLD))]


def hours(sky):
    """The six talents of the day or of the night: two each to strike, to guard and to do both."""
    def under_sky(grand, *gear):
        return [at(sky(grand), 34, 34, 0.68), gear]

    return [under_sky(False, at(sword(1), 62, 58, 0.76, 36)), under_sky(True, at(sword(3), 62, 58, 0.72, 36)),
            under_sky(False, at(shield(1), 66, 66, 0.6)), under_sky(True, at(shield(2), 68, 66, 0.64)),
            under_sky(False, at(sword(2), 72, 48, 0.72, 22), at(shield(2), 52, 76, 0.5)),
            under_sky(True, at(sword(3), 74, 48, 0.72, 22), at(shield(3), 50, 78, 0.52))]


def cheap_revivals():
    return [[at(ghost(), 44, 46, 0.86), at(coin(), 74, 74, 0.44)],
            [at(ghost(), 50, 50, 0.8), at(crown(), 50, 10, 0.4), pair(at(coin(), 80, 74, 0.36)),
             at(coin(), 50, 86, 0.4)]]


def pictures():
    families = [  # field, the stars of each member, their emblems
        (GRAVE, (1, 3), rising_dead()),
        (EARTH, (2, 4), crushing_blows()),
        (DARK, (3, 5), life_stealing()),
        (BATTLE, (1, 3), heavy_strikes()),
        (GUARD, (1, 3, 4), blocks()),
        (DUSK, (4, 5), swords_and_shields()),
        (GRAVE, (1, 3), cheated_deaths()),
        (STUDY, (2, 3, 4), learning()),
        (MOSS, (3, 4, 5), growth()),
        (GUARD, (1, 2, 3), breakings(broken_staff, 56, 80)),
        (BATTLE, (1, 2, 3), breakings(broken_sword, 56, 28)),
        (EARTH, (1, 2, 3), lucky_swords(1)),
        (STUDY, (1, 2, 3), lucky_swords(2)),
        (DAY, (1, 3, 1, 3, 4, 5), hours(sun)),
        (DARK, (1, 3, 1, 3, 4, 5), hours(moon)),
        (DUSK, (1, 3), cheap_revivals()),
    ]
    badges = [badge(stars, field, emblem) for field, ranks, emblems in families
              for stars, emblem in zip(ranks, emblems, strict=True)]
    for number, svg in enumerate(badges, 1):
        yield f"monster_talent_{number}.png", svg
