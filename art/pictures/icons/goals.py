"""Icons of the goals, bright enough for a black ground."""

from arms import falchion, fist, hammer
from emblems import banner, bone, drop, halo, spike_trap
from faces import angry_spirit, dog, hatchling
from pen import (BLUE, BRONZE, FIRE, GOLD, GREEN, ICE, MIST, RED, SKIN, STEEL, WHITE, WOOD, at, body, figure,
                 flat, icon, line, oval, rod, shine, slab, symmetric)


def fleeing_hero():
    return [line("M0 30H20M-4 48H12M0 66H14", WHITE, 5),
            rod("M48 64L36 82L18 80", STEEL, 11), rod("M50 64L70 72L68 94L78 94", STEEL, 11),
            rod("M54 42L36 40L28 52", SKIN, 9),
            body("M48 32L70 40L60 72L36 64Z", BLUE, line("M36 58L62 66", GOLD.base, 6)),
            rod("M62 46L76 56L90 46", SKIN, 9),
            body(oval(66, 20, 19), SKIN, flat(oval(75, 23, 3.4)), flat(oval(76, 34, 4))),
            body("M44 28C38 -6 84 -10 88 15L62 16L58 30Z", STEEL), at(drop(ICE), 30, 10, 0.2, 110)]


def slain_hero():
    """A hero on his back, with the dungeon's sword in him."""
    hero = [rod("M44 62L40 76L40 88", STEEL, 13), rod("M56 62L62 74L64 88", STEEL, 13),
            rod("M38 38L24 50L18 64", SKIN, 11),
            body("M32 30L68 30L66 68L34 68Z", BLUE, line("M34 58L66 58", GOLD.base, 7)),
            rod("M62 38L76 50L82 62", SKIN, 11),
            body(oval(50, 14, 20), SKIN, line("M38 10L46 19M46 10L38 19M54 10L62 19M62 10L54 19", width=4.4)),
            body("M28 14C26 -14 74 -14 72 14L66 9Q50 -2 34 9Z", STEEL)]
    return [at(figure(hero), 50, 66, 1, -90), at(falchion(), 58, 34, 0.56, 198)]


def sprung_trap():
    """A spike trap that has caught a hero's boot between its spikes."""
    boot = body("M30 6H60L60 44Q90 46 94 70H26Q22 56 30 44Z", BRONZE, flat("M0 0H100V18H0Z", GOLD.base),
                line("M28 60H94", BRONZE.shade, 5))
    side_left, side_right, middle, base = spike_trap(RED)
    return [at(figure(middle, base), 50, 58, 0.94), at(figure(boot), 54, 36, 0.72, -14),
            at(figure(side_left, side_right), 50, 58, 0.94), line("M16 22L8 14M84 24L92 14", GOLD.light, 5)]


def soul_wisp():
    return body("M48 98C24 98 12 82 14 62C16 38 48 32 44 0C66 8 70 24 68 36Q78 32 80 20C94 44 88 56 86 68"
                "C82 88 68 98 48 98Z", ICE, flat(oval(47, 68, 23, 21), WHITE, 0.8),
                flat(oval(38, 66, 4.5, 7), BLUE.shade), flat(oval(58, 66, 4.5, 7), BLUE.shade))


def flask():
    return [body(symmetric("M50 12H62V38L88 80Q94 96 76 96H50"), MIST,
                 flat("M10 60Q32 50 50 58Q70 66 90 56V100H10Z", GREEN.base),
                 flat(oval(44, 76, 6), GREEN.light),
                 flat(oval(62, 82, 4), GREEN.light), flat(oval(52, 44, 4), GREEN.base),
                 shine("M32 64L22 82")),
            body(slab(32, 4, 68, 17, 5), WOOD)]


def meat():
    return at([at(bone(), 50, 76, 0.72, 90),
               body(symmetric("M50 -2C76 -2 86 18 82 36C78 56 64 62 60 74H50"), FIRE,
                    shine("M30 30Q29 16 42 11", 6),
                    line("M48 34L62 26M50 48L66 39", RED.shade, 4))], turn=42)


def bricks_and_hammer():
    bricks = [(2, 74), (50, 74), (2, 50)]
    return [[body(slab(x, y, x + 46, y + 23), FIRE) for x, y in bricks], at(hammer(), 66, 34, 0.76, -42)]


def pictures():
    goals = {
        "reputation": banner(),
        "force": fist(RED, GOLD),
        "adv_kill": slain_hero(),
        "adv_escape": fleeing_hero(),
        "trapping": sprung_trap(),
        "doggy_dead": at([dog(BRONZE, fallen=True), halo(0)], turn=-12),
        "monster_create": hatchling(),
        "bone_collect": [at(bone(), turn=-42), at(bone(), turn=42)],
        "soul_collect": soul_wisp(),
        "resentment_collect": angry_spirit(),
        "rp_collect": flask(),
        "food_collect": meat(),
        "room_build": bricks_and_hammer(),
    }
    for name, drawing in goals.items():
        yield f"goal_{name}.png", icon(30, drawing)
