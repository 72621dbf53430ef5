"""Giants of the deeps: golem and bull, flame and drake, and the tyrant made of them all."""
from inking import (GOLD, INK, IVORY, MAW, blaze, both, cord, eye, eyes, fangs, fire, flat, form, gleam, line,
                    lit, mouth, oval, patch, portrait, shaded, tufts, vein, whole)

STONE = "#8f93a0"
BASALT = "#463c5c"
MOSS = "#6fa044"
RUNE = "#2fd0f0"
LAVA = "#ff5a14"
BULL = "#a04e2e"
DRAKE = "#3f84d6"
BELLY = "#f3dc9c"


def cairn_golem():
    """A heap of mossy boulders woken by a rune, with both fists raised to pound."""
    crack, fist = shaded(STONE, .7), shaded(STONE, .2)
    knuckles = "M{0} 20L{1} 22M{0} 27L{1} 29M{0} 34L{1} 35"
    return [
        form("M24 68L10 58L9 42L22 40L32 56Z", fist, depth=3),
        form("M76 68L90 58L91 42L78 40L68 56Z", fist, depth=3),
        form("M0 26L5 11L19 6L29 13L29 33L18 42L4 38Z", fist,
             line(knuckles.format(2, 11), crack, 1.5), line("M19 9L21 20", crack, 1.4),
             patch("M0 4L32 4L30 12Q25 10 21 14Q16 10 11 15Q6 11 0 16Z", MOSS), gleam(12, 13, 4, 1.6, -20, .4),
             depth=4),
        form("M100 26L95 11L81 6L71 13L71 33L82 42L96 38Z", fist,
             line(knuckles.format(98, 89), crack, 1.5), line("M81 9L79 20", crack, 1.4), depth=4),
        form("M20 60L80 58L86 82L74 99L26 99L14 82Z", STONE,
             line("M26 86L34 89L36 98M74 70L67 77M70 90L78 86", crack, 1.4),
             patch("M12 94Q22 88 30 94Q38 90 44 99H10Z", MOSS), depth=5),
        vein("M50 70L58 80L50 91L42 80ZM50 76V85", RUNE, 2.2),
        form("M10 62L20 53L33 57L35 70L23 78L12 74Z", lit(STONE, .06), depth=3),
        form("M90 62L80 53L67 57L65 70L77 78L88 74Z", lit(STONE, .06), depth=3),
        form("M31 28L69 26L76 44L70 62L50 67L30 62L24 44Z", lit(STONE, .16),
             line("M65 32L61 37L64 42", crack, 1.4), gleam(40, 31, 6, 2, -8, .5),
             patch("M34 55L40 52L45 56L50 51L55 56L60 52L66 55L62 61L38 61Z", "#1b2f40"),
             line("M37 56L40 54L45 58L50 53L55 58L60 54L63 56", RUNE, 1.3),
             line("M34 55L40 52L45 56L50 51L55 56L60 52L66 55L62 61L38 61Z", INK, 1.6)),
        form("M25 37L37 34L50 41L63 34L75 37L73 43L62 41L50 46L38 41L27 43Z", shaded(STONE, .3),
             depth=1.5, width=2),
        blaze("M36 44L46 47L45 50L38 49ZM64 44L54 47L55 50L62 49Z", RUNE, 1.2),
        form("M29 30L35 19L62 17L71 27L67 32L50 31L31 33Z", lit(STONE, .1),
             patch("M20 12L58 10Q60 22 52 23Q47 30 41 25Q34 32 22 28Z", MOSS), depth=2.5),
        cord("M42 18Q40 12 43 8", MOSS, 1.3, 1.2), flat(oval(43, 7, 3.6), "#f08cb0", 1.4),
        patch(oval(43, 7, 1.4), GOLD),
    ]


