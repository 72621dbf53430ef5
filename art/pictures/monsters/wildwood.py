"""Beasts of the wildwood: wolf and toadstool, cobra and turtle, and the chimera of all four."""
from inking import (GOLD, INK, IVORY, MAW, TONGUE, blaze, both, cord, eye, eyes, fangs, flat, form, gleam,
                    line, lit, mouth, oval, patch, place, portrait, shaded, shift, tufts, turn, whole)

WOLF = "#7389b0"
MUZZLE = "#dfe4ea"
CAP = "#d8382f"
STALK = "#ecd7ac"
MOSS = "#6fa044"
COBRA = "#e9ae2e"
HOOD = "#8a3fa0"
TURTLE = "#46a890"
SHELL = "#2f6f66"
SPORE = "#b4ee5a"


def moonhowler():
    """A wolf marked with the crescent moon."""
    return [
        form(tufts("52 24 80 26 78 34 92 42 85 48 97 62 88 65 96 82 85 81 88 96"
                   " 70 92 58 98 48 92 32 96 36 84 27 82 40 62") + "Z",
             shaded(WOLF, .2), patch(tufts("30 66 60 66 66 80 58 80 60 92 52 88 46 99 20 99"), MUZZLE)),
        form("M40 30Q38 14 45 4Q56 12 57 26Z", shaded(WOLF, .2), depth=2),
        mouth("M12 52L52 50L52 70L18 72Q24 62 12 52Z", tongue="M16 70Q30 60 48 66L48 76Z"),
        fangs("M17 72L17 63L23 70ZM26 70L29 65L32 70ZM34 69L37 64L40 68Z"),
        fangs("M12 54L16 65L21 56ZM24 56L27 62L30 56ZM32 56L36 63L39 55Z"),
        form("M60 21C47 19 39 25 35 34Q22 38 8 40Q3 46 9 55Q24 59 42 55Q50 57 46 65"
             "Q32 71 15 70Q14 77 23 79Q42 82 55 75"
             "L66 77L65 70L77 69L73 61L83 57L76 49Q78 28 60 21Z", WOLF,
             patch("M2 48Q26 50 42 47Q58 52 62 62L80 64L70 86L8 86Z", MUZZLE), gleam(24, 41, 8, 1.6, -12)),
        form("M60 29Q62 10 77 3Q84 20 75 38", WOLF, patch("M66 29Q68 17 75 11Q78 22 73 32Z", "#d98f9c"),
             depth=2),
        form("M4 41Q10 36 16 40Q16 47 8 49Q3 47 4 41Z", "#3a2c44", gleam(8, 41, 2.4, 1), depth=1, width=1.8),
        eye("M42 43L59 37Q59 47 50 47Q45 47 42 43Z", 50, 42.5),
        line("M39 42L61 35", width=3.2), line("M27 41Q31 43 30 47M33 39Q37 42 36 46", shaded(WOLF, .6), 1.3),
        blaze("M51 23Q43 25 45 31Q48 37 55 32Q47 32 51 23Z", "#ffe98a", .9),
    ]


def grumblecap():
    """A sulky old toadstool with a beard of moss."""
    return [
        form("M32 44Q30 62 23 80Q20 96 36 96L64 96Q80 96 77 80Q70 62 68 44Z", STALK,
             patch("M20 40L80 40L80 56Q50 60 20 58Z", shaded(STALK), .6), depth=5),
        form(whole(tufts("50 68 66 68 71 82 63 81 62 93 55 89 50 98")), MOSS, depth=3, width=2),
        mouth("M41 79Q50 68 59 79Q50 76 41 79Z"),
        eyes("M33 58L46 61Q45 67 39 67Q33 65 33 58Z", 41, 62.5, "#fff6d6", (2.2, 2.6)),
        flat(both("M29 53L48 58L47 62L30 58Z"), MOSS),
        form(oval(50, 67, 6, 4.8), "#e8a888", depth=2, width=1.7),
        turn(-7, 50, 40,
             form("M8 42Q50 30 92 42Q84 53 50 51Q16 53 8 42Z", "#c9a078",
                  line(both("M20 44L17 50M31 43L29 52M43 43L42 52"), shaded("#c9a078"), 1.2), depth=1),
             form("M5 40C8 20 28 6 50 6C72 6 92 20 95 40Q94 46 84 44Q50 37 16 44Q6 46 5 40Z", CAP,
                  patch(oval(27, 27, 8, 6.5) + oval(54, 16, 8, 5) + oval(76, 31, 7.5, 6) + oval(50, 32, 4.5,
                                                                                                3.4)
                        + oval(8, 37, 4) + oval(74, 14, 4, 3), IVORY), gleam(34, 14, 7, 1.8), depth=5)),
        cord("M87 95L86 84", STALK, 4),
        form("M77 84Q78 73 87 73Q96 75 96 85Z", CAP, patch(oval(84, 78, 2.2), IVORY), depth=2, width=2),
    ]


