"""Altars, totems and idols: the rooms that bless a floor's monsters and dogs."""
from brushes import (BLOOD, BLUE, BONE, CANDLELIGHT, GOLD, INK, LEAF, MARBLE, ONYX, PURPLE, RED, SKY, SLATE,
                     STEEL, STONE, TIMBER, VENOM, VIOLET, WHITE, around, at, box, dim, flat, glow, inked,
                     line, lit, oval, pair, polygon, rod, shadow, small, solid, symmetric)
from dens import dog_bowl
from floors import chequer, patch, paving, roundel
from props import (GHOSTFIRE, WITCHFIRE, banner, basin, bone_litter, brazier, candles, drum, horns, paw, rock,
                   skull, tuft, twinkles)


def altar(half, stone, cloth):
    """Things on it stand 15 above the origin."""
    return (shadow(half + 4, 4) + solid(box(3 - half, -12, 2 * half - 6, 12), dim(stone, .2))
            + solid(box(-half, -20, 2 * half, 10), stone, flat(box(-40, -13, 80, 4), INK, .25), depth=.6)
            + small(symmetric("M0 -20L8 -20L8 -4L0 0"), cloth) + at(0, -8, paw(GOLD), size=.85))


def hex_doll(frame):
    """A rag dog stuck with pins."""
    cloth = "#cfa86e"
    pins = "".join(rod(f"M{x / 5} -8L{x} {y}", WHITE, .9, .6) + inked(oval(x, y, 2), hue, .7)
                   for x, y, hue in ((-15, -14, RED), (15, -14, VIOLET), (15, -3, RED)))
    body = symmetric("M0 -14L4 -13L10 -11Q12 -7 5 -7L8 -1Q5 3 0 -2")
    face = (inked(oval(-3, -20, 1.7), VENOM if frame else LEAF, .6) + flat(oval(0, -17, 1.5, 1))
            + line("M1.8 -21.6l3 3m0 -3l-3 3M-3 -14.8H3", INK, .8))
    return (glow(0, -14, 22, VENOM, .4 + .15 * frame) + small(body, cloth, flat(oval(0, -8, 2.4), RED)) + pins
            + small(oval(0, -19, 7.5, 6.4), cloth) + face
            + pair(small("M4 -25Q11 -26 10 -17Q6 -18 4 -25Z", TIMBER)))


def hex_altar(frame):
    return (paving("#5f6e62") + at(50, 57, altar(21, STONE, PURPLE)) + at(50, 39, hex_doll(frame), size=1.1)
            + at(17, 52, candles(frame, WITCHFIRE), size=1.2)
            + at(82, 52, candles(1 - frame, WITCHFIRE), size=1.2))


def great_hex_altar(frame):
    star = around(5, 20, 20, -90)
    sigil = oval(0, 0, 20) + polygon([star[2 * i % 5] for i in range(5)])
    return (chequer("#3a5548") + at(50, 25, flat(oval(0, 0, 20), INK, .6), rod(sigil, VENOM, 1.2, .7))
            + at(50, 60, altar(25, SLATE, PURPLE)) + at(50, 42, hex_doll(frame), size=1.3)
            + at(14, 52, brazier(frame, WITCHFIRE), size=1.15)
            + at(86, 52, brazier(1 - frame, WITCHFIRE), size=1.15))


def hound_head(colour, eyes):
    """Centred on the origin, about 24 across and 32 high."""
    return (pair(solid("M3 -8L11 -18Q14 -9 10 -2Z", colour,
                       flat("M7 -8L10.5 -14L10.5 -6Z", INK, .5), edge=1.3))
            + inked(symmetric("M0 4L6 4L4.5 13L0 14.5"), "#4a1420")
            + solid(symmetric("M0 -10Q9 -10 11 -2L12.5 2L7 4Q7 9 3 8.5L0 7.5"), colour, edge=1.4)
            + pair(inked("M3 8.5L4.6 14L6 7.5Z", WHITE, .6),
                   inked("M2.6 -1.4L8 -4.6Q8 .4 2.6 -1.4Z", eyes, .8),
                   line("M2.5 -1L3.6 3", INK, .7))
            + flat(symmetric("M0 3L2.6 3.2Q2 6 0 6.2")))


