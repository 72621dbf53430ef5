"""Emblems of the magical researches. A `grand` one is the second degree of the same study."""

from arms import fist, staff_head
from emblems import (bat_wings, closed_book, eye, feathered_wings, flame, gem, halo, horns, orb, skull, spark,
                     twinkle)
from faces import glare
from kit import INK
from pen import (BLUE, BONE, FIRE, GOLD, GREEN, ICE, IRON, LEATHER, NIGHT, PURPLE, RED, SKIN, STEEL, STONE,
                 STRAW, TEAL, VIOLET, WHITE, WINE, WOOD, around, at, body, figure, flat, glow, inlay, line,
                 oval, pair, rod, shine, slab, star, symmetric)


def fire(grand=False):
    if not grand:
        return flame()
    return [pair(at(flame(RED, "#ffb43a"), 86, 66, 0.62, 26)), flame(),
            at(glare(RED.shade, False), 50, 62, 0.86),
            flat("M36 77L44 81L50 77L56 81L64 77Q50 98 36 77Z", RED.shade)]


def rock(*details):
    return body("M8 66L16 32L42 12L74 18L92 48L88 80L62 92L24 90Z", STONE,
                flat("M16 32L42 12L74 18L60 38L32 44Z", WHITE, 0.35),
                flat("M60 38L92 48V92H62L68 64Z", INK, 0.16),
                details)


def earth(grand=False):
    if not grand:
        return [rock(line("M32 44L40 60L32 72M40 60L52 64", STONE.shade, 4),
                     flat("M10 30L42 8L56 14Q52 28 40 26Q34 40 14 40Z", GREEN.base)),
                at(rock(), 92, 84, 0.26)]
    veins = "M44 14L52 38L38 54L48 70L42 90M52 38L72 48L80 70M38 54L14 58"
    return [body("M22 40L20 2L42 20L54 -8L68 18L88 4L82 46Z", IRON),
            rock(line(veins, RED.base, 9), line(veins, "#ffd24a", 4)),
            at(rock(), -4, 44, 0.26, 40), at(rock(), 106, 34, 0.22, 90), at(rock(), 102, 82, 0.3)]


def wind(grand=False):
    funnel = [body("M8 16C16 44 36 50 38 68Q40 84 30 98C58 90 70 70 72 56Q90 40 94 16Z", TEAL,
                   line("M14 36Q50 52 86 34M32 56Q52 66 72 54M38 76Q50 80 62 73", "#e4fff4", 5)),
              body(oval(51, 16, 44, 13), ICE, line("M28 16Q50 6 72 15Q58 24 44 17", TEAL.shade, 4))]
    if not grand:
        return funnel
    cloud = body("M0 26C-12 10 8 -2 18 4C24 -12 48 -12 54 -2C66 -14 88 -6 88 4C110 0 114 24 98 28"
                 "Q50 38 0 26Z", IRON)
    lightning = body("M92 24H108L100 46H112L84 84L90 56H80Z", GOLD)
    return [pair(lightning), funnel, cloud]


def darkness(grand=False):
    if not grand:
        return [at(flame(VIOLET), 50, 42, 1.05), body(oval(51, 58, 33), NIGHT, shine("M30 54Q32 40 44 36", 5),
                                                      line("M48 82Q70 82 76 60", VIOLET.base, 5))]
    return [bat_wings(), body(star(50, 50, (52, 36), 9), VIOLET), body(oval(50, 50, 34), NIGHT),
            at(eye(RED.base), scale=0.58)]


def cosmos(grand=False):
    arm = flat("M50 42C72 34 90 56 74 84C80 60 66 52 50 58Z", ICE.base)
    sky = body(oval(50, 50, 44), PURPLE if grand else BLUE, flat(oval(50, 50, 44), NIGHT.shade, 0.5),
               around(arm, 4 if grand else 3), glow(50, 50, 20, WHITE, 1), twinkle(26, 28, 8),
               twinkle(78, 34, 6))
    if not grand:
        return [sky, spark(84, 18, 16)]
    return at([rod(oval(50, 54, 66, 20), GOLD, 6), sky, rod("M-16 54C-16 82 116 82 116 54", GOLD, 6),
               orb(100, 68, 11, RED), spark(4, 16, 16), spark(100, 20, 12, ICE)], turn=-14)