def wolf_face(fur, glare):
    """A wolf snarling straight at the viewer."""
    return "".join([
        form(whole("M50 24Q68 24 72 40L82 51L74 53L79 63L68 64Q63 84 50 86"), fur,
             patch(whole("M50 42Q55 52 66 54L82 60L60 90L50 90"), MUZZLE)),
        eyes("M30 41L45 48Q41 54 35 51Q30 48 30 41Z", 38, 47.5, glare),
        line(both("M28 39L46 47"), width=3.2), line("M45 51Q50 48 55 51", shaded(fur, .6), 1.3),
        mouth("M35 62Q43 67 50 64Q57 67 65 62Q62 82 50 82Q38 82 35 62Z",
              "M42 62L45 70L48 64L50 69L52 64L55 70L58 62Z" + both("M42 82L44 74L47 83Z"),
              oval(50, 80, 5, 7)),
        fangs(both("M36 63L39.5 75L43 65Z")),
        form(whole("M50 54Q59 54 57 58Q54 63 50 63"), "#3a2c44", gleam(47, 56, 2.4, 1, 0), depth=1,
             width=1.6),
    ])


def toadstool(x, y, scale, angle):
    """A small toadstool sprouting from a beast."""
    return place(x, y, scale, form("M44 50L42 70L58 70L56 50Z", STALK),
                 form("M28 52Q30 30 50 30Q70 30 72 52Q50 57 28 52Z", CAP,
                      patch(oval(42, 41, 5) + oval(60, 45, 4), IVORY)),
                 angle=angle)


def sporehound():
    """The wolf under the toadstool's cap, maned with its moss."""
    return [
        form(whole(tufts("50 30 82 34 81 42 94 50 87 56 97 70 87 72 92 88 78 86 76 97 62 92 50 99")), MOSS,
             line(both("M18 62Q20 70 25 72M26 80Q30 86 35 86"), shaded(MOSS))),
        toadstool(14, 70, .5, -30), toadstool(85, 79, .42, 28),
        shift(0, 5, wolf_face("#6f8f9c", SPORE)),
        form("M12 36C16 18 32 9 50 9C68 9 84 18 88 36Q86 43 76 40Q50 33 24 40Q14 43 12 36Z", CAP,
             patch(oval(22, 33, 6, 4.5) + oval(78, 33, 6, 4.5) + oval(62, 13, 5, 3), IVORY),
             gleam(41, 14, 6, 1.6, -12)),
        form(both("M25 26Q18 14 20 2Q34 7 38 21Q33 27 25 26Z"), "#6f8f9c",
             patch(both("M27 22Q23 15 24 9Q31 13 33 20Z"), "#d98f9c"), depth=2),
        flat("M52 18Q42 20 44 28Q48 35 57 29Q47 28 52 18Z", "#fff0a0", 1.1),
        blaze(oval(7, 24, 2.6) + oval(93, 22, 3) + oval(89, 10, 1.8) + oval(9, 91, 2.6), SPORE, 1.1),
    ]