def maze_bull():
    """A glowering minotaur."""
    return [
        form(whole("M50 50Q92 52 96 95Q72 99 50 99"), shaded(BULL, .15), line("M18 66L66 102", INK, 9),
             line("M18 66L66 102", "#5c3a2c", 6), gleam(14, 78, 6, 2, -60, .4)),
        form(both("M34 34C14 38 0 26 9 4Q12 22 36 21Z"), IVORY,
             line(both("M22 19L19 35M28 20L27 36"), shaded(IVORY), 1.3), depth=2.5),
        form(both("M30 38Q18 34 10 43Q19 53 31 48Z"), BULL,
             patch(both("M28 42Q21 40 16 43Q22 48 28 46Z"), "#e39a86"), depth=2),
        form(whole("M50 18Q71 18 73 38Q74 54 66 66L50 76"), BULL, gleam(34, 30, 5, 2, -50)),
        form(tufts("36 22 39 12 46 15 53 8 56 15 66 14 63 26 57 25 51 36 46 27 39 30 36 22") + "Z", "#4a2630",
             depth=2, width=2),
        eyes("M30 41L45 47Q42 53 36 51Q30 49 30 41Z", 39, 47, "#ffe9b0", (2.3, 2.8)),
        line(both("M28 39L46 46"), width=3.4),
        form(whole("M50 55Q66 54 70 66Q73 84 50 85"), "#e3a584", gleam(40, 59, 5, 1.5, -12)),
        patch(both("M37 63Q44 62 46 69Q38 71 37 63Z"), INK),
        mouth("M35 78Q50 72 65 78Q50 83 35 78Z",
              "M36 70L43 70L43 84L36 84ZM43 70L57 70L57 84L43 84ZM57 70L64 70L64 84L57 84Z"),
        cord("M45 69C32 95 68 95 55 69", GOLD, 2.8, 1.5),
    ]


def granite_aurochs():
    """The bull hewn from the golem's stone."""
    crack = shaded(STONE, .7)
    return [
        form(both("M4 68L2 48L14 58L20 46L27 62Z"), "#58d4ee", depth=2, width=2),
        form(whole("M50 54L76 54L95 66L98 88L88 97L50 99"), shaded(STONE, .2),
             patch("M0 56L30 52L28 68Q20 66 17 73Q10 70 2 78Z", MOSS), line(both("M26 72L22 84L28 98"), INK)),
        vein(both("M8 84L14 79L17 88L11 91"), RUNE, 1.5),
        form(both("M33 39L12 36L2 22L9 2L15 19L35 21Z"), "#58d4ee",
             line(both("M9 4L9 22L15 29L33 30M9 22L15 19"), "#e4fbff", 1.3), depth=3),
        form(both("M29 40L15 43L21 51L31 51Z"), STONE, depth=2),
        form(whole("M50 15L66 17L75 30L74 54L66 70L50 76"), STONE,
             patch("M24 12L54 12Q52 21 45 20Q40 28 35 24Q31 32 22 32Z", MOSS),
             patch(both("M27 38L47 46L45 55L30 53Z"), shaded(STONE, .78)),
             line("M66 18L63 26L68 31", crack, 1.4)),
        blaze(both("M31 43L44 48L42 52L33 50Z"), RUNE, 0),
        form(both("M24 34L30 31L48 41L47 47Z"), lit(STONE, .15), depth=1.5, width=1.8),
        vein("M50 22L55 29L50 36L45 29Z", RUNE),
        form(whole("M50 55L63 56L72 67L70 81L60 87L50 87"), lit(STONE, .25), gleam(38, 60, 5, 1.4, -30)),
        patch(both("M35 65L43 64L46 71L38 71Z"), INK), line("M33 81L39 77L61 77L67 81", width=2.2),
        cord("M45 70C28 101 72 101 55 70", GOLD, 3.4, 1.6),
    ]


def cinder_jack():
    """A living flame with a fireball in hand."""
    return [
        fire("M48 97Q56 90 42 86C24 82 16 68 20 52Q14 44 17 32Q21 39 27 39Q23 24 35 13Q35 22 41 24Q42 9 58 2"
             "Q53 14 62 23Q67 20 68 13Q78 24 73 40Q77 39 80 35Q84 48 78 58Q79 76 66 84Q64 96 48 97Z",
             "M50 84C30 80 25 66 28 52L34 52Q31 42 36 33L44 38Q44 26 51 19Q52 32 61 37"
             "L67 31Q70 46 68 52L73 51Q74 78 50 84Z"),
        flat("M30 47L46 54Q43 62 36 60Q30 57 30 47ZM69 45L53 54Q56 61 63 59Q70 55 69 45Z", "#4a1022"),
        patch(oval(39, 55.5, 2.3) + oval(61, 54.5, 2.3), "#ffffff"),
        line("M28 44L47 53M71 42L52 53", width=2.6),
        flat("M30 64L37 67L40 71L44 68L49 72L54 68L58 70L62 65L70 61Q67 76 58 80L55 77"
             "L50 82L45 77L42 79Q33 75 30 64Z", MAW),
        fire("M24 72Q12 78 5 66L4 57L9 61L11 54L14 62Q17 67 22 64", oval(18, 71, 7, 2)),
        fire("M72 76Q80 90 93 84L97 77L90 79Q82 81 77 68", oval(82, 82, 6, 2)),
        fire("M88 73Q79 72 81 63Q83 57 89 50Q89 56 94 59Q100 70 88 73Z", oval(88, 67, 4, 4.5), "#ff8a1c",
             "#fff3a8"),
        flat("M10 24L13 17L15 24L12 27ZM84 22L87 13L90 21L87 25Z", "#ffb02e", 1.2),
    ]