def black_fang_altar(frame):
    fang = shadow(6) + solid("M-4 0C-7 -14 -3 -28 8 -36C3 -24 2 -12 6 0Q1 2 -4 0Z", ONYX, edge=1.4)
    return (roundel("#584852", RED) + at(50, 54, pair(at(-32, 0, fang))) + at(50, 59, altar(22, ONYX, BLOOD))
            + glow(50, 27, 27, RED, .55 + .25 * frame)
            + at(50, 26, hound_head(BONE, "#ffd040" if frame else RED), size=1.2))


def hounds_rest(frame):
    spirit = "#c4f0ff"
    ghost = (glow(0, 0, 22, SKY, .6) + small("M-6 4C-9 14 -4 19 -13 23C2 24 9 15 6 4Z", spirit)
             + small(symmetric("M0 -7Q8 -7 8 0Q8 7 0 7"), spirit)
             + pair(small("M5 -6Q13 -7 12 3Q7 2 5 -6Z", "#7cc0e8"), line("M2 -1.5Q3.5 -3.5 5 -1.5", INK, .9))
             + flat(oval(0, 1.4, 1.8, 1.2)) + line("M-3 3.6Q-1 5 0 3Q1 5 3 3.6", INK, .7)
             + rod(oval(0, -11, 5.5, 1.6), GOLD, 1.1, .6))
    grave = shadow(13) + solid(symmetric("M0 -27Q11 -27 11 -16L11 0"), STONE,
                               at(-.5, -15, paw(dim(STONE, .6)), size=1.3))
    return (patch("#58785c") + at(37, 50, grave, small(box(-14, -3, 28, 6), STONE))
            + at(65, 22 - 2 * frame, ghost)
            + at(76, 57, dog_bowl()) + at(16, 50, candles(frame, GHOSTFIRE)) + at(54, 57, tuft()))


def hall_of_the_pack(frame):
    body = solid(symmetric("M0 -24L8 -24Q11 -14 10 -10Q17 -7 14 0L0 0"), GOLD,
                 pair(line("M7 -13V0M1.5 -10V0", dim(GOLD, .6), .9)))
    crown = small(symmetric("M0 -7L2.5 -3L6 -6L5 1L0 1"), RED)
    return (chequer("#74323c") + at(50, 56, drum(20, 4, MARBLE))
            + glow(50, 30, 32, CANDLELIGHT, .5) + at(50, 54, body, rod("M-7 -19Q0 -13 7 -19", RED, 2.2))
            + at(50, 23, hound_head(GOLD, RED), at(0, -10, crown), size=.95)
            + "".join(at(x, 55, banner(PURPLE, paw(GOLD), frame)) for x in (16, 84))
            + twinkles(frame, WHITE, (34, 16), (65, 38)))


def snarling_mask(frame):
    """A totem's storey, 20 high."""
    face = (pair(inked("M2 -12L9 -16Q9 -10 2 -12Z", "#fff0a0" if frame else GOLD, .8))
            + inked("M-8 -8Q0 -6 8 -8Q7 -2 0 -2Q-7 -2 -8 -8Z", "#4a1420", .6)
            + flat("M-7 -8L-5 -3L-3 -7L-1.5 -4.5L0 -7L1.5 -4.5L3 -7L5 -3L7 -8Z", WHITE))
    return solid(symmetric("M0 -20L11 -19Q13 -10 10 0L0 1"), RED, face)


def stolid_mask(frame):
    """A totem's storey, 20 high."""
    face = (pair(inked(box(3, -13.5, 5.5, 2.6), WHITE if frame else SKY, .8))
            + line("M-11 -15.5H11", INK, 1.8)
            + inked("M-1.5 -14H1.5L3 -7H-3Z", lit(BLUE, .3), .6) + line("M-6 -3Q0 -5.5 6 -3", INK, 1.3))
    return solid(box(-11.5, -20, 23, 21, 3), BLUE, face)


