"""The warren's rabble: goblin and skeleton, rat and bat, and the chief that they breed."""
from inking import (GOLD, INK, IVORY, MAW, STEEL, blaze, both, cord, eye, eyes, fangs, flat, form, gleam,
                    line, lit, mouth, oval, patch, place, portrait, shaded, tufts, turn, whole)

GOBLIN = "#82b842"
HOB = "#5f9c3f"
COPPER = "#d9793a"
RAT = "#9a7156"
BAT = "#7d56b3"
PINK = "#eb9a98"
SCARF = "#c5352f"
WOOD = "#8a5630"


def bell():
    """The bell stolen from the belfry."""
    return (flat(oval(50, 64, 4), shaded(GOLD))
            + form(whole("M50 35Q60 35 61 48Q61 55 66 60Q59 63 50 63"), GOLD,
                   line("M37 55Q50 59 63 55", shaded(GOLD)), gleam(44, 44, 5, 1.8, -70, .9)))


def snaggle_goblin():
    """A grinning goblin with one proud tooth and a dagger."""
    return [
        form("M22 96Q21 78 38 74L62 74Q77 78 77 96Q50 100 22 96Z", WOOD),
        form("M30 72Q28 82 38 86L47 97L57 86Q70 82 69 71Z", SCARF, line("M37 80Q47 87 60 81", shaded(SCARF))),
        turn(-7, 50, 55,
             form(both("M30 41Q15 38 5 24Q2 46 13 53Q19 60 30 59Z"), GOBLIN,
                  patch(both("M26 46Q16 43 9 35Q12 51 26 54Z"), "#cf7a68"), depth=2),
             form(tufts("41 24 36 12 46 16 51 5 55 15 65 11 59 25") + "Z", "#5a3048", depth=2),
             form(whole("M50 20C66 20 75 30 75 45C81 52 79 62 71 69Q60 80 50 80"), GOBLIN,
                  gleam(38, 28, 8, 3.2)),
             eye(oval(38, 44, 8, 8.5), 40, 45, pupil=(2.8, 4)),
             eye("M55 47L70 40Q72 50 63 51Q57 51 55 47Z", 63, 46),
             line("M29 34Q36 29 45 35M54 45L72 37", width=3),
             mouth("M29 59Q50 68 73 55Q67 74 50 74Q35 73 29 59Z",
                   "M31 57L38 67L42 63L47 69L51 64L56 68L60 61L65 65L70 54Z", oval(48, 76, 9, 5)),
             fangs("M56 73Q60 66 61 56Q68 63 65 70Z"),
             form("M48 47Q46 53 41 56Q42 61 48 62Q57 62 57 56Q53 53 52 47", lit(GOBLIN, .15), depth=2,
                  width=1.7)),
        form("M80 82Q76 68 91 56Q93 72 87 83Z", STEEL, line("M84 80L88 66", "#ffffff", 1.2), depth=2,
             width=2),
        cord("M76 82L91 85", GOLD, 2, 1.7),
        form("M76 88Q82 83 89 88Q91 96 82 97Q74 96 76 88Z", GOBLIN, line("M76 91L82 92", width=1.2), depth=2),
    ]


