"""The world map: the dungeon's mountains in the west, the adventurers' realm in the east.

The story is read over its middle, so the country there is painted faintly.
"""

import math
import random

from interface.brush import (at, box, burst, clipped, faded, fill, glow, line, mottle, oval, paired, polygon)
from kit import svg

WIDTH, HEIGHT = 800, 510
SEPIA, VELLUM, SEA, RUST, ROYAL = "#54361f", "#f0e0b4", "#86b0ac", "#b04434", "#4c78b0"

MAINLAND = ((-10, 70), (60, 52), (130, 66), (200, 44), (270, 74), (330, 58), (372, 104), (420, 66), (500, 48),
            (580, 72), (650, 54), (730, 66), (766, 120), (748, 186), (700, 222), (650, 236), (618, 286),
            (640, 340),
            (590, 392), (520, 380), (478, 430), (400, 452), (330, 418), (262, 446), (200, 408), (150, 372),
            (90, 366), (40, 344), (-10, 356))
ISLES = ((566, 446, 22), (612, 428, 9), (752, 250, 11), (384, 56, 9), (222, 462, 8))
RIVERS = (((104, 268), (170, 286), (230, 270), (290, 320), (310, 372), (332, 420)),
          ((470, 150), (500, 200), (556, 222), (580, 262), (622, 284)))
ROAD = "M690 178C640 200 600 160 540 176S470 270 400 250S300 190 230 216S150 232 104 218"
# Each as (x, y, half width, half height, how many).
RANGES = ((92, 112, 56, 22, 11), (190, 130, 50, 26, 7), (450, 130, 66, 22, 9), (44, 200, 10, 40, 3),
          (400, 384, 44, 16, 5))
WOODS = ((88, 322, 56, 22, 44), (230, 354, 46, 30, 34), (310, 150, 44, 34, 30), (520, 316, 58, 34, 44),
         (610, 116, 38, 22, 20), (724, 90, 20, 8, 7))
HILLS = ((380, 300, 50, 26, 6), (560, 110, 20, 20, 2), (210, 250, 30, 8, 2), (410, 200, 40, 16, 3))


def inked(path, colour, width=1.3):
    return fill(path, colour) + line(path, SEPIA, width)


def ragged(points, dice, rounds=4, roughness=.2):
    """A line through the points that wanders like a coast."""
    for _ in range(rounds):
        finer = []
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            sway = (dice.random() * 2 - 1) * roughness
            finer += [(x1, y1), ((x1 + x2) / 2 + (y2 - y1) * sway, (y1 + y2) / 2 - (x2 - x1) * sway)]
        points = finer + [points[-1]]
    return points


def scatter(patches, dice):
    """Places spread evenly over each patch, as seeds lie in a sunflower."""
    for x, y, across, down, count in patches:
        for n in range(count):
            reach, angle = math.sqrt((n + .5) / count), n * 2.4 + dice.random() * .4
            yield x + across * reach * math.cos(angle), y + down * reach * math.sin(angle)


def mountain():
    return (fill("M-22 6Q-12-4-7-15L-3-18L0-26Q8-12 12-9Q16 0 23 6Q0 11-22 6Z", "#dcc498")
            + fill("M0-26Q8-12 12-9Q16 0 23 6L5 8L7 0L0-7L3-14Z", "#94705c")
            + fill("M0-26L-3-18L-7-15L-8-12L-3-14L0-11L3-14Z", "#fffaea")
            + line("M-22 6Q-12-4-7-15L-3-18L0-26Q8-12 12-9Q16 0 23 6", SEPIA, 1.4)
            + line("M0-26L3-14L0-7L7 0M-8-4L-11 2", SEPIA, .8))


def fir():
    return (line("M0 0V4", SEPIA, 1.3) + inked("M0-15L4-8H2.5L6 0H-6L-2.5-8H-4Z", "#7c9860", 1)
            + fill("M0-15L4-8H2.5L6 0H1Z", "#3c5c44", .5))


def oak():
    return (line("M0 0V4", SEPIA, 1.3) + inked("M-4 0C-9-1-8-7-4-7C-4-13 5-13 5-7C9-6 8 0 4 0Z", "#a8b468", 1)
            + fill("M5-7C9-6 8 0 4 0H-3Q4-2 5-7Z", "#5c7444", .6))


def hill():
    return fill("M-14 2Q0-16 14 2Z", "#d0c080") + line("M-14 2Q0-16 14 2M5-4L3 0M8-2L7 1", SEPIA, 1.1)


