"""The game's name, cut in gold under the crest, in English and in Chinese."""

import math

from interface.brush import at, glow, paired, polygon, raised, shape, twinkle
from kit import BONE, INK, svg
from title.crest import candle_flame, shield, skull, wing

# Each letter as (left edge, outline), standing on y = 0. The I is a candle, drawn apart.
LATIN = (
    (0, "M0-88Q44-78 90-88L87-58Q78-69 58-68L57-14Q57-4 66 0L44 20L22 0Q31-4 31-14L30-68Q12-69 3-54Z"),
    (72, "M-2 0Q6-5 9-14L24-58Q25-64 23-70H50L64-14Q67-5 74 0H40Q45-4 44-10L42-17H26L24-10Q23-4 28 0Z"
         "M29-29H39L34-50Z"),
    (149, "M0 0Q7-4 7-12V-58Q7-66 0-70H38Q62-70 62-50Q62-39 50-34Q57-6 78 13Q50 12 40-8"
          "L31-28H27V-12Q27-4 33 0Z"
          "M27-58V-40Q42-39 42-49Q42-59 27-58Z"),
    (217, "M0 0Q7-4 7-12V-58Q7-66 0-70H25L48-35V-58Q48-66 42-70H71Q64-66 64-58V9L50-1L23-41V-12Q23-4 29 0Z"),
    (294, "M-2-70H30Q25-66 27-58L34-32L44-64H55L66-32L72-58Q74-66 68-70H98Q91-66 88-58L68 9L48-34L30 9L8-58"
          "Q5-66-2-70Z"),
    (431, "M60-73L58-44Q52-57 40-57Q22-57 22-35Q22-13 40-13Q52-13 61-24Q58 2 35 2Q0 2 0-35"
          "Q0-72 36-72Q44-72 50-68Z"),
    (495, "M0 0Q8-4 8-13V-72Q8-80 0-86H38Q31-80 31-72V-50L50-72Q55-79 50-86H86Q76-81 69-73L49-50Q64-8 90 19"
          "Q62 13 50-8L35-35L31-31V-13Q31-4 38 0Z"),
)
CANDLE_X = 409

# Each character as strokes in a square of 100. A stroke is its points, then its width at the start and at
# the end: two points make a straight stroke and three a curved one.
CHINESE = (
    (  # 塔
        ((0, 37), (33, 35), 11, 11), ((17, 4), (17, 76), 14, 11), ((0, 82), (18, 76), (36, 66), 15, 4),
        ((35, 15), (99, 14), 10, 11), ((52, 0), (53, 28), 13, 9), ((80, 0), (79, 28), 13, 9),
        ((68, 27), (54, 48), (30, 60), 13, 2), ((64, 30), (80, 48), (103, 56), 7, 13),
        ((53, 56), (80, 56), 8, 8), ((48, 66), (49, 100), 12, 11), ((44, 70), (90, 70), 9, 9),
        ((86, 66), (85, 100), 13, 11), ((48, 92), (86, 92), 9, 9)),
    (  # 恩
        ((16, 1), (17, 61), 13, 12), ((12, 6), (88, 6), 10, 10), ((85, 1), (84, 61), 14, 12),
        ((16, 55), (84, 55), 9, 9), ((28, 24), (73, 24), 8, 8), ((51, 13), (51, 38), (30, 47), 10, 3),
        ((50, 28), (59, 39), (72, 45), 5, 9), ((15, 68), (12, 82), (3, 95), 7, 15),
        ((32, 67), (29, 94), (44, 94), 13, 12), ((43, 94), (75, 98), (74, 79), 12, 4),
        ((47, 64), (55, 70), (58, 81), 6, 13), ((80, 66), (91, 76), (96, 91), 6, 15)),
    (  # 威
        ((10, 22), (99, 21), 11, 11), ((15, 17), (18, 76), (0, 100), 14, 3),
        ((60, 0), (61, 68), (88, 96), 14, 12), ((85, 94), (99, 100), (101, 73), 12, 2),
        ((91, 36), (82, 78), (52, 101), 14, 3), ((76, 0), (85, 4), (92, 12), 5, 12),
        ((26, 38), (54, 38), 8, 8), ((23, 57), (58, 57), 8, 8), ((39, 45), (28, 73), 9, 8),
        ((26, 70), (42, 76), (54, 87), 7, 9), ((51, 57), (46, 86), (20, 98), 9, 3)),
    (  # 克
        ((3, 17), (97, 16), 11, 12), ((50, 0), (50, 38), 15, 12), ((22, 33), (23, 67), 13, 12),
        ((18, 38), (82, 38), 10, 10), ((78, 33), (77, 67), 14, 12), ((22, 61), (78, 61), 10, 10),
        ((38, 62), (37, 90), (0, 99), 15, 3), ((62, 62), (58, 94), (73, 94), 14, 13),
        ((72, 94), (99, 98), (98, 73), 13, 3)),
)

