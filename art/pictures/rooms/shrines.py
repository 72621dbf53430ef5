"""The five elemental shrines, their temples, and the dungeon's core."""
from brushes import (BONE, CANDLELIGHT, EMBER, GOLD, INK, LEAF, ONYX, PURPLE, RED, SKY, SLATE, VIOLET, WHITE,
                     around, at, box, dim, flat, glow, inked, line, lit, oval, pair, polygon, rod, small,
                     solid, symmetric)
from floors import chequer, roundel
from props import DUSKFIRE, candles, crystals, drum, flame, horns, pillar, rock, sparkle, tuft, twinkles

MINT = "#b5f2dc"


def shrine(stone, light, *figure):
    """A figure on a round plinth; it stands on its origin and may be 42 high."""
    return roundel(stone, light) + at(50, 51, drum(15, 4, lit(stone, .15))) + at(50, 47, *figure)


def temple(stone, finial, *figure):
    """A figure on a stepped dais between two pillars, each crowned by the finial."""
    pillars = (at(x, 54, pillar(lit(stone, .25)), at(0, -28, finial)) for x in (15, 85))
    return (chequer(stone) + at(50, 54, drum(25, 3, lit(stone, .2))) + at(50, 51, drum(18, 3, GOLD))
            + "".join(pillars) + at(50, 49, *figure))


def ember_shrine(frame):
    bowl = solid(symmetric("M0 -13L13 -15Q12 -6 4 -5L7 0Q3 2 0 2"), "#a8584a",
                 line("M-13 -12Q0 -7 13 -12", GOLD, 1.3))
    return shrine("#94675c", EMBER, at(0, -12, flame(frame, 1.35)), bowl,
                  twinkles(frame, CANDLELIGHT, (-17, -26), (17, -32)), at(-29, 2, candles(frame)),
                  at(29, 2, candles(1 - frame)))


def inferno_temple(frame):
    grin = (pair(flat("M3 -9L11 -13Q10 -6 3 -9Z", "#ffe680"))
            + flat("M-8 -5L-4 -4L-2 -6L0 -4L2 -6L4 -4L8 -5Q0 3 -8 -5Z", EMBER))
    return temple("#873c38", flame(1 - frame, .7), at(-10, -14, flame(1 - frame, .95)),
                  at(10, -14, flame(1 - frame, .95)), at(0, -14, flame(frame, 1.5)), horns(14, -14, 1.15),
                  solid(symmetric("M0 -15L16 -18Q17 -4 7 1L0 2"), ONYX, grin))


def boulder_shrine(frame):
    moss = flat("M-18 -20L-10 -38H6L10 -31Q5 -32 3 -28Q0 -32 -3 -27Q-7 -29 -9 -23Q-12 -25 -13 -19Z", LEAF)
    rune = symmetric("M0 -24L5 -22Q5 -13 0 -9") + "M0 -20V-14"
    stone = solid("M-12 0L-17 -11L-14 -25L-6 -33L7 -34L15 -26L17 -10L12 0Q0 4 -12 0Z", "#a39684", moss,
                  line("M16 -16L10 -11L11 -5M-17 -11L-10 -8L-9 -2M15 -26L9 -24", INK, .8), depth=3.5)
    return shrine("#7d7d62", GOLD, stone, glow(0, -17, 12, GOLD, .4 + .4 * frame), line(rune, INK, 2.8),
                  line(rune, lit(GOLD, .5 * frame), 1.3), at(-29, 2, rock()), at(29, 0, rock(), size=1.15),
                  at(-22, 6, tuft()), at(23, 6, tuft()))


