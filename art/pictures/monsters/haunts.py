"""Haunted things: scarecrow and armour, ghost and coffer, and the monarch of midnight."""
from inking import (GOLD, IVORY, MAW, STEEL, TONGUE, blaze, both, cord, eyes, fangs, fire, flat, form, gleam,
                    line, lit, mouth, oval, patch, place, portrait, shaded, shift, tufts, turn, whole)

PUMPKIN = "#f07f1e"
STRAW = "#eccb5e"
PLUME = "#4a78d8"
GHOST = "#c4ecec"
WISP = "#3fe0b4"
WOOD = "#96552c"
ROYAL = "#6a3796"
RUBY = "#d8323c"
VOID = "#221a32"


def pumpkin(hollow, spark=""):
    """A carved pumpkin: the colour within it, and of the sparks that it sees with."""
    return "".join([
        form(whole("M50 29Q57 24 65 28C88 28 88 70 67 74Q59 79 50 76"), PUMPKIN,
             line(both("M35 28Q20 50 33 74M46 29Q39 52 45 76"), shaded(PUMPKIN, .3), 1.4),
             gleam(26, 39, 5, 1.8, -60)),
        flat(both("M28 39L46 49Q39 57 31 53Z") + "M50 51L47 57L53 57Z", hollow, 1.9),
        flat(whole("M50 64L55 61L59 65L64 59L74 56Q71 66 64 71L60 68L55 73L50 70"), hollow, 1.9),
        blaze(both(oval(37, 49.5, 2.6)), spark, 0) if spark else "",
    ])


def wicked_wick():
    """A pumpkin-headed scarecrow."""
    return [
        form(both(tufts("20 78 5 74 11 81 2 85 11 87 6 95 22 90") + "Z"), STRAW, depth=1.5, width=1.8),
        form("M16 78Q50 72 84 78L83 91L72 90L72 97L62 94L52 98L40 94L29 97L28 90L17 91Z", "#6b7a3c",
             flat("M62 83L72 82L72 90L63 91Z", RUBY, 1.1), line("M48 84L49 97", width=1.3)),
        form(tufts("34 72 28 85 39 82 41 91 49 83 56 90 59 82 70 84 66 72") + "Z", STRAW, depth=2, width=1.8),
        turn(7, 50, 55, shift(0, 3, pumpkin("#fff08a")),
             form("M31 30Q36 10 48 6Q62 2 76 13Q66 11 62 15L69 30Z", "#6a4a6e",
                  line("M30 26Q50 22 70 26", RUBY, 5), flat("M45 11L53 10L54 18L45 18Z", STRAW, 1.1),
                  depth=3),
             form("M7 39Q24 26 50 27Q74 26 91 35L82 37L83 41Q50 33 22 41Z", "#6a4a6e", depth=2)),
    ]


def pauldrons(colour, trim):
    """A pair of shoulder plates."""
    return (form(both("M4 95Q2 84 10 82L28 86L26 97Z"), colour, depth=2)
            + form(both("M3 86Q4 67 24 68Q34 73 32 89Q16 84 3 86Z"), colour,
                   line(both("M3 85Q16 82 32 88"), trim, 5),
                   gleam(14, 74, 5, 1.7, -35, .8), depth=3))


def hollow_squire():
    """A suit of armour with nobody in it."""
    return [
        form(whole("M50 72L72 72L74 96Q62 99 50 99"), STEEL, line("M50 82L50 99", shaded(STEEL)),
             patch("M58 88L66 85L68 92L62 95Z", "#b8683a", .8)),
        pauldrons(STEEL, PLUME),
        form(oval(50, 74, 17, 7), STEEL, flat(oval(50, 73.5, 12.5, 4), VOID, 1), depth=1.5),
        blaze("M46 75Q42 68 49 61Q49 67 54 68Q57 73 53 75Z", "#37c8e8", 0),
        turn(-10, 50, 40,
             form("M48 16Q50 1 68 4Q88 9 87 40L82 34L79 43Q76 22 60 18Z", PLUME,
                  line("M56 10Q76 8 81 29", lit(PLUME, .5), 1.3), depth=3),
             form(whole("M50 12Q72 13 72 36L73 56Q62 62 50 62"), STEEL, gleam(38, 20, 7, 2.4, -35, .9),
                  line("M50 12L50 28M62 16L59 21L63 24", shaded(STEEL, .6), 1.4), depth=5),
             form(whole("M50 29L75 27L74 47Q62 56 50 60"), lit(STEEL, .15),
                  line("M50 44L50 60" + both("M36 46L36 50M42 47L42 53"), width=1.8), depth=3, width=2),
             flat(whole("M50 35L70 32L69 40L50 43"), VOID), blaze(both(oval(40, 37.5, 3, 2.4)), "#37c8e8", 0),
             flat(both(oval(26, 33, 3)), GOLD)),
    ]