def vault_drake():
    """A smug young dragon trying a coin with its teeth."""
    return [
        form("M66 74Q70 50 90 38Q99 56 96 80Q90 73 86 86Q80 78 72 88Z", "#6fc0e6",
             line("M90 39Q90 62 86 85M90 39Q78 62 74 86", shaded(DRAKE)), depth=2),
        form("M68 48L80 50L72 59L82 66L72 71Z", GOLD, depth=1.5, width=2),
        form("M40 56Q44 74 30 86L28 96Q56 100 82 96Q70 76 70 46Z", DRAKE,
             flat("M34 56L54 60Q58 80 50 100L20 100Z", BELLY, 1.4),
             line("M40 73L55 75M35 81L54 83M29 89L52 91", shaded(BELLY), 1.3)),
        form("M42 24Q42 10 54 3Q51 14 54 22Z", IVORY, depth=2, width=2),
        form("M52 18C68 18 76 30 74 44Q72 62 52 66Q34 70 18 65Q6 60 6 48Q6 37 16 37Q24 39 31 35Q36 19 52 18Z",
             DRAKE,
             patch("M4 55Q34 62 58 50Q62 60 56 70L4 70Z", BELLY), gleam(42, 25, 6, 2.2, -35),
             patch(oval(66, 46, 2) + oval(63, 53, 1.6) + oval(69, 52, 1.3), shaded(DRAKE))),
        form("M59 23Q68 9 87 7Q78 16 70 30Q63 30 59 23Z", IVORY, line("M67 15L74 24", shaded(IVORY), 1.3),
             depth=2, width=2),
        form(oval(21, 63, 9.5), GOLD, line(oval(21, 63, 6), shaded(GOLD), 1.2),
             gleam(16, 63, 3, 1.2, -70, .9), depth=2, width=1.9),
        patch("M9 50L36 52L34 57Q20 58 9 55Z", DRAKE), line("M8 55Q36 62 58 49M56 46Q60 47 61 51", width=2),
        fangs("M14 56.5L17 62L20 57.5ZM26 58L29 64L32 57.5ZM43 55.5L47 61L49 53.5Z"),
        eye("M42 36L59 34Q60 45 51 45Q43 44 42 36Z", 49, 38.5),
        line("M40 36L61 33M44 29Q51 24 58 28", width=2.4),
        patch(oval(14, 44, 1.7, 2.2) + oval(23, 45, 1.9, 2.2), INK),
        flat(oval(14, 94, 8, 3) + oval(17, 89, 8, 3) + oval(13, 84, 8, 3), GOLD),
    ]


