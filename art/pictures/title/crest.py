"""The dungeon's crest: a horned skull that wears a burning candle, on a winged shield."""

from interface.brush import (BRASS, at, box, clipped, fill, flat, glow, line, mottle, oval, paired, raised,
                             shape, twinkle, wash)
from interface.plates import rivet
from kit import BLOOD, BONE, GOLD, INK, svg

WAX = ("#ff8a6a", "#d83c34", "#7c1a26")
HORN = ("#f8e0a0", "#d09c48", "#6e4020")
WING = ("#9a5cc8", "#5c3090", "#2c1850")
SHIELD = "M0-66Q30-52 62-60Q58-40 64-20Q70 52 0 92Q-70 52-64-20Q-58-40-62-60Q-30-52 0-66Z"


def candle_flame():
    """Its foot is at the origin."""
    return (glow(0, -11, 24, 24, "#ffb040", .75)
            + shape("M2-31Q1-22 7-16Q15-3 0 0Q-13-2-9-13Q-7-21 2-31Z", ("#ffd050", "#ff9a28", "#e0501c"),
                    inside=fill("M0-18Q9-4 0-1Q-8-4 0-18Z", "#fffbd0"), shade=2)
            + line("M0 4Q1-1 0-4", INK, 2))


def horn():
    rings = line("M34-34Q42-26 39-13M47-38Q56-32 55-21M55-45Q64-45 69-37M56-55Q63-58 71-53", HORN[2], 1.6, .8)
    return shape("M24-30Q44-30 53-41Q62-54 49-78Q76-62 72-38Q66-13 32-8Z", HORN, "M40-29Q55-33 59-47", rings,
                 edge=2.6, shade=4.5)


def skull():
    """About 145 wide with its horns; the candle's flame reaches up to y = -88."""
    head = ("M0-40C26-40 41-25 40-4Q39 4 43 11Q43 22 28 24L24 37Q0 44-24 37L-28 24Q-43 22-43 11Q-39 4-40-4"
            "C-41-25-26-40 0-40Z")
    socket = "M6 1Q18-4 32-14Q37 2 30 10Q12 17 6 1Z"
    eye = (fill(socket) + clipped(socket, glow(20, 4, 15, 13, "#ff4820", 1))
           + fill(oval(19.5, 3.5, 4.6, 5.4), "#ffe45c") + fill(oval(19.5, 3.5, 1.3, 4))
           + line("M4 0Q18-5 34-17", INK, 3) + line("M27 23Q27 18 34 16", BONE[2], 1.6))
    teeth = (shape("M0 33H7.5V43Q4 46 0 43ZM7.5 33L15 32V42Q11 45 7.5 43Z", BONE, edge=1.6, shade=1.4)
             + shape("M15 31L25 28Q26 44 18 55Q15 44 15 31Z", BONE, edge=1.9, shade=2))
    jaw = shape("M-29 22H29Q31 48 16 58Q0 64-16 58Q-31 48-29 22Z", BONE,
                inside=fill("M-23 24H23Q23 48 0 52Q-23 48-23 24Z", "#3a1020"), edge=2.6, shade=3.5)
    crack = line("M22-34L19-26L24-22L21-16M19-26L15-24", "#6e5a44", 1.4)
    candle = shape("M-11-57Q-5-54 0-56Q6-58 11-55L12-42Q20-40 20-34Q17-31 14-33V-27Q11-23 8-27V-31"
                   "Q4-33 2-30V-20"
                   "Q-2-15-5-20V-30Q-8-33-11-30Q-15-26-16-32Q-21-32-20-36Q-18-41-12-42Z", WAX,
                   "M-7-51V-41L-13-37",
                   edge=2.2, shade=3)
    return (paired(horn()) + jaw + shape(head, BONE, "M-33-18Q-30-27-23-31", crack, edge=2.8, shade=6)
            + paired(eye + teeth) + fill("M0 11Q7 20 5.5 25L0 22.5L-5.5 25Q-7 20 0 11Z")
            + candle + at(0, -58, candle_flame(), .95))