def talons():
    claws = (at(x, y, small("M-1.6 0Q-3 -7 3 -12Q1 -6 2 0Z", BONE), turn=turn)
             for x, y, turn in ((16, -12, -22), (19, -12, 4), (22, -10, 30)))
    return pair(rod("M8 0Q18 1 19 -8", RED, 3.6), *claws, small(oval(19, -9.5, 4.6, 3.6), RED))


def shield(colour):
    """Centred on the origin."""
    face = symmetric("M0 -10Q4 -7 9 -8Q10 5 0 11")
    return solid(face, colour, line(face, STEEL, 3), edge=1.3) + small(oval(0, -.5, 2.4), GOLD)


def claw_totem(frame):
    post = solid(box(-8, -18, 16, 19), TIMBER, line("M-2 -14L-5 -4M1.5 -14L-1.5 -3M5 -13L2 -4", BONE, 1.2))
    return (patch("#8a5a48") + at(50, 56, drum(14, 3, STONE))
            + at(50, 54, at(0, -11, talons()), post, glow(0, -19, 26, "#ff8a2e", .1 + .9 * frame),
                 horns(8, -35, .8), at(0, -17, snarling_mask(frame))) + at(17, 54, bone_litter())
            + at(83, 52, rock()))


def great_claw_totem(frame):
    wing = solid("M8 -30Q18 -46 35 -44Q30 -39 31 -33Q25 -35 23 -28Q18 -31 10 -22Z", "#8f2230",
                 line("M10 -29L31 -34M10 -29L23 -29", INK, .7), edge=1.3)
    return (chequer("#6e3a3a") + at(50, 57, drum(18, 3, GOLD))
            + at(50, 55, pair(wing), at(0, -5, talons()), snarling_mask(1 - frame), horns(8, -38, .95, GOLD),
                 at(0, -21, snarling_mask(frame), size=1.08), rod("M-11 -20H11", GOLD, 2))
            + at(13, 58, brazier(frame, metal=GOLD)) + at(87, 58, brazier(1 - frame, metal=GOLD)))


def hide_totem(frame):
    hide = solid(symmetric("M0 -28L12 -28L22 -32Q18 -20 23 -7L12 -10L0 -8"), "#b98650", edge=1.2)
    return (patch("#68727c") + at(50, 56, drum(14, 3, STONE))
            + at(50, 54, pair(rod("M23 2V-35", TIMBER, 2)), hide, solid(box(-8, -22, 16, 23), TIMBER),
                 glow(0, -24, 26, SKY, .1 + .9 * frame), at(0, -23, stolid_mask(frame)), at(0, -10, shield(BLUE)))
            + at(14, 56, rock()) + at(85, 58, tuft()))


def great_hide_totem(frame):
    helm = small(symmetric("M0 -52L2 -48Q12 -48 13 -40L0 -40"), GOLD)
    return (chequer("#3e5278") + line(oval(50, 36, 29, 30), SKY, 1.2, .4 + .4 * frame)
            + glow(50, 32, 34, SKY, .4) + at(50, 57, drum(18, 3, GOLD))
            + at(50, 55, stolid_mask(1 - frame), horns(11, -25, 1.25),
                 at(0, -21, stolid_mask(frame), size=1.06),
                 helm, rod("M-11 -20H11", GOLD, 2))
            + "".join(at(x, 58, shadow(7), rod("M0 0V-34", TIMBER, 1.6), inked("M0 -41L2.4 -34H-2.4Z", STEEL),
                         at(0, -17, shield(BLUE), size=1.1)) for x in (16, 84)))