def rattlepot():
    """A skeleton armed from the kitchen."""
    return [
        form("M29 97Q24 80 40 77L62 77Q75 80 71 97Z", "#3d2a40"),
        cord("M50 74L50 95M33 82Q50 88 68 82M35 91Q50 96 66 91", IVORY, 3, 1.5),
        turn(8, 50, 50,
             form("M35 64L36 76Q50 85 64 76L65 64Z", IVORY, patch("M39 64L40 74Q50 78 60 74L61 64Z", MAW),
                  line("M44 76L44 79M50 77L50 80M56 76L56 79", width=1.1), depth=2),
             form(whole("M50 24Q76 24 75 48Q76 60 65 63L63 70Q56 72 50 72"), IVORY,
                  line("M43 66L43 72M50 67L50 72", width=1.3), patch("M55 67L60 66L60 73L55 73Z", INK)),
             patch(oval(38, 50, 8, 8.5) + oval(62, 50, 7, 7) + "M50 55L46 63Q50 61 54 63Z", INK),
             blaze(oval(39, 51, 3) + oval(61, 51, 2.4), "#37c8e8", 0),
             cord("M74 27L92 19", "#5c3a2c", 4.5),
             form("M25 37L27 17Q28 9 50 9Q72 9 73 17L75 37Z", COPPER, gleam(35, 21, 7, 2.4, -80, .8),
                  line("M58 14L55 20L60 23", shaded(COPPER), 1.5), patch(oval(67, 27, 1.5), INK), depth=6),
             form("M20 35Q50 29 80 35Q83 40 79 42Q50 36 21 42Q17 40 20 35Z", COPPER, depth=2)),
        form(oval(21, 80, 17), STEEL, line(oval(21, 80, 13.5), shaded(STEEL), 1.3),
             gleam(13, 72, 5, 1.8, -45, .9)),
        flat(oval(21, 80, 6.5), shaded(STEEL), 1.2), form(oval(20, 79, 4), COPPER, depth=1.5, width=1.6),
    ]


def hob_jaw():
    """A hobgoblin's tusked underbite."""
    return (mouth("M33 67Q50 60 67 67Q64 75 50 74Q36 75 33 67Z",
                  "M40 77L43 69L47 74L50 68L53 74L57 69L60 77Z")
            + fangs(both("M34 73Q27 66 30 56Q34 64 41 67L40 74Z")) + line("M44 79Q50 81 56 79", shaded(HOB)))


def bonehob_bruiser():
    """The goblin grown huge, wearing the skeleton's skull and copper."""
    return [
        form("M5 96Q3 70 30 66L70 66Q96 70 95 96Q50 100 5 96Z", HOB, gleam(15, 78, 6, 2.4, -50)),
        form("M26 72Q25 88 40 91L50 98L60 91Q75 88 74 72Z", SCARF),
        form(both("M28 43Q14 42 4 32Q4 50 14 55Q20 60 28 59Z"), HOB,
             patch(both("M24 48Q16 47 10 42Q13 52 24 55Z"), "#bf6a5c"), depth=2),
        form(whole("M50 24Q73 24 75 50Q82 62 75 75Q66 85 50 85"), HOB),
        hob_jaw(),
        form(whole("M50 26L73 30Q79 47 71 55L62 57L60 63L55 60L53 64L50 62"), IVORY,
             line("M66 34L63 39", width=1.2), depth=3, width=2),
        patch(both("M29 39L46 45Q45 54 36 53Q28 51 29 39Z") + "M50 50L46 58L54 58Z", INK),
        eyes("M32 43L44 47Q41 52 36 51Q32 49 32 43Z", 38, 47.5),
        form("M44 15L50 2L56 15Z" + both("M28 24Q19 19 18 7Q26 14 36 16Z"), IVORY, depth=2, width=2),
        form("M25 33Q25 12 50 12Q75 12 75 33Z", COPPER, gleam(37, 19, 7, 2.4, opacity=.8), depth=5),
        form("M22 30Q50 25 78 30L78 37Q62 34 50 39Q38 34 22 37Z", COPPER,
             patch(both(oval(30, 32.5, 1.3)) + oval(50, 33, 1.6), INK), depth=2),
        form("M76 96L81 72Q73 67 78 61Q83 57 87 63Q93 58 97 65Q98 72 90 74L85 97Z", IVORY, depth=2.5),
        form("M73 84Q82 79 91 85Q93 96 82 97Q71 96 73 84Z", HOB, line("M73 88L82 89M73 93L81 93", width=1.2),
             depth=2),
    ]