def harvest_knight():
    """The scarecrow in the squire's armour."""
    steel = "#8794ac"
    return [
        cord("M90 96L88 10", WOOD, 3.4),
        form("M92 5Q50 -4 14 16Q52 7 90 18Z", "#d5dfe8", line("M28 11Q56 3 86 11", "#ffffff", 1.2), depth=2,
             width=2),
        form(whole("M50 70L72 70L74 96Q62 99 50 99"), steel, patch("M41 78L59 78L59 99L41 99Z", PLUME),
             line("M50 86L50 99", STRAW, 3)),
        pauldrons(steel, PUMPKIN),
        form(tufts("34 72 30 85 40 82 42 90 50 83 57 90 60 82 70 85 66 72") + "Z", STRAW, depth=2, width=1.8),
        fire(tufts("40 28 24 28 8 30 18 22 10 14 26 16 30 8 42 16 56 22", -.18) + "Z",
             "M48 26Q34 14 22 22Q34 22 40 30Z"),
        place(50, 56, .95, pumpkin(MAW, "#ffc21e")),
        form(whole("M50 18Q78 19 81 48L80 70L72 63L73 45Q62 42 54 47L50 57"), steel,
             gleam(36, 26, 7, 2.2, -30, .9),
             line("M50 18L50 50", shaded(steel), 1.5), depth=3),
        form(whole("M50 27Q66 29 80 38L77 44Q62 38 50 42"), lit(steel, .3),
             line(both("M33 36L34 38M39 33L40 37M45 32L45 36"), width=1.5), depth=1.5, width=1.8),
        flat(both(oval(22, 44, 3.2)), GOLD),
    ]


def chain(*links):
    """Iron links, each given as x, y and angle."""
    return "".join(turn(angle, x, y, cord(oval(x, y, 4.6, 2.8), "#8a90a4", 1.6, 1.2)) for x, y,
                   angle in links)


def weeping_shroud():
    """A tearful ghost with a ball and chain."""
    return [
        form("M48 6C68 5 76 22 76 42Q84 42 92 52Q92 62 78 61Q78 76 93 84Q84 93 73 87"
             "Q68 99 56 91Q46 99 38 89Q26 95 19 86"
             "Q26 76 24 62Q10 66 6 56Q12 45 23 43C22 22 30 7 48 6Z", GHOST, gleam(36, 16, 8, 2.8, -35, .95),
             line("M38 88Q41 80 39 74M56 90Q58 82 56 76M73 86Q69 78 69 70", shaded(GHOST, .3), 1.5), depth=5),
        flat("M44 28Q47 42 38 43Q30 42 32 35Q38 33 44 28ZM54 28Q51 42 60 43Q68 42 66 35Q60 33 54 28Z", VOID),
        patch(oval(39, 37, 2.2) + oval(58, 37, 2.2), "#ffffff"),
        line("M31 29Q38 28 42 22M67 29Q60 28 56 22", width=2),
        mouth("M41 60Q41 47 49 47Q57 47 58 60Q49 56 41 60Z", colour=VOID),
        flat("M34 44Q28 55 33 57Q39 56 34 44ZM65 44Q61 51 65 53Q70 51 65 44Z", "#58b4f4", 1.2),
        chain((25, 67, 20), (33, 70, 18), (41, 72, 8), (49, 73, 0), (57, 72, -8), (65, 70, -15),
              (73, 67, -22), (19, 72, -60),
              (15, 79, -65)),
        form(oval(12, 89, 8), "#565a70", gleam(9, 86, 2.6, 1.4), depth=2.5),
    ]


def coffer_chomper():
    """A treasure chest that bites."""
    grain = shaded(WOOD, .5)
    return [
        flat("M16 36L84 28L84 68L16 68Z", MAW, 2.4),
        flat(oval(26, 63, 6, 4) + oval(72, 62, 6, 4) + oval(64, 64, 6, 4), GOLD, 1.2),
        form("M11 66L89 66L85 95L15 95Z", WOOD, line("M12 79L88 79M14 88L86 88", grain, 1.3),
             flat(both("M18 64L27 64L28 97L20 97Z"), GOLD, 1.5)),
        fangs(both("M13 66L17 53L24 66ZM26 66L31 57L36 66ZM38 66L43 58L48 66Z")),
        form("M9 64L91 64L91 71L9 71Z", GOLD, depth=2, width=2),
        form("M42 52Q56 46 62 60Q66 72 63 82Q62 95 51 94Q41 92 44 80Q47 66 42 52Z", TONGUE,
             line("M52 56Q57 70 53 84", shaded(TONGUE), 1.5), gleam(48, 83, 4, 1.3, -80), depth=3, width=2),
        turn(-7, 50, 40,
             fangs(both("M12 39L18 55L25 39ZM26 39L31 50L37 39ZM38 39L44 51L50 39Z")),
             form("M10 38Q9 10 30 9L70 9Q91 10 90 38Z", WOOD, line("M12 18L88 18", grain, 1.3),
                  flat(both("M17 40Q16 16 24 6L32 6Q25 18 26 40Z"), GOLD, 1.5), gleam(40, 13, 7, 1.4, 0)),
             eyes("M30 19L46 25Q45 33 37 32Q30 30 30 19Z", 39, 27, "#c8f060"),
             line(both("M29 17L47 24"), width=3),
             form("M8 35L92 35L92 42L8 42Z", GOLD, depth=2, width=2),
             form("M44 32L56 32L56 43L50 47L44 43Z", GOLD, depth=1.5, width=1.7),
             line("M50 37L50 41", width=2.4)),
    ]