def cobra_head():
    """A cobra's spread hood and striking head."""
    return "".join([
        form(whole("M50 12C72 10 87 24 85 42C83 58 66 66 61 78L50 78"), COBRA,
             patch(whole("M50 20C68 16 80 27 79 42C77 55 62 62 57 78L50 78"), HOOD),
             flat(both(oval(29, 43, 5, 7)), "#fff0a0", 1.2), patch(both(oval(29, 43, 2, 3.6)), INK),
             gleam(27, 21, 6, 1.8, -35)),
        form("M41 44Q39 62 42 79L58 79Q61 62 59 44", "#f8e4a4",
             line("M40 60Q50 63 60 60M40 67Q50 70 60 67M40 74Q50 77 60 74", shaded(COBRA), 1.3), depth=3,
             width=1.8),
        form(whole("M50 14Q67 15 68 29Q67 37 62 42Q59 55 50 55"), COBRA,
             patch("M50 16L54 22L50 28L46 22Z", HOOD), depth=3),
        eyes("M34 25L46 31Q43 36 38 34Q34 32 34 25Z", 40, 31, "#ff5440", (1.3, 3.2)),
        line(both("M33 23L47 30"), width=2.6), patch(both(oval(47.5, 36.5, .9)), INK),
        mouth("M39 39Q50 43 61 39Q58 52 50 52Q42 52 39 39Z"), fangs(both("M41 40L43.5 50L46 41Z")),
        cord("M50 48L50 57L47 61M50 57L53 61", TONGUE, 1.5, 1),
    ])


def lesser_cobra():
    """A cobra's head in fewer and bolder strokes, for beasts that have several."""
    return "".join([
        form(whole("M50 12C72 10 87 24 85 42C83 58 66 68 60 80L50 80"), HOOD,
             patch(both(oval(24, 42, 3.5, 7)), "#fff0a0")),
        patch("M41 50L59 50L58 84L42 84Z", COBRA),
        form(whole("M50 9Q72 10 73 29Q72 40 66 46Q62 64 50 64"), COBRA, gleam(41, 16, 6, 2.4)),
        eyes("M31 23L46 32Q43 39 36 36Q30 33 31 23Z", 39, 32, "#fff6d6", (2.2, 4)),
        patch("M36 43Q50 48 64 43Q60 59 50 59Q40 59 36 43Z", MAW),
        patch(both("M38 44L43 56L47 45Z"), "#fffaea"),
    ])


def hexhood():
    """A coiled cobra."""
    bands = line("M22 78L26 98M38 80L40 99M58 80L57 99M74 78L71 98", HOOD, 4)
    return [
        form("M76 90Q96 88 93 64Q88 76 74 78Z", COBRA, line("M84 72L95 78", HOOD, 3.5), depth=2),
        form("M14 88Q14 77 50 77Q86 77 86 88Q86 97 50 97Q14 97 14 88Z", COBRA, bands),
        place(49, 43, 1.04, cobra_head(), angle=-6),
        form("M24 78Q24 70 37 70Q50 77 65 70Q77 70 77 78Q75 87 50 87Q26 87 24 78Z", COBRA,
             line("M34 70L33 86M50 74L50 88M66 70L67 86", HOOD, 4), depth=3),
    ]


def old_snapper():
    """A snapping turtle with a spiked shell."""
    return [
        form("M27 26L26 10L41 19ZM47 17L56 3L64 19ZM70 22L86 13L84 32ZM87 38L98 37L93 52Z", IVORY, depth=2,
             width=2),
        form("M14 72C10 36 32 15 56 16C82 17 96 44 94 74Z", SHELL,
             line("M42 18L48 32L68 34L76 22M68 34L76 52L93 50M76 52L70 72M48 32L40 44", shaded(SHELL, .7), 2),
             patch("M53 21L67 24L65 30L51 28ZM74 35L80 29L87 45L79 47Z", lit(SHELL, .35)),
             gleam(34, 27, 7, 2.2, -40)),
        form("M66 76L64 93Q76 98 90 94L88 74ZM14 76L11 93Q22 98 34 94L36 76Z", TURTLE, depth=3),
        fangs("M66 96L69 89L73 97ZM76 97L79 89L83 97ZM12 96L15 89L19 97ZM22 97L25 89L29 97Z"),
        form("M8 68Q50 62 96 68Q99 76 93 79Q50 86 10 79Q4 75 8 68Z", "#d9b868",
             line("M68 66L69 82M82 66L83 80", shaded("#d9b868")), depth=2.5),
        form("M30 66Q32 86 48 86Q64 84 63 58Z", TURTLE, line("M38 79Q50 83 60 73", shaded(TURTLE), 1.3)),
        mouth("M12 58L50 56L48 72L16 74Q20 66 12 58Z", tongue=oval(32, 73, 12, 5)),
        form("M11 67L19 71Q36 73 47 62L56 62Q52 81 30 81Q14 80 11 67Z", "#d9c488", depth=2),
        form("M38 33C54 32 64 44 61 58Q58 66 50 65Q46 58 34 59L28 62L24 59L17 60L11 69"
             "Q1 56 9 46Q20 34 38 33Z", TURTLE,
             flat("M0 46Q18 42 24 52Q40 54 52 62L40 70L0 72Z", "#e6d296", 1.3), gleam(28, 38, 6, 1.8, -15),
             patch(oval(54, 52, 2) + oval(52, 41, 1.6) + oval(57, 46, 1.3), shaded(TURTLE)), depth=3),
        eye("M31 47L46 43Q47 53 38 53Q33 52 31 47Z", 38, 48, "#ffb02e", (2.3, 2.8)),
        line("M28 46L48 41", width=3.4), patch(oval(12, 50, 1.3), INK),
    ]


