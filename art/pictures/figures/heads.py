"""The professions' heads, each seen from the front, the side or the back."""
from inking import GOLD, INK, IVORY, STEEL, both, flat, gleam, line, oval, patch, shaded, tufts, whole
from rig import BACK, FRONT, SIDE, SKIN, limb, solid

WHITE = "#f4f0e8"
RED = "#d8382f"
SKULL = oval(50, 55, 26, 25)


def gaze(view, colour=INK):
    """Two eyes, one, or none."""
    return {FRONT: patch(both(oval(39.5, 60, 3.6, 5.2)), colour), SIDE: patch(oval(35, 60, 3.6, 5.2), colour),
            BACK: ""}[view]


def scowl(view):
    return {FRONT: line(both("M33 52L45 57"), width=3.4), SIDE: line("M29 57L42 52", width=3.4),
            BACK: ""}[view]


def face(view, hair, *markings, skin=SKIN):
    """A bare head, with the hair that shows below a hat."""
    locks = {FRONT: both("M20 30L36 30Q29 50 29 68L20 68Z"), SIDE: "M44 28L80 28L80 78L62 74Q58 60 50 58Z",
             BACK: "M20 26L80 26L80 76L20 76Z"}[view]
    outline = "M50 30C84 30 84 80 50 80Q30 80 26 69Q18 66 24 59C22 42 34 30 50 30Z" if view == SIDE else SKULL
    return solid(outline, skin, patch(locks, hair), *markings, depth=3) + gaze(view)


def crop(view, colour, crown):
    """A head of hair: the crown's tufts run from left to right, and the fringe suits the view."""
    fringe = {FRONT: "L76 60L68 45L58 50L52 42L40 50L33 45L24 60Z",
              SIDE: "L74 72L60 66L52 48L42 50L36 44L24 50Z",
              BACK: "L76 68L66 70L60 77L50 72L40 77L34 70L24 68Z"}[view]
    return solid(tufts(crown) + fringe, colour, gleam(39, 32, 7, 2.5))


def beard(view, colour, length):
    if view == BACK:
        return ""
    if view == SIDE:
        return solid(f"M24 68Q40 72 52 62Q58 84 30 {length}Q18 84 24 68Z", colour, depth=3)
    return (solid(whole(f"M50 68Q64 72 75 62Q78 86 50 {length}"), colour, depth=4)
            + flat(oval(50, 67, 5.5, 4.5), "#ee9c7c", 2))


def hood(view, colour, *markings):
    """A peaked hood; the markings lie on the face within it."""
    if view == SIDE:
        cloth = "M22 44Q34 22 60 24L88 28Q78 40 79 56Q80 80 56 83L28 82Z"
        opening = "M22 46Q50 40 50 62Q48 78 27 78Q19 62 22 46Z"
    else:
        cloth, opening = whole("M50 16Q78 30 80 58Q80 82 50 85"), whole("M50 42Q70 44 71 62Q68 78 50 78")
    cowl = solid(cloth, colour, gleam(38, 34, 7, 2.5, -40, .4))
    if view == BACK:
        return cowl + line("M50 30Q55 50 50 70", shaded(colour), 3)
    return cowl + solid(opening, SKIN, *markings, depth=1)


def dome(colour, *markings):
    """An open helmet."""
    return solid("M21 51Q20 22 50 22Q80 22 79 51Q50 45 21 51Z", colour, *markings,
                 gleam(38, 32, 7, 3, opacity=.85))


def nobody(view):
    return face(view, "#88848e", skin="#b4b0b8")


def novice(view):
    hair = "#96582c"
    return face(view, hair) + crop(view, hair, "21 52 24 36 20 30 38 25 44 16 52 24 66 20 68 28 79 36 79 52")


def warrior(view):
    crest = ("M32 26L28 10Q66 -2 86 32L74 38Z" if view == SIDE else whole("M50 5Q60 5 61 11L56 28L50 28"))
    iron = "#8c94a8"
    cheeks = {FRONT: both("M21 48L31 48L32 72L23 68Z"), SIDE: "M50 46L79 46L78 72L52 70Z",
              BACK: "M21 46L79 46L77 72L23 72Z"}[view]
    return face(view, "#4a2c24") + solid(crest, RED, depth=3) + solid(cheeks, iron, depth=2) + dome(iron)


def magician(view):
    blue = "#3478e0"
    return (face(view, "#7a3c2c")
            + solid("M29 42Q38 12 52 6Q66 3 78 14Q66 14 64 20L72 42Z", blue, line("M28 36L74 36", GOLD, 6))
            + solid("M12 47Q50 31 88 47Q50 55 12 47Z", blue, depth=2))