def pyre_wyvern():
    """The drake full grown and ablaze."""
    blue = "#3563c0"
    return [
        fire(tufts("40 30 38 10 48 16 56 2 62 14 80 3 78 18 96 14 88 32 98 38"
                   " 88 48 98 62 90 66 97 86 80 96 50 70", -.16) + "Z",
             tufts("46 30 56 14 62 24 74 16 72 28 86 28 80 40 88 44 80 52 88 68 82 70 84 90 50 70", -.16)),
        fire("M42 92Q30 74 8 70Q12 76 9 80L15 84Q8 88 4 96Q24 99 42 96Z", "M40 94Q30 80 18 78L22 86L14 93Z"),
        form("M44 54Q50 76 34 88L32 97Q60 100 86 96Q74 76 76 42Z", blue,
             flat("M38 56L58 60Q62 80 54 100L24 100Z", "#ffc04a", 1.4),
             line("M44 74L59 76M40 82L58 84M33 90L56 92", "#c4641c", 1.4),
             line("M66 72Q69 76 72 72M68 84Q71 88 75 84", shaded(blue), 1.3)),
        mouth("M12 38L56 40L54 62L18 68Q28 54 12 38Z"),
        fire("M48 52Q34 44 22 48Q12 43 2 47L8 52L2 58Q10 58 12 63Q22 57 30 59Q40 58 48 52Z",
             "M46 52Q28 48 12 54Q30 57 46 52Z"),
        fangs("M16 68L16 59L23 66ZM26 66L28 60L32 64ZM35 63L37 57L41 61ZM9 39L13 49L18 41Z"
              "M21 41L24 47L28 42ZM31 42L35 49L39 43Z"),
        form("M54 18C70 18 78 30 77 42L85 50L75 53L78 62L66 62Q54 74 30 76L22 80L21 75"
             "Q14 73 14 67Q36 66 50 56Q54 48 46 45"
             "Q26 42 8 41Q2 34 7 27L10 19L17 27Q28 28 36 25Q42 18 54 18Z", blue, gleam(25, 31, 7, 1.5, 0),
             line("M62 46Q64 54 58 60", shaded(blue, .6))),
        form("M60 22Q70 8 92 4Q82 14 72 31Q64 30 60 22Z", IVORY,
             line("M69 14L76 24M76 10L81 17", shaded(IVORY), 1.3), depth=2, width=2),
        eye("M41 34L58 27Q59 38 50 39Q44 39 41 34Z", 49, 33.5, "#ffe45a", (1.4, 3.6)),
        line("M38 34L60 25", width=3.4), patch("M10 32Q15 30 17 35Q12 36 10 32Z", INK),
    ]


def caldera_tyrant():
    """The aurochs' horns and stone about the wyvern's fire."""
    return [
        fire(whole(tufts("50 1 57 14 66 5 68 22 98 26 92 38 99 50 91 56 99 72 88 76 80 90 50 90", -.14)),
             whole(tufts("50 10 56 24 63 17 66 32 90 36 84 44 91 54 83 58 89 70 50 84", -.14))),
        form(whole("M50 62L74 64L80 58L85 69L95 66L93 78L98 88L92 98L50 99"), BASALT,
             vein(both("M8 84L17 80L22 88L19 97M22 88L31 86"), LAVA)),
        form(both("M34 39C12 42 -3 26 8 2Q11 15 20 19Q27 22 37 21Z"), IVORY,
             patch(both("M0 0L16 0L14 14L0 20Z"), "#58d4ee"), line(both("M24 19L19 38"), INK, 6.5),
             line(both("M24 19L19 38"), GOLD, 4), depth=3),
        form(both("M29 42L13 46L24 53L15 62L31 64Z"), BASALT, depth=2),
        form(whole("M50 13L55 22L63 16L65 24L74 32L75 52L69 64L67 82L58 93L54 91L50 98"), BASALT,
             vein("M50 22L47 29L52 34L50 42" + both("M27 52L33 56L33 62"), LAVA),
             gleam(36, 28, 5, 1.6, -40, .45)),
        blaze(both("M30 39L45 47Q41 52 35 50Q30 47 30 39Z"), "#ffb014"),
        patch(both(oval(38, 46.5, 1.3, 3.2)), INK),
        form(both("M23 29L33 33L48 43L46 48L27 39Z"), lit(BASALT, .15), depth=1.5, width=1.8),
        mouth("M33 60L67 60Q67 84 57 89L43 89Q33 84 33 60Z", tongue=oval(50, 88, 12, 8)),
        blaze(oval(50, 80, 5, 4), "#ff8a14", 0),
        fangs(both("M38 86L40 77L45 89Z") + both("M33 62L37 77L43 65Z")),
        form(whole("M50 47Q57 47 60 51L68 56L67 63Q58 66 50 66"), lit(BASALT, .25), depth=2.5, width=2),
        patch(both("M38 55L45 57L46 61L40 60Z"), INK),
        cord("M45 60C39 73 61 73 55 60", GOLD, 2.2, 1.3),
    ]


def pictures():
    cast = {13: cairn_golem, 14: maze_bull, 15: granite_aurochs, 16: cinder_jack, 17: vault_drake,
            18: pyre_wyvern, 21: caldera_tyrant}
    for kind, draw in cast.items():
        yield f"monster_{kind}.png", portrait(draw())