def shield():
    rays = "".join(at(0, 0, fill("M0 0L-13-130H13Z", BLOOD[2], .35), 1, turn) for turn in range(0, 360, 30))
    studs = "".join(rivet(x, y, 2.4) for x, y in ((55, -52), (59, -5), (50, 37), (27, 67)))
    return (shape(SHIELD, BRASS, "M-58-52Q-55-38-60-18", edge=3, shade=3)
            + at(0, 1, shape(SHIELD, ("#d84838", "#9c2430", "#4a1020"), inside=rays, edge=2.6, shade=6), .85)
            + paired(studs) + rivet(0, 84.5, 2.4))


def wing():
    """The right wing, 230 long from the origin."""
    skin = ("M20 10Q70 0 104-50Q176-58 236 6Q206-6 190 26Q164 8 142 44Q116 24 92 56Q60 40 20 60Z")
    fingers = "M104-48Q160-28 190 26M104-48Q136-10 142 44M104-48Q108 4 92 56"
    folds = fill("M104-48Q160-28 190 26L172 30Q150-20 104-48Q136-10 142 44L122 44Q124-6 104-48"
                 "Q108 4 92 56L72 56"
                 "Q100 4 104-48Z", WING[2], .5)
    return (shape("M98-48Q96-62 86-68Q108-68 112-50Z", BONE, edge=2.2, shade=2)
            + shape(skin, WING, inside=folds + line(fingers, INK, 5)
                    + line(fingers, WING[0], 2.2), edge=2.8, shade=4)
            + shape("M20 4Q68-4 100-53Q178-64 236 6Q174-50 108-43Q76 8 20 18Z",
                    ("#d0a0f8", "#9a5cc8", WING[1]), edge=2.2, shade=2))


def ribbon():
    tail = shape("M52 0L92-8L83 7L95 19L52 26Z", WING, edge=2.5) + flat("M52 26L68 12H52Z", WING[2], 2)
    band = shape("M-68-10Q0 14 68-10V13Q0 38-68 13Z", ("#b880e8",) + WING[1:], edge=2.6, shade=3,
                 inside=line("M-68-6Q0 18 68-6M-68 9Q0 34 68 9", GOLD[1], 1.3))
    gem = shape("M0-9L8 0L0 9L-8 0Z", GOLD, edge=1.8, shade=2)
    return paired(tail) + band + at(0, 14, gem) + paired(at(26, 12, gem, .55) + at(48, 7.5, gem, .45))


def emblem():
    return (glow(100, 125, 100, 122, "#c03828", .55) + at(100, 122, shield(), 1.28)
            + at(100, 202, ribbon()) + at(100, 114, raised(skull(), 3), 1.16))


def application_icon(grain=True):
    """256 square. Without its grain it needs no filter but the skull's shadow, which a renderer that
    skips filters can leave out."""
    tile = box(8, 8, 240, 240, 52)
    face = box(17, 17, 222, 222, 44)
    ground = (mottle(256, 256, INK, .5) if grain else "") + glow(128, 130, 135, 135, "#e8482c", .95)
    return (shape(tile, BRASS, edge=5, shade=4) + wash(face, "#54284c", "#24142c") + clipped(face, ground)
            + line(face, INK, 4) + at(128, 146, raised(skull(), 3), 1.42) + twinkle(52, 196, 7)
            + twinkle(206, 186, 5))


def small_icon(pixels):
    """The icon drawn for a menu `pixels` wide, 32 at most: the tile fills the square and its frame ends
    on a whole pixel, the skull is larger, and the grain and glints, which would only blur, are gone."""
    pixel = 256 / pixels
    frame = pixel * max(1, round(pixels / 12))
    face = box(frame, frame, 256 - 2 * frame, 256 - 2 * frame, 56 - frame)
    return (shape(box(0, 0, 256, 256, 56), BRASS, edge=8, shade=4) + wash(face, "#5c2c54", "#24142c")
            + clipped(face, glow(128, 140, 140, 140, "#e8482c", .95)) + line(face, INK, 8)
            + at(128, 152, raised(skull(), 3), 1.55))


def pictures():
    yield "defend_logo.png", svg(200, 250, emblem())
    yield "icon.png", svg(256, 256, application_icon())


def icons():
    """The desktop's icons, at the sizes that menus and software centres ask for."""
    for pixels in (16, 24, 32, 48, 64, 128, 256, 512):
        drawing = small_icon(pixels) if pixels <= 32 else application_icon()
        yield f"{pixels}x{pixels}/tarnwick.png", svg(256, 256, drawing, scale=pixels / 256)
    yield "scalable/tarnwick.svg", svg(256, 256, application_icon(grain=False))