def gutter_gnawer():
    """A one-eyed rat guarding its cheese."""
    return [
        cord("M72 91Q96 92 92 74Q88 64 94 57", PINK, 3),
        form("M28 96Q24 70 50 62Q82 62 82 96Q55 100 28 96Z", RAT, patch(oval(48, 94, 13, 18), "#e2c8a4")),
        form(oval(29, 25, 14, 16), RAT, patch(oval(29, 26, 9, 11), PINK), depth=2),
        form("M60 34Q53 12 72 8Q82 7 87 15L80 21L90 23Q91 42 70 44Z", RAT, patch(oval(73, 27, 10, 12), PINK),
             depth=2),
        form("M50 23L53 17L57 24Q74 29 76 46L82 54L75 56L78 64L69 64Q60 76 40 74"
             "Q20 70 10 58Q16 48 27 42Q33 25 50 23Z",
             RAT, patch("M6 56Q30 48 46 62L60 80L10 80Z", "#e2c8a4"), gleam(43, 31, 7, 2.6)),
        mouth("M20 66Q42 68 58 57Q54 74 36 75Q26 74 20 66Z", tongue=oval(44, 75, 8, 4)),
        form("M22 65L23 82L30 83L31 80L32 83L38 81L38 66Z", "#f6d66a", line("M30 66L31 80", width=1.2),
             depth=2, width=1.7),
        form(oval(12, 56, 6.5, 5.5), "#e0707c", gleam(10, 54, 2, 1.2), depth=2, width=2),
        line("M29 41L62 26", width=2.2), flat(oval(32, 43, 5, 5.5), "#33222e"),
        eye("M46 46Q52 37 62 39Q64 51 54 51Q48 51 46 46Z", 53, 45, "#ff6a4a", (2.3, 3.2)),
        line("M44 44L63 36", width=3),
        line("M31 57L47 54M32 60L46 60M13 64L4 70M16 66L10 76", width=1.1),
        form("M44 92L47 80L69 86L68 96Z", "#f8c83c", patch(oval(53, 87, 2.3) + oval(62, 92, 2), "#c48420"),
             depth=2, width=2),
        flat(oval(43, 89, 4.5, 4) + oval(70, 90, 4.5, 4), PINK, 1.8),
    ]


def flitterfang():
    """A round little bat, all ears and fangs."""
    wings = both("M34 54Q26 38 13 31Q2 46 3 70Q10 62 15 73Q22 66 27 78Q32 71 38 74Z")
    return [
        turn(-6, 50, 55,
             form(wings, "#b4549a", line(both("M13 32Q11 52 15 72M13 32Q23 54 27 77"), shaded(BAT, .5)),
                  depth=2),
             fangs(both("M11 33L13 25L17 33Z")),
             cord(both("M43 80L42 89M42 88L38 91M42 88L45 92"), PINK, 1.6, 1.6),
             form(both("M32 46Q20 28 28 8Q44 16 48 36Z"), BAT,
                  patch(both("M34 38Q27 28 30 17Q40 24 42 35Z"), PINK), depth=2),
             form("M44 34L47 27L51 32L56 27L57 34C72 37 76 50 75 59C74 76 62 84 50 84"
                  "C38 84 26 76 25 59C24 50 28 37 44 34Z",
                  BAT, patch(tufts("34 86 36 74 43 78 50 73 57 78 64 74 66 86"), lit(BAT, .5)),
                  gleam(37, 41, 6, 2.2)),
             eyes(oval(39, 53, 7.5, 8), 41, 54, "#fff3a8", (3.6, 4.4)),
             line(both("M32 44L45 47"), width=2.6),
             flat("M50 56Q56 61 53 63L47 63Q44 61 50 56Z", PINK, 1.3),
             mouth("M37 66Q50 69 63 66Q59 76 50 76Q41 76 37 66Z", tongue=oval(50, 77, 6, 4)),
             fangs(both("M39 66L42 77L46 67Z"))),
    ]


