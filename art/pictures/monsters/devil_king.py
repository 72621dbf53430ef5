"""The old demon king, who gives the player advice."""
from inking import GOLD, INK, both, eye, flat, form, gleam, line, mouth, oval, portrait, shaded, tufts, whole

SKIN = "#d8453a"
ROBE = "#6a3796"
BEARD = "#f1ece6"
HORN = "#dcc08c"


def devil_king():
    return [
        form(both("M32 76Q10 70 5 48Q20 50 30 58Z"), ROBE, line(both("M5 49Q10 70 32 76"), GOLD, 4), depth=2),
        form(whole("M50 64Q90 66 95 96Q72 99 50 99"), ROBE, line(both("M26 72Q24 86 32 100"), INK, 9),
             line(both("M26 72Q24 86 32 100"), GOLD, 6), gleam(14, 83, 5, 1.7, -60, .4)),
        form(both("M27 46L14 42Q16 56 28 58Z"), SKIN, depth=2),
        form(whole("M50 20Q73 20 74 44Q81 58 73 70Q64 80 50 80"), SKIN, gleam(31, 56, 3.4, 2, opacity=.4)),
        form(both("M35 24C26 8 3 12 3 31C3 44 16 48 21 38Q13 39 12 31C13 22 24 24 28 35Z"), HORN,
             line(both("M26 16L23 28M15 14L17 25M5 23L13 29M4 36L13 34"), shaded(HORN), 1.3), depth=2.5),
        form(whole(tufts("50 64 74 60 73 76 67 76 64 88 58 87 50 98", .12)), BEARD,
             line("M50 82L50 91M42 79L44 85M58 79L56 85", shaded(BEARD, .3), 1.2), depth=3, width=2),
        mouth("M38 66Q50 68 64 63Q60 77 50 77Q42 76 38 66Z",
              "M38 62L64 60L61 68L59 73L56 69L46 70L43 74L41 69Z", oval(51, 78, 6, 3.5)),
        form(both("M50 59Q40 56 34 62Q28 65 23 59Q24 71 36 69Q46 68 50 63Z"), BEARD, depth=1.5, width=1.7),
        eye("M32 45Q38 39 46 47Q38 53 32 45Z", 40, 46), eye("M54 47Q59 38 68 43Q65 53 54 47Z", 62, 45),
        flat("M47 44Q40 36 27 36Q32 44 47 44ZM53 42Q58 32 73 33Q68 39 53 42Z", BEARD, 1.5),
        form("M47 47Q46 53 43 56Q44 61 50 62Q56 61 57 56Q54 53 53 47", SKIN, gleam(48, 55, 2.4, 1.2, -60),
             depth=2, width=1.6),
        form(whole("M50 2L56 15L67 6L66 29Q58 26 50 26"), GOLD, line("M32 23Q50 18 68 23", shaded(GOLD), 1.2),
             gleam(38, 16, 3.4, 1.2, 80, .9), depth=3, width=2.2),
        flat("M50 14L53.5 19L50 24L46.5 19Z", "#3fd0b4", 1.2),
    ]


def pictures():
    yield "devilking.png", portrait(devil_king())