def dungeon_peak():
    """A horned mountain with a lit gate, above its tarn."""
    rock = ("M-50 22L-42 10L-39-2L-33 2L-30-10L-27-15L-34-32L-28-56L-23-39L-15-32L-9-39L-5-37L1-48L8-36L15-32"
            "L23-40L28-56L34-33L27-15L32-4L38-8L42 9L51 22L30 27L0 25L-28 27Z")
    shade = (fill("M1-48L4-30L-1-20L3-4L18 4L16 32H60V-60ZM-28-56L-27-32L-20-20L-15-32ZM-39-2"
                  "L-35 14L-26 24L-33 2Z",
                  "#402c48", .5)
             + line("M-24-4L-20 6L-23 16M-9-39L-8-28M38-8L34 8L38 18M-21-24L-3-14M21-24L3-14", "#38202c",
                    1.1))
    eye = inked("M4-13L18-21Q18-8 9-9Z", "#ffc040")
    gate = inked("M-13 26Q-15 0 0 0Q15 0 13 26Z", "#5c1820") + glow(0, 22, 12, 16, "#ff9028", 1)
    return (glow(0, -10, 70, 66, RUST, .5) + fill(rock, "#94788c") + clipped(rock, shade)
            + line(rock, "#38202c", 1.8)
            + gate + paired(eye + inked("M4 1L7 11L10 4Z", VELLUM, .9))
            + inked("M-38 46Q-30 34-4 38Q26 34 34 44Q34 56 10 58Q-6 66-22 58Q-40 56-38 46Z", "#6c9ca8")
            + line("M-24 46h14M-2 51h18M4 43h12", VELLUM, 1.1))


def bat():
    return paired(fill("M0-1L1.5-3L2-1Q6-6 11-1Q8-2 7 1Q4-1 3 2L0 3Z", "#402c48"))


def tower(x, top, half):
    roof = top - half * 2.6
    return (inked(box(x - half, top, 2 * half, 14 - top), "#fbf1d2")
            + fill(box(x + half / 3, top, half * .66, 14 - top), SEPIA, .22)
            + inked(f"M{x - half - 2} {top}Q{x - 2} {top - half} {x} {roof}"
                    f"Q{x + 2} {top - half} {x + half + 2} {top}Z", ROYAL)
            + line(f"M{x} {top + 5}v4", SEPIA, 2) + inked(f"M{x} {roof}v-8l9 2.5l-9 2.5", "#f4c543", .9))


def castle():
    wall = "M-26 16V-3h5v3h5v-3h5v3h5v-3h12v3h5v-3h5v3h5v-3h5V16Z"
    return (glow(0, -8, 58, 54, "#ffe070", .7) + inked("M-46 22Q0 2 46 22Q0 30-46 22Z", "#b8bc74", 1)
            + tower(-13, -20, 5) + tower(14, -17, 5) + tower(0, -30, 7) + inked(wall, "#f0e4c4")
            + tower(-28, -8, 6) + tower(28, -8, 6) + inked("M-5 16V8Q0 1 5 8V16Z", SEPIA))


def cottage():
    return (inked("M-6 4V-3H6V4Z", "#fbf1d2", 1) + inked("M-8-3L-4-9H4L8-3Z", RUST, 1)
            + line("M-1 4V1", SEPIA, 2))


def ship():
    return (line("M0 4V-30M14 2L25-4", SEPIA, 1.5)
            + inked("M-10-24H10Q16-14 11-4H-10Q-4-14-10-24Z", "#fffaea")
            + line("M3-21V-7M-3-14H9", ROYAL, 2.4) + inked("M0-31L-10-28L0-26Z", "#f4c543", .9)
            + inked("M-20-4H-12V1H18Q14 11 8 11H-12Q-19 7-20-4Z", "#a87444")
            + line("M-24 12q4-4 8 0t8 0t8 0t8 0t8 0", SEPIA, 1.1))


def serpent():
    scales = "#6c9c6c"
    return (inked("M-2 6C-2-16 24-16 24 6H16C16-6 6-6 6 6ZM31 6Q32-6 44-12Q38-2 38 6Z", scales)
            + inked("M-20-26L-14-32L-13-25L-6-26L-9-19L-3-16L-9-12Z", RUST, 1)
            + inked("M-20 6Q-14-12-20-15L-32-11L-27-17L-37-19Q-30-29-18-27Q-3-22-10 6Z", scales)
            + fill(oval(-24, -22, 1.5), SEPIA)
            + line("M-28 7q4-3 8 0t8 0t8 0t8 0t8 0t8 0t8 0t8 0t8 0", SEPIA, 1.1))


