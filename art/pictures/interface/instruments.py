"""Gauges, sliders, the day clock, and the flat dots, haloes and covers."""

from interface import signs
from interface.brush import BRASS, at, box, clipped, fill, flat, line, oval, shape, twinkle, wash
from interface.plates import NIGHT, plate
from kit import GOLD, INK, svg

# Gauge colours, each as (top, bottom).
RED, GREEN = ("#d03a34", "#92202a"), ("#98e858", "#48a838")
YELLOW, BLUE = ("#ffe868", "#e8ac28"), ("#80ccff", "#3478d8")

FLATS = (("red_bar", 30, RED), ("green_bar", 30, GREEN), ("yellow_bar", 30, YELLOW), ("blue_bar", 30, BLUE),
         ("red_bar_2", 80, RED), ("green_bar_2", 80, GREEN), ("blue_bar_2", 80, BLUE),
         ("red_point", 5, ("#ff5040", "#e02c28")), ("green_point", 5, ("#90f058", "#58cc3c")),
         ("ori_point", 5, ("#ffb040", "#f88c20")))
INVISIBLE = (("invisibile_bar", 30, 5), ("invisibile_bar_2", 80, 5), ("invisible_point", 5, 5),
             ("invisible_circle", 32, 48), ("cover_700_35_inv", 700, 35), ("cover_40_40", 40, 40),
             ("cover_adv_stat", 500, 84))
# Name, colour, and opacity in the middle and near the edge.
HALOES = (("green_circle", "#48f048", .95, .85), ("light_circle", "#ffffff", .25, .65),
          ("red_circle", "#ff2c24", .6, .5), ("purple_circle", "#a848f0", .45, .55),
          ("light_green_circle", "#b8ffa0", .5, .55))


def halo(colour, middle, edge):
    stops = "".join(f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
                    for offset, opacity in ((.3, middle), (.78, edge), (1, 0)))
    return f'<radialGradient id="halo">{stops}</radialGradient>' + fill(oval(16, 24, 16, 24), "url(#halo)")


def grip(width, height, corner):
    """A brass handle with three grooves."""
    grooves = "".join(f"M6 {height / 2 + offset}H{width - 6}" for offset in (-3.5, 0, 3.5))
    return (shape(box(.8, .8, width - 1.6, height - 1.6, corner), ("#fff0b8", "#e0b458", BRASS[2]), edge=1.6)
            + line(grooves, BRASS[2], 1.3))


def zoom_track():
    """A rail whose groove narrows from the largest scale at the top to the smallest at the bottom; only the
    knob moves it, so its ends carry no signs that would look like keys."""
    notches = "".join(f"M{7 if y == 80 else 9.5} {y}H{23 if y == 80 else 20.5}" for y in range(20, 141, 15))
    groove = "M10 12Q10 9 15 9Q20 9 20 12L16.2 149Q15 151.5 13.8 149Z"
    wedge = "M11.6 12.5Q12 11 15 11Q18 11 18.4 12.5L15.4 147.5Q15 148.4 14.6 147.5Z"
    return (at(3, 0, plate(24, 160, NIGHT, 12, thickness=1.2)) + line(notches, BRASS[1], 1, .7)
            + fill(groove, INK) + wash(wedge, "#e0a848", BRASS[2], x=0, y=1))


def day_dial():
    face = oval(20, 20, 16.5)
    sky = (wash(box(20, 0, 20, 40), "#68b8f0", "#ffe2a0") + wash(box(0, 0, 20, 40), "#181840", "#46307c")
           + at(28.5, 20, signs.sun()) + at(11.5, 20, signs.moon()) + twinkle(15, 9, 2)
           + twinkle(14, 31, 1.6))
    return (wash(box(0, 0, 40, 40), *NIGHT) + shape(oval(20, 20, 19), BRASS, edge=1.3, shade=1)
            + clipped(face, sky) + line(face, INK, 1.2))


def pictures():
    for name, width, colours in FLATS:
        yield f"{name}.jpg", svg(width, 5, wash(box(0, 0, width, 5), *colours))
    for name, width, height in INVISIBLE:
        yield f"{name}.png", svg(width, height, "")
    for name, *look in HALOES:
        yield f"{name}.png", svg(32, 48, halo(*look))
    yield "cover_700_35_bla.png", svg(700, 35, fill(box(0, 0, 700, 35), "#000", .6))
    track = fill(box(0, 0, 20, 200)) + wash(box(1, 0, 18, 200), "#241828", "#46304a", x=1, y=0)
    yield "scroll_bg.jpg", svg(20, 200, track + line("M10 0V200", INK, 2, .6))
    yield "scroll_bar.jpg", svg(20, 30, fill(box(0, 0, 20, 30)) + grip(20, 30, 3))
    yield "scale_bar.png", svg(30, 160, zoom_track())
    yield "scale_bar_2.png", svg(30, 20, grip(30, 20, 6))
    yield "sun_timer.jpg", svg(40, 40, day_dial())
    hand = flat("M20 3.5L23 12L21.3 11.5V20H18.7V11.5L17 12Z", "#f04838", 1.1)
    yield "sun_timer_pointer.png", svg(40, 40, hand + flat(oval(20, 20, 2.6), GOLD[1], 1.1))