def mountain_temple(frame):
    granite = "#a99a86"
    face = (flat("M-14 -27H14V-19H-14Z", INK, .55) + pair(flat("M4 -24H11L10 -21H5Z", lit(GOLD, .6 * frame)))
            + line("M-8 -6Q0 -9 8 -6M14 -14L10 -11L11 -7", INK, 1.3))
    return temple("#62694c", crystals("#ffc247"),
                  solid("M-17 -28L-13 -40L-7 -35L0 -46L7 -36L12 -41L17 -28Z", dim(granite, .15),
                        flat("M-5 -39L0 -47L5 -39L2 -37L0 -40L-2 -37Z", WHITE)),
                  pair(small(box(13, -25, 6, 13, 2), granite)),
                  solid(symmetric("M0 -31L14 -31L16 -6L11 1L0 2"), granite, face, depth=3),
                  small(box(-16, -32, 32, 6), granite), small(symmetric("M0 -26L2 -26L5 -12L0 -11"), granite),
                  pair(glow(7.5, -22.5, 8, GOLD, .35 + .35 * frame)))


def whirlwind(frame):
    funnel = "M-15 -31C-16 -21 -5 -18 -6 -11Q-6 -5 1 0Q0 -6 5 -11C9 -17 17 -22 15 -31Z"
    bands = line("M-15 -26Q0 -18 15 -27M-10 -19Q0 -13 10 -20M-7 -12Q0 -8 6 -14", "#3f9c94", 1.1)
    gusts = line("M-12 -14Q-22 -17 -19 -22M10 -8Q19 -10 16 -16", WHITE, 1.2)
    return at(0, 0, glow(0, -18, 24, MINT, .4), solid(funnel, MINT, bands, edge=1.4),
              small(oval(0, -31, 15, 4.5), "#e6fff6",
                    line("M-9 -31C-6 -35 10 -34 8 -30Q0 -27 -2 -31", "#3f9c94", 1.2)),
              gusts, at(20, -27, inked("M-3 0Q0 -4 4 -1Q1 3 -3 0Z", LEAF, .7)), flip=bool(frame))


def gale_shrine(frame):
    return shrine("#688c8c", MINT, whirlwind(frame))


def tempest_temple(frame):
    cloud = ("M-19 -29C-28 -29 -27 -39 -19 -38C-19 -45 -9 -46 -6 -42C-3 -48 8 -47 9 -42C14 -46 21 -43 20 -38"
             "C28 -38 27 -29 19 -29Q14 -25 8 -29Q0 -24 -7 -29Q-13 -25 -19 -29Z")
    bolt = glow(20, -20, 13, GOLD, .6) + inked("M17 -30H23L20 -22H25L16 -8L18 -18H14Z", "#ffec70")
    return temple("#3c6c78", at(0, 0, whirlwind(1 - frame), size=.42), whirlwind(frame),
                  at(0, 0, bolt, flip=bool(frame)), at(0, 2, solid(cloud, "#7c8cb0", depth=3)))


def dark_orb(radius, frame):
    """Centred on the origin; its eye looks from side to side."""
    eye = symmetric("M0 -4Q4 -4 7 0Q4 4 0 4")
    return (glow(0, 0, radius * 2.3, VIOLET, .7 + .2 * frame) + solid(oval(0, 0, radius), "#3d2460", depth=3)
            + at(0, 0, flat(eye, "#e9b8ff"), flat(oval(3 * frame - 1.5, 0, 1.4, 3.7)), size=radius / 10))


def shadow_shrine(frame):
    claws = pair(small("M2 -7C14 -8 18 -19 12 -29C13 -20 9 -15 1 -14Z", BONE))
    return shrine("#5e5078", VIOLET, at(0, -27 - frame, dark_orb(11, frame)), claws,
                  solid(symmetric("M0 -14L5 -12Q2 -5 8 0Q4 2 0 2"), SLATE),
                  at(-29, 2, candles(frame, DUSKFIRE)),
                  at(29, 2, candles(1 - frame, DUSKFIRE)))