def misers_shade():
    """The ghost, much cheered by the coffer's gold."""
    ghost = "#9fe4cc"
    return [
        form("M12 76L8 48Q50 36 92 48L88 76Z", WOOD, flat("M16 76L13 52Q50 42 87 52L84 76Z", MAW, 1.2),
             depth=2),
        fangs(both("M12 52L18 62L22 49Z")),
        form("M50 20C68 20 74 34 73 48Q84 48 90 60Q84 68 70 63Q66 72 60 80L40 80"
             "Q34 72 30 63Q16 68 10 60Q16 48 27 48C26 34 32 20 50 20Z",
             ghost, gleam(33, 36, 4, 1.6, -65, .9)),
        flat("M32 37L46 42Q44 49 38 48Q32 46 32 37Z", VOID), patch(oval(40, 44, 2), GOLD),
        flat(oval(61, 42, 7), VOID), cord(oval(61, 42, 7), GOLD, 1.6, 1), patch(oval(60, 42, 2.4), GOLD),
        line("M68 45Q73 54 68 61", "#b8821c", 1.2),
        mouth("M35 54Q50 59 65 53Q61 67 50 67Q39 66 35 54Z",
              "M35 52L40 61L44 56L48 62L52 57L56 62L60 55L63 58L66 50Z", colour=VOID),
        turn(-9, 50, 26, form("M35 26L32 4Q50 0 68 4L65 26Z", "#4c3c64", line("M33 21L67 21", RUBY, 5),
                              gleam(39, 10, 5, 1.4, 85, .4)),
             form("M23 24Q50 28 77 24Q76 32 50 32Q24 32 23 24Z", "#4c3c64", depth=1.5, width=2)),
        form("M14 80Q16 70 26 72Q32 66 40 73Q50 70 58 73Q68 66 74 72Q84 70 86 80Z", GOLD, depth=1.5,
             width=1.7),
        fangs(both("M11 80L14 68L21 80ZM25 80L30 72L35 80ZM39 80L44 73L49 80Z")),
        form("M9 80L91 80L88 97L12 97Z", WOOD, line("M10 90L90 90", shaded(WOOD, .5), 1.3),
             flat(both("M18 78L27 78L28 99L20 99Z") + "M6 78L94 78L94 85L6 85Z", GOLD, 1.5), depth=3),
        form("M44 82L56 82L56 91L50 95L44 91Z", GOLD, depth=1.5, width=1.6), line("M50 86L50 90", width=2.2),
        flat(oval(88, 36, 5) + oval(12, 34, 4), GOLD), line("M88 34L88 38M12 33L12 35", shaded(GOLD), 1.4),
    ]


def midnight_monarch():
    """The knight crowned in ghost-fire, with the coffer for a breastplate."""
    plate = "#4c4670"
    return [
        fire(whole(tufts("50 20 72 16 84 3 84 18 97 14 91 32 99 38 90 50 96 60 76 76 50 76", -.16)),
             whole(tufts("50 26 74 24 80 16 80 28 89 26 84 38 90 42 70 66 50 70", -.16)), "#1faa9c",
             "#b4ffe0"),
        form(both("M34 72Q16 62 11 40Q22 44 30 52Z"), ROYAL, line(both("M11 41Q16 62 34 72"), GOLD, 4),
             depth=2),
        form(both("M8 76L3 58L18 69Z"), IVORY, depth=1.5, width=2),
        form(whole("M50 66L74 68L75 97L50 99"), WOOD, flat(both("M27 66L34 66L34 100L27 100Z"), GOLD, 1.2)),
        mouth("M32 79L68 79L66 94L34 94Z", "M32 77L37 87L41 79L45.5 87L50 79L54.5 87L59 79L63 87L68 77Z"
              "M36 96L41 88L45 94L50 88L55 94L59 88L64 96Z", colour="#17806e"),
        form("M29 74L71 74L71 80L29 80ZM30 94L70 94L70 98L30 98Z", GOLD, depth=1, width=1.6),
        pauldrons(plate, GOLD),
        place(50, 48, .92, pumpkin("#12303a", WISP)),
        form(whole("M50 2L57 17L67 7L69 21L79 14L75 35Q62 30 50 31"), GOLD,
             line("M24 29Q50 22 76 29", shaded(GOLD), 1.3),
             gleam(33, 19, 4, 1.3, -85, .9), depth=3),
        flat("M50 16L54 22L50 28L46 22Z", RUBY, 1.3), flat(both(oval(36, 26, 2.3)), WISP, 1.2),
    ]


def pictures():
    cast = {22: wicked_wick, 23: hollow_squire, 24: harvest_knight, 25: weeping_shroud, 26: coffer_chomper,
            27: misers_shade, 28: midnight_monarch}
    for kind, draw in cast.items():
        yield f"monster_{kind}.png", portrait(draw())