GILDING = """
<linearGradient id="gold" gradientUnits="userSpaceOnUse" x2="0" y1="-90" y2="12">
<stop stop-color="#fff8c8"/><stop offset=".45" stop-color="#fcd050"/><stop offset="1" stop-color="#ec7c20"/>
</linearGradient>
<filter id="bevel">
<feOffset in="SourceAlpha" dx="-2.5" dy="-2.5" result="up"/>
<feOffset in="SourceAlpha" dx="1.5" dy="1.5" result="down"/>
<feFlood flood-color="#a04414" flood-opacity=".7"/><feComposite in2="up" operator="out" result="shadow"/>
<feFlood flood-color="#fffbe8"/><feComposite in2="down" operator="out" result="light"/>
<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="shadow"/><feMergeNode in="light"/></feMerge>
<feComposite in2="SourceAlpha" operator="in"/>
</filter>"""


def chisel(*stroke):
    """The outline of one stroke: straight ones are waisted, to flare like the English letters."""
    *points, first, last = stroke
    straight = len(points) == 2
    start, end = (complex(*point) for point in (points[0], points[-1]))
    bend = (start + end) / 2 if straight else complex(*points[1])
    left, right = [], []
    for step in range(13):
        t = step / 12
        middle = (1 - t) ** 2 * start + 2 * t * (1 - t) * bend + t * t * end
        heading = (1 - t) * (bend - start) + t * (end - bend)
        swell = 1.1 - .2 * math.sin(math.pi * t) if straight else 1 + .16 * math.sin(math.pi * t)
        side = heading / abs(heading) * 1j * (first + (last - first) * t) * swell / 2
        left.append(middle + side)
        right.append(middle - side)
    return polygon((point.real, point.imag - 88) for point in left + right[::-1])


def gilded(outlines):
    """Letters, given as (left edge, outline), in bevelled gold on a deep red body."""
    letters = "".join(f'<path transform="translate({x} 0)" d="{path}" fill-rule="evenodd"/>'
                      for x, path in outlines)

    def layer(drop, colour, width):
        return (f'<g transform="translate({drop * .35:.2f} {drop})" fill="{colour}" stroke="{colour}" '
                f'stroke-width="{width}" stroke-linejoin="round">{letters}</g>')

    return (layer(1, INK, 15) + layer(6, INK, 15) + "".join(layer(drop, "#7c1a26", 9) for drop in (6, 4, 2))
            + layer(0, "#c43830", 9) + layer(0, INK, 4)
            + f'<g fill="url(#gold)" filter="url(#bevel)">{letters}</g>')


def english():
    wax = shape("M-11-57Q-5-53 1-56Q7-59 11-56Q15-50 13-40Q11-37 10-40V-12Q11-5 17 0H-17Q-10-5-10-12V-32"
                "Q-15-30-14-38Q-15-50-11-57Z", BONE, "M-8-50V-40", edge=2.4, shade=4)
    holder = (CANDLE_X, "M-10-54H10V-12Q11-5 16 0H-16Q-10-5-10-12Z")
    word = gilded(LATIN + (holder,)) + at(CANDLE_X, 0, wax) + at(CANDLE_X, -59, candle_flame(), 1.1)
    return at(15, 190, word + twinkle(6, -84, 10) + twinkle(547, -84, 7), .97)


def chinese():
    strokes = [(n * 118, chisel(*stroke)) for n, character in enumerate(CHINESE) for stroke in character]
    return at(82, 194, gilded(strokes) + twinkle(12, -84, 9) + twinkle(448, -76, 7), .96)


def title(word):
    crest = at(300, 72, paired(wing()), .98) + at(300, 68, shield(), .74)
    crest += at(300, 68, raised(skull(), 3), .72)
    return svg(600, 220, glow(300, 112, 298, 108, "#b02c28", .6) + crest + word, GILDING)


def pictures():
    yield "title_1_en.png", title(english())
    yield "title_1_zh_tw.png", title(chinese())