def spell_book(grand=False):
    if not grand:
        return at(closed_book(BLUE, flat(star(55, 42, (22, 9), 5), GOLD.light)), turn=-8)
    corners = [body(path, GOLD) for path in ("M66 3H87V24Z", "M87 60V81H66Z")]
    return [at(closed_book(RED, corners, body(star(54, 42, (27, 16), 8), GOLD), gem(54, 42, 11, ICE)),
               turn=-8),
            spark(-2, 28, 16), spark(102, 66, 15)]


def black_book():
    return [pair(at(flame(VIOLET, "#f0d0ff"), 86, 58, 0.62, 22)),
            figure(closed_book(NIGHT, at(skull(eyes=RED.light), 55, 42, 0.54)))]


def magic_circle():
    return [body(oval(50, 50, 48), PURPLE, line(oval(50, 50, 37), "#ffd8ff", 4),
                 line(star(50, 50, (37,), 4), GOLD.light, 4), line(star(50, 50, (37,), 4, 45), GOLD.light, 4),
                 glow(50, 50, 20, "#ffd8ff", 1)), around(orb(50, 5, 7, ICE), 4, 45)]


def wizard_staff():
    return [at([rod("M50 50V108", PURPLE, 10), staff_head(3)], turn=40), spark(14, 26, 14, VIOLET),
            spark(88, 76, 12, VIOLET)]


def blessing(grand=False):
    hand = [body("M34 88C28 76 16 66 12 52Q18 42 26 52L32 60L28 20Q35 10 40 20L44 42L44 10Q51 0 56 10"
                 "L57 42L62 16Q70 8 73 19L70 46L77 32Q86 28 86 38C80 60 78 76 68 88Z", SKIN),
            body(slab(29, 84, 73, 100, 4), GOLD if grand else BLUE)]
    if not grand:
        return [hand, spark(53, 64, 14), spark(4, 22, 14), spark(98, 66, 12)]
    return [at(feathered_wings(), 50, 60, 1.1), hand, halo(-2), spark(53, 64, 16, ICE)]


def nightmare(grand=False):
    face = body("M50 4C78 4 90 24 88 48C86 66 78 74 80 96L66 86L60 100L50 88L38 100L34 86L20 94"
                "C24 74 14 66 12 48C10 24 22 4 50 4Z", PURPLE,
                at(glare(RED.light if grand else "#e8ffb0", False), 50, 38, 1.15),
                flat("M26 56Q50 66 74 56Q68 84 50 84Q32 84 26 56Z"),
                flat("M28 57L36 72L42 62L50 74L58 62L64 72L72 57Q50 64 28 57Z", WHITE))
    if not grand:
        return face
    return [at(bat_wings(WINE), 50, 62, 1.1), horns(), face, at(eye(RED.base), 50, 19, 0.28)]


def portal():
    return [body(symmetric("M50 0C80 0 94 22 94 50V92H50"), STONE,
                 pair(line("M62 18L70 2M76 34L92 26M78 60H96", STONE.shade, 4))),
            body(symmetric("M50 16C70 16 78 32 78 52V92H50"), BLUE, glow(50, 56, 30, ICE.base),
                 line("M50 56C58 50 62 64 50 68C34 70 32 44 50 40C74 38 76 78 50 82", WHITE, 5)),
            body(slab(0, 88, 100, 100), STONE), gem(50, 7, 8, VIOLET)]


def cursed_crown():
    return [pair(body("M74 70C108 62 112 24 92 0C92 26 86 40 68 46Z", BONE)),
            body(oval(50, 46, 28, 26), PURPLE),
            body(symmetric("M50 4L62 42L82 24L84 88Q68 96 50 96"), GOLD,
                 inlay("M0 76Q50 88 100 76V100H0Z", WINE.base)),
            at(skull(eyes=RED.light), 50, 66, 0.48), gem(50, 6, 8, VIOLET)]


def magic_cube():
    return [body("M50 4L92 24L50 46L8 24Z", ICE), body("M8 24L50 46V98L8 74Z", VIOLET, twinkle(29, 60, 16)),
            body("M92 24L50 46V98L92 74Z", PURPLE, twinkle(71, 60, 14, GOLD.light)),
            flat("M50 15L70 24L50 34L30 24Z", BLUE.base), spark(106, 14, 11), spark(-6, 84, 11)]