def eclipse_temple(frame):
    tips, roots = around(24, 21, 21, 15 * frame), around(24, 14, 14, 15 * frame)
    corona = polygon([(tips if i % 2 else roots)[i] for i in range(24)])
    return temple("#43325f", flame(frame, .65, DUSKFIRE), solid(symmetric("M0 -12L4 -12L9 0Q4 2 0 2"), ONYX),
                  at(0, -25, small(corona, VIOLET), dark_orb(13, frame), line(oval(0, 0, 14), "#fbeaff", 1)))


def star_shrine(frame):
    planet = at(0, -24 - 1.5 * frame, glow(0, 0, 24, SKY, .55), rod("M-19 0A19 5 0 0 1 19 0", GOLD, 2),
                solid(oval(0, 0, 11), "#6a7ff0",
                      line("M-11 -5Q0 -2 11 -5M-11 5Q0 9 11 5", "#b8c8ff", 1.8, .6), depth=3),
                rod("M-19 0A19 5 0 0 0 19 0", GOLD, 2), turn=-16)
    return shrine("#566090", SKY, small(symmetric("M0 -6L7 -8Q6 -3 3 -3L6 1L0 2"), GOLD), planet,
                  twinkles(frame, "#fff3b0", (-22, -34), (22, -12), (20, -38), (-24, -8)))


def cosmos_temple(frame):
    arms = (at(0, 0, flat("M0 0C5 -5 13 -1 11 9C17 -4 5 -11 -1 -3Z", hue), turn=120 * i + 60 * frame)
            for i, hue in enumerate(("#ff9ee0", SKY, VIOLET)))
    worlds = (at(x, y, small(oval(0, 0, 3), hue))
              for (x, y), hue in zip(around(4, 19, 19, 30 + 25 * frame), (RED, LEAF, SKY, PURPLE)))
    star = small(polygon([around(10, r, r, -90)[i] for i, r in enumerate((7, 3.2) * 5)]), GOLD)
    return temple("#333c78", at(0, -7, glow(0, 0, 13, GOLD, .4 + .3 * frame), star),
                  small(symmetric("M0 -8L3 -8L9 0L0 2"), GOLD),
                  at(0, -24, glow(0, 0, 30, SKY, .5), flat(oval(0, 0, 18), "#1a1445"),
                     *arms, sparkle(0, 0, 1.4),
                     rod(oval(0, 0, 18), GOLD, 2.2), *worlds))


def dungeon_core(frame):
    rose = "#ff3d7a"
    gem = symmetric("M0 -21L12 -9L10 6L0 19")
    facets = (flat("M0 -21L-12 -9L-5 -6Z", "#ffd0e0")
              + flat("M0 -21L5 -6L0 19L-5 -6Z", lit(rose, .3 + .2 * frame))
              + flat("M5 -6L12 -9L10 6L0 19Z", dim(rose, .4)) + line("M-12 -9L-5 -6H5L12 -9", "#ffd0e0", .7))
    veins = pair(line("M20 4L28 2L33 6L40 3M16 9L23 13L31 12M22 -4L29 -9L36 -8", rose, 1.3, .6 + .4 * frame))
    claws = pair(solid("M8 1C24 0 28 -16 18 -30C20 -17 16 -10 6 -8Z", BONE),
                 small("M3 4C12 3 15 -5 11 -14C10 -7 7 -4 2 -3Z", dim(BONE, .1)))
    return (roundel("#584468", rose) + at(50, 44, veins) + at(50, 53, drum(19, 4, SLATE))
            + glow(50, 28, 38 + 5 * frame, rose, .7, .85) + at(50, 25 + frame, solid(gem, rose, facets))
            + at(50, 50, claws) + at(13, 58, crystals(rose), size=.8) + at(87, 58, crystals(rose), size=.8)
            + twinkles(frame, WHITE, (43, 15), (71, 13), (27, 16), (57, 29)))


ROOMS = {10: ember_shrine, 11: boulder_shrine, 12: gale_shrine, 13: shadow_shrine, 14: star_shrine,
         21: inferno_temple, 22: mountain_temple, 23: tempest_temple, 24: eclipse_temple, 25: cosmos_temple,
         63: dungeon_core}