def knight(view):
    slit = {FRONT: "M33 54L67 54M50 54L50 70", SIDE: "M22 54L46 54M33 66L33 70", BACK: "M30 70L70 70"}[view]
    helm = ("M24 44Q26 26 50 26Q76 26 76 50L77 78Q46 86 26 76L19 60Z" if view == SIDE
            else whole("M50 26Q76 26 76 50L76 76Q62 83 50 83"))
    plume = "M44 28Q42 6 64 7Q86 10 87 38Q74 22 58 30Z" if view == SIDE else whole("M50 5Q70 10 57 30L50 30")
    return (solid(plume, "#3f84e8", depth=3) + solid(helm, "#bcc8d6", gleam(37, 37, 8, 3, opacity=.95),
                                                     depth=7)
            + line(slit, shaded(STEEL) if view == BACK else INK, 6))


def thief(view):
    return hood(view, "#4ca844", line("M16 59L84 59", "#30243c", 13)) + gaze(view, "#ffffff")


def priest(view):
    return hood(view, WHITE, line("M16 46L84 46", "#2ab4ac", 12)) + gaze(view)


def berserker(view):
    hair = "#f05a1c"
    mane = "20 60 10 46 21 41 13 22 31 27 34 8 48 21 62 6 66 24 86 18 79 38 91 46 79 58"
    roar = {FRONT: flat(oval(50, 72, 7, 3.5), WHITE, 2.5), SIDE: line("M28 72L38 72", width=3),
            BACK: ""}[view]
    return face(view, hair) + crop(view, hair, mane) + scowl(view) + roar


def archmage(view):
    violet = "#8a48d0"
    star = patch("M51 13L54 22L63 24L55 29L56 37L49 31L41 35L44 27L39 21L48 21Z", "#ffe060")
    return (face(view, WHITE) + beard(view, WHITE, 110)
            + solid("M27 42Q34 24 38 14Q34 8 26 8Q50 -2 60 12L74 42Z", violet, star)
            + solid("M6 38Q50 44 94 38Q86 52 50 51Q14 52 6 38Z", GOLD, depth=2))


def paladin(view):
    wing = tufts("28 46 9 34 15 30 6 16 16 17 15 5 32 30", .08) + "Z"
    wings = "M54 44Q56 22 84 6L82 19L92 19L82 31L88 35Q72 48 54 44Z" if view == SIDE else both(wing)
    helm = dome(GOLD, line("M50 20L50 50", WHITE, 5) if view != SIDE else "")
    wings = solid(wings, "#ffffff", depth=2)
    return face(view, shaded(GOLD, .15)) + (helm + wings if view == SIDE else wings + helm)


def assassin(view):
    night = "#3c3860"
    tail = "M60 78Q76 62 96 66L88 74L95 84Q78 78 62 86Z"
    return (solid(tail, RED, depth=2)
            + hood(view, night, patch("M10 66L90 66L90 90L10 90ZM10 30L90 30L90 52L10 52Z", night))
            + gaze(view) + scowl(view) + limb("M30 80Q50 88 70 80", RED, 7))


def bishop(view):
    bands = line("M24 43L76 43" + ("" if view == SIDE else "M50 6L50 44"), GOLD, 8)
    mitre = ("M28 48L24 8Q42 14 50 26Q58 14 74 8L73 48Z" if view == SIDE
             else whole("M50 3Q78 18 76 32L72 48L50 47"))
    return face(view, "#c8c4cc") + solid(mitre, WHITE, bands)


def hero(view):
    hair = "#ffd23e"
    spikes = "21 54 14 38 25 34 22 16 39 23 48 5 57 22 76 12 75 30 88 36 79 52"
    gem = {FRONT: 50, SIDE: 28}.get(view)
    return (face(view, hair) + crop(view, hair, spikes) + limb("M25 45Q50 41 76 46", "#58b4f4", 3.5)
            + (flat(oval(gem, 43, 5), RED, 2.5) if gem else ""))


def miner(view):
    hair, yellow = "#6c4028", "#f8cc2c"
    lamp = {FRONT: flat(oval(50, 33, 9), "#ffffff", 3.4), SIDE: flat(oval(23, 34, 6, 9), "#ffffff", 3.4),
            BACK: ""}[view]
    return face(view, hair) + beard(view, hair, 104) + dome(yellow) + limb("M17 49Q50 45 83 49", yellow,
                                                                           3.5) + lamp


def dwarf_warrior(view):
    hair = "#e0602a"
    horn = "M28 42Q4 38 10 10Q16 26 33 28Z"
    horns = solid(both(horn), IVORY, depth=2)
    helm = dome(STEEL, line("M20 46Q50 40 80 46", GOLD, 7))
    if view == SIDE:
        return face(view, hair) + beard(view, hair,
                                        108) + helm + solid("M52 40Q38 24 52 5Q52 22 64 32Q62 42 52 40Z",
                                                            IVORY, depth=2)
    return face(view, hair) + beard(view, hair, 108) + horns + helm