def glowing_fist():
    return [body(star(50, 46, (60, 42), 11), GOLD), at(figure(fist(RED)), 50, 54, 0.84)]


def hex_doll(grand=False):
    def pin(x, y, turn, head):
        return at([rod("M50 50V18", STEEL, 3.5), orb(50, 14, 7, head)], x, y, turn=turn)

    doll = [body(symmetric("M50 42H62L86 48Q94 58 84 63L66 62L76 90Q70 102 60 96L50 80"), STRAW,
                 flat(oval(52, 62, 7), RED.base)),
            body(oval(50, 24, 25, 23), STRAW, line("M33 16L44 27M44 16L33 27M38 36H62", width=4),
                 flat(oval(61, 21, 6.5), PURPLE.shade)), line("M40 47H60", RED.base, 5)]
    if not grand:
        return at([doll, pin(58, 62, 62, RED)], turn=-10)
    return [pair(at(flame(VIOLET, "#f0d0ff"), 86, 66, 0.66, 24)),
            figure(at(horns(WINE), 50, 26, 0.66), doll, pin(58, 62, 60, RED), pin(42, 64, -66, GREEN))]


def enchanted_claw(grand=False):
    """A monster's paw that rakes downwards."""
    hide, horn = (RED, GOLD) if grand else (GREEN, BONE)
    talon = body("M40 48H60C66 68 60 86 42 100Q48 72 40 48Z", horn)
    claw = at([at(talon, 25, 46, 0.9, 12), at(talon, 75, 46, 0.9, -10), at(talon, 50, 52),
               body("M34 0H66Q68 18 82 28C96 44 80 60 64 50Q50 66 36 50C20 60 4 44 18 28Q32 18 34 0Z", hide,
                    line("M36 50L39 36M64 50L61 36", width=3.5)),
               body(slab(28, -4, 72, 13), STEEL if grand else VIOLET),
               gem(50, 5, 9, VIOLET) if grand else []],
              turn=52)
    if not grand:
        return [claw, spark(84, 86, 14, VIOLET), spark(4, 16, 11, VIOLET)]
    return [at(flame(VIOLET, "#f0d0ff"), 58, 46, 1.16, 58), figure(claw), spark(102, 86, 13, VIOLET)]


def enchanted_hide(grand=False):
    pelt = symmetric("M50 2Q62 2 64 16Q78 18 92 8L98 24Q80 34 80 50Q80 66 98 78L90 94Q74 82 60 88L50 102")
    if not grand:
        return body(pelt, WOOD, line(oval(50, 50, 21), ICE.light, 4), twinkle(50, 50, 19, ICE.light))
    scales = [line(f"M{x} {y}Q{x + 9} {y + 18} {x + 18} {y}", TEAL.shade, 3.5)
              for row, y in enumerate(range(14, 90, 15)) for x in range(5 - 9 * (row % 2), 96, 18)]
    return [pair(body("M76 34L112 36L78 52Z", BONE), body("M76 52L112 64L80 70Z", BONE)),
            body(pelt, TEAL, scales),
            body(star(50, 50, (28, 17), 6), GOLD), gem(50, 50, 11, VIOLET)]


def shining_stars():
    return [body(star(46, 54, (46, 22), 5, -10), GOLD, shine("M34 44L41 26")),
            body(star(98, 22, (20, 10), 5, 14), ICE),
            body(star(100, 78, (15, 7.5), 5), VIOLET), spark(2, 12, 13, FIRE)]


def harp():
    strings = "M34 20V82M47 22V74M60 30V60M72 30V46"
    return [line(strings, LEATHER.shade, 3.5), rod("M26 92L86 30", WOOD, 13),
            rod("M18 12C42 -2 52 38 88 22", GOLD, 11), rod("M18 12Q10 50 22 92", GOLD, 10),
            orb(17, 8, 9, GOLD),
            body(slab(8, 88, 48, 100), WOOD), rod("M98 82V56L108 62", VIOLET, 4), orb(91, 84, 8, VIOLET)]