def compass_rose():
    point = inked("M0-38L6-6L0 0Z", RUST, 1) + inked("M0-38L-6-6L0 0Z", "#fffaea", 1)
    return (fill(oval(0, 0, 27), VELLUM, .7) + line(oval(0, 0, 27) + oval(0, 0, 23), SEPIA, 1)
            + at(0, 0, inked(burst(4, 27, 7), "#d8ac50", 1), 1, 45)
            + "".join(at(0, 0, point, 1, turn) for turn in range(0, 360, 90))
            + inked(oval(0, 0, 3), "#f4c543", 1))


def coasts(dice):
    rings = [MAINLAND] + [[(x + size * math.cos(n * math.pi / 3), y + size * .6 * math.sin(n * math.pi / 3))
                           for n in range(7)] for x, y, size in ISLES]
    return "".join(polygon(ragged(ring, dice, 4 if ring is MAINLAND else 2, .24)) for ring in rings)


def country(dice):
    """Sea and land with all that stands on them."""
    land = coasts(dice)
    waves = "".join(f"M{dice.random() * WIDTH:.0f} {dice.random() * HEIGHT:.0f}q3-3 6 0t6 0t6 0"
                    for _ in range(150))
    sea = (fill(box(0, 0, WIDTH, HEIGHT), SEA, .8) + line(waves, "#3c6468", .9, .5)
           + "".join(line(land, "#e4ecd0", width, .26) for width in (34, 20, 9)))
    tints = (glow(90, 170, 170, 170, "#a0708c", .5) + glow(690, 150, 150, 120, "#c0c860", .6)
             + "".join(glow(x, y, across * 1.7, down * 2, "#8ca858", .7) for x, y, across, down, _ in WOODS)
             + line(land, "#c09850", 9, .35))
    rivers = "".join(polygon(ragged(course, dice, 3))[:-1] for course in RIVERS)
    features = [(y, at(x, y, mountain(), .7 + dice.random() * .5)) for x, y in scatter(RANGES, dice)]
    features += [(y, at(x, y, fir() if x < 350 else oak(), .85 + dice.random() * .3)) for x,
                 y in scatter(WOODS, dice)]
    features += [(y, at(x, y, hill())) for x, y in scatter(HILLS, dice)]
    features += [(y, at(x, y, cottage())) for x,
                 y in ((668, 204), (688, 200), (724, 184), (556, 192), (570, 186),
                                                       (412, 268), (428, 272), (604, 352))]
    return (sea + fill(land, VELLUM) + clipped(land, tints) + line(rivers, "#5c8c98", 2.4)
            + line(land, SEPIA, 1.5)
            + f'<g stroke-dasharray="5 6">{line(ROAD, RUST, 2)}</g>'
            + "".join(art for _, art in sorted(features)))


def landmarks():
    return (at(98, 206, dungeon_peak()) + at(142, 162, bat(), .9, 12) + at(58, 150, bat(), .7, -14)
            + at(702, 152, castle()) + at(706, 294, ship()) + at(106, 432, serpent())
            + at(706, 404, compass_rose()))


def world_map():
    dice = random.Random(11)
    corners = ((14, 12), (270, 9), (530, 13), (786, 12), (790, 250), (786, 498), (530, 501), (270, 497),
               (14, 498),
               (10, 250), (14, 12))
    sheet = polygon(ragged(ragged(corners, dice, 3, .018), dice, 2, .14))
    blur = ('<filter id="soft" x="-.3" y="-.3" width="1.6" height="1.6" color-interpolation-filters="sRGB">'
            '<feGaussianBlur stdDeviation="12"/></filter>')
    veil = f'<g filter="url(#soft)">{fill(box(156, -40, 494, HEIGHT + 80), "#f4e6be", .6)}</g>'
    burn = line(sheet, "#b06820", 60, .5) + line(sheet, "#5c2408", 28, .9) + line(sheet, "#0c0400", 14)
    scorch = f'<g filter="url(#soft)">{burn}</g>'
    frame = faded(line(box(30, 28, WIDTH - 60, HEIGHT - 56), SEPIA, 2)
                  + line(box(35, 33, WIDTH - 70, HEIGHT - 66), SEPIA, .8), .45)
    painting = (fill(sheet, VELLUM) + country(dice) + veil + landmarks() + frame
                + mottle(WIDTH, HEIGHT, "#96642c", .42)
                + line("M267 0V510M533 0V510M0 255H800", SEPIA, 1.5, .07) + scorch
                + line(sheet, "#140804", 5, .7))
    return svg(WIDTH, HEIGHT, fill(box(0, 0, WIDTH, HEIGHT), "#000") + clipped(sheet, painting), blur)


def pictures():
    yield "worldmap.jpg", world_map()