def belfry_stalker():
    """The rat on the bat's wings."""
    fur = "#8c6a60"
    return [
        form(both("M36 70Q36 28 13 7Q0 32 3 72Q9 64 13 82Q20 72 26 90L38 84Z"), "#8a4cb8",
             line(both("M13 8Q8 44 13 81M13 8Q20 50 26 88"), shaded(BAT, .55)), depth=2),
        fangs(both("M10 11Q9 4 16 2L17 11Z")),
        form(whole(tufts("50 56 72 58 71 68 80 76 73 80 76 92 64 92 50 97")), fur),
        form(both("M36 36C16 38 14 12 30 10L33 16L37 11Q47 16 45 30Z"), fur,
             patch(both(oval(32, 25, 8, 9)), PINK), depth=2),
        cord("M29 70Q50 90 71 70", SCARF, 4),
        place(50, 88, .6, bell()),
        form(whole("M50 17L54 25Q70 27 71 40L77 48L69 50L70 57L63 58Q60 76 50 77"), fur,
             patch(whole("M50 34Q53 50 60 58L60 80L50 80"), "#e2c8a4"), gleam(39, 31, 6, 2.2)),
        eyes("M31 36L45 44Q42 50 36 48Q31 45 31 36Z", 39, 44, "#ff5440"),
        line(both("M30 34L46 43"), width=3), line(both("M46 47L44 58"), shaded(fur), 1.3),
        mouth("M35 56Q50 70 65 56Q61 75 50 75Q39 75 35 56Z"),
        fangs(both("M37 58L39 69L43 62Z")),
        flat(both("M44 64L45 78L50 79L50 64Z"), "#f6d66a", 1.4),
        form(oval(50, 61, 6, 4.8), "#e0707c", gleam(48, 59, 2, 1), depth=1.5, width=1.7),
        line(both("M41 57L24 58M41 61L27 67"), width=1.1),
    ]


def warren_warlord():
    """The bruiser crowned, with the stalker's wings, bell and skull."""
    return [
        form(both("M34 70Q34 22 12 4Q0 26 2 62Q8 55 11 72L26 80Z"), "#a0468e",
             line(both("M12 5Q7 40 11 70M12 5Q21 40 22 76"), shaded(BAT, .55)), depth=2),
        form(whole("M50 70L86 78L88 97Q70 99 50 99"), SCARF),
        form(both(tufts("40 64 18 60 20 66 6 68 11 74 2 82 10 85 6 96 18 91 23 98 29 89 37 91 40 64") + "Z"),
             RAT, depth=3),
        form(both("M29 47Q17 46 8 37Q8 54 17 58Q22 62 29 61Z"), HOB,
             patch(both("M25 52Q18 51 13 46Q16 55 25 58Z"), "#bf6a5c"), depth=2),
        place(50, 89, .58, bell()),
        form(whole("M50 26Q72 26 74 50Q80 62 74 74Q66 83 50 83"), HOB,
             line(both("M27 55L35 57"), SCARF, 2.4)),
        hob_jaw(),
        eyes("M30 44L45 49Q42 56 35 54Q30 52 30 44Z", 38, 50, "#ff7a3a"),
        line(both("M28 42L46 48"), width=3.2),
        form("M45 54Q39 59 44 61Q50 64 56 61Q61 59 55 54", HOB, depth=1.5, width=1.6),
        form(whole("M50 2L57 15L66 6L69 20L79 14L76 40Q62 35 50 36"), GOLD,
             patch(both(oval(29, 32, 2.2, 3)), SCARF), gleam(32, 22, 4, 1.4, -80, .9), depth=3),
        flat(both("M46 42L46.5 52L50 52L50 42Z"), "#f6d66a", 1.3),
        form(whole("M50 16Q65 16 65 29Q64 34 58 36Q56 45 50 46"), IVORY, depth=2.5, width=2),
        patch(both("M38 25L47 29Q45 35 41 33Q38 31 38 25Z") + "M47 40L53 40L50 44Z", INK),
        patch(both(oval(42.5, 30, 1.5)), "#ff5440"),
    ]


def pictures():
    cast = {1: snaggle_goblin, 2: rattlepot, 3: bonehob_bruiser, 4: gutter_gnawer, 5: flitterfang,
            6: belfry_stalker, 19: warren_warlord}
    for kind, draw in cast.items():
        yield f"monster_{kind}.png", portrait(draw())