def bastion_hydra():
    """Three cobras garrisoned in the turtle's shell."""
    return [
        cord(both("M36 76Q20 68 21 50"), COBRA, 10, 2.2),
        place(21, 43, .54, lesser_cobra(), angle=-18), place(79, 43, .54, lesser_cobra(), angle=18),
        cord("M50 76L50 48", COBRA, 13, 2.2), line("M46 58L54 58M46 63L54 63", shaded(COBRA), 1.4),
        place(50, 31, .72, cobra_head()),
        form(both("M12 84L2 70L20 74Z"), IVORY, depth=2, width=2),
        form(whole("M50 66Q84 64 92 92L50 94"), SHELL,
             line(both("M36 66L40 80L32 92M40 80L50 80M22 72L24 84L12 88"), shaded(SHELL, .7), 2),
             gleam(29, 72, 5, 1.6)),
        form(both("M25 83L24 68L35 80Q31 85 25 83Z") + "M44 77L50 62L56 77Q50 81 44 77Z", IVORY, depth=2,
             width=1.8),
        form(whole("M50 89Q76 89 94 86Q99 92 94 95Q76 98 50 98"), "#d9b868",
             line(both("M20 87L19 97M39 88L39 99"), shaded("#d9b868")), depth=2),
    ]


def wildwood_chimera():
    """The hound in the hydra's shell, with cobras at its shoulders."""
    return [
        cord(both("M24 76Q10 62 17 40"), COBRA, 8, 2.2),
        place(18, 28, .48, lesser_cobra(), angle=-14), place(82, 28, .48, lesser_cobra(), angle=14),
        form(whole(tufts("50 30 76 40 75 48 86 58 78 64 80 84 68 86 66 97 58 94 50 99")), MOSS),
        form(both("M8 78L2 60L18 70Z"), IVORY, depth=2, width=2),
        form(both("M3 93Q2 68 24 68Q38 76 36 96Z"), SHELL,
             line(both("M8 76L18 82L28 72M18 82L18 94"), shaded(SHELL, .7)),
             line(both("M2 92L36 95"), GOLD, 6),
             gleam(14, 74, 4, 1.4), depth=3),
        form(both("M31 44Q24 32 28 18Q42 24 44 36Z"), WOLF,
             patch(both("M33 38Q29 32 31 25Q37 29 39 36Z"), "#d98f9c"), depth=2),
        toadstool(50, 20, .84, 0),
        place(50, 55, 1.02, wolf_face(WOLF, SPORE)),
        form("M31 34L36 27L42 31L50 24L58 31L64 27L69 34L68 38Q50 33 32 38Z", GOLD, depth=1.5, width=1.8),
        blaze("M51 37Q45 38 46 43Q49 47 54 44Q48 43 51 37Z", "#ffe98a", 0),
    ]


def pictures():
    cast = {7: moonhowler, 8: grumblecap, 9: sporehound, 10: hexhood, 11: old_snapper, 12: bastion_hydra,
            20: wildwood_chimera}
    for kind, draw in cast.items():
        yield f"monster_{kind}.png", portrait(draw())