def bubbles(frame, colour, *spots):
    """Bubbles that swell and burst by turns."""
    return "".join(line(oval(x, y, 3.4, 1.3), lit(colour, .45), .8) if (i + frame) % 2 else
                   inked(oval(x, y - 1, 2.2), lit(colour, .15), .5) + flat(oval(x - .7, y - 1.8, .7), WHITE)
                   for i, (x, y) in enumerate(spots))


def blood_pool(frame):
    drop = solid(symmetric("M0 -10Q2 -5 5 -1C8 6 3 8 0 8"), "#e0243c", edge=1.3)
    return (paving("#705a62")
            + at(50, 47, basin(32, 6, STONE, BLOOD, bubbles(frame, RED, (-15, 1), (3, 3), (16, -1))))
            + flat("M33 49q2 0 4 1v6q-2 3 -3 0ZM62 50h4v3q-2 3 -4 0Z", BLOOD) + glow(50, 22, 20, RED, .5)
            + at(50, 19 + 3 * frame, drop) + at(20, 35, skull(RED)) + at(80, 35, skull(RED)))


def blood_fountain(frame):
    wing = solid("M9 -28Q18 -46 39 -42Q33 -37 34 -30Q27 -33 24 -25Q18 -28 10 -21Z", ONYX,
                 line("M11 -28L34 -31M11 -28L24 -26", INK, .7), edge=1.3)
    cup = solid(symmetric("M0 -29L14 -29Q14 -16 3 -14L2.5 -6L8 -1L0 1"), GOLD,
                flat("M0 -23L3 -20L0 -17L-3 -20Z", BLOOD))
    spill = pair(rod("M0 -31Q2 -45 8 -36M11 -29Q18 -28 18 -2", "#e0243c", 2.4, .8),
                 flat(oval(17.4, -19 + 9 * frame, .7, 2.2), "#ffb0b0"))
    return (chequer("#5e2c3e")
            + at(50, 52, basin(33, 4, SLATE, BLOOD, bubbles(frame, RED, (-19, 1), (19, 1), (3, 5))))
            + at(50, 48, pair(wing), cup, inked(oval(0, -29, 13, 3.2), BLOOD), spill))


def mending_idol(frame):
    jade = "#b0584e"
    face = (pair(line("M2 -34Q4.5 -32 7 -35", INK, 1.1), flat("M2.5 -29L4 -26.5L5 -30Z", WHITE))
            + line("M-6 -30.4Q0 -27 6 -30.4", INK, 1))
    cross = symmetric("M0 -5.5L2 -5.5L2 -2L5.5 -2L5.5 2L2 2L2 5.5L0 5.5")
    idol = (pair(small("M10 -22Q17 -36 28 -34Q24 -29 25 -23Q19 -25 16 -17Z", dim(jade, .35)))
            + solid(symmetric("M0 -27Q13 -27 16 -12Q16 -1 0 0"), jade, depth=3)
            + pair(small("M2 -2Q12 -10 20 -5Q22 2 3 2Z", jade)) + horns(7, -38, .7, GOLD)
            + solid(symmetric("M0 -42Q9 -42 10 -34Q13 -24 0 -24"), jade, face)
            + glow(0, -13, 15 + 4 * frame, VENOM, .85) + at(0, -14, inked(cross, "#d4ffa8", .8))
            + pair(rod("M13 -19Q15 -9 6 -8", jade, 3.4)))
    motes = (at(x, y - 4 * frame, inked(cross, VENOM, 1.2), size=.55) for x, y in ((17, 30), (84, 34)))
    return (chequer("#44584c") + at(50, 56, drum(23, 4, GOLD)) + at(50, 52, idol) + "".join(motes)
            + at(14, 57, candles(frame, WITCHFIRE)) + at(85, 57, candles(1 - frame, WITCHFIRE)))


ROOMS = {16: hex_altar, 27: great_hex_altar, 28: black_fang_altar, 41: hounds_rest,
         43: claw_totem, 44: hide_totem,
         45: blood_pool, 50: mending_idol, 56: great_claw_totem, 57: great_hide_totem, 61: blood_fountain,
         70: hall_of_the_pack}
