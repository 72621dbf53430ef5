"""Arrows, ticks and other signs, each about 34 pixels across around the origin."""

from interface.brush import (BRASS, LIME, PAPER, RED, at, box, burst, cord, fill, flat, glow, line, oval,
                             polar, polygon, shape, twinkle)
from kit import BLUE, BONE, GOLD, INK, STEEL


def tick():
    return shape("M-16 1L-10-5Q-6-2-4 2Q3-9 13-15L17-9Q6-1-2 14H-6Q-10 6-16 1Z", LIME, "M-4 6Q3-5 12-11")


def cross():
    return shape("M-14-9L-8-14Q-4-9 0-5Q5-10 9-14L14-8Q9-4 5 0Q10 5 14 9L8 14Q4 9 0 5Q-5 10-9 14L-14 8"
                 "Q-9 4-5 0Q-9-5-14-9Z", RED, "M-9-10L-2-3", shade=2.2)


def plus():
    return shape("M-3-9H3V-3H9V3H3V9H-3V3H-9V-3H-3Z", LIME, shade=1.8)


def slash():
    return cord("M-13 12L13-12", RED[1], 2.8) + line("M-11 9L11-11", RED[0], 1)


def no_entry():
    ring = oval(0, 0, 20) + "M-14-14L14 14"
    return cord(ring, RED[1], 5) + line("M-18-10Q-13-19-3-21", RED[0], 1.6)


ARROWS = {"up": "M0-15L14 1L6 0L7 14H-7L-6 0L-14 1Z", "down": "M0 15L14-1L6 0L7-14H-7L-6 0L-14-1Z",
          "left": "M-15 0L1-14L0-6L14-7V7L0 6L1 14Z", "right": "M15 0L-1-14L0-6L-14-7V7L0 6L-1 14Z"}
HEADS = {"up": "M0-9L14 7Q0 3-14 7Z", "down": "M0 9L14-7Q0-3-14-7Z",
         "left": "M-10 0L8-13Q4 0 8 13Z", "right": "M10 0L-8-13Q-4 0-8 13Z"}
ARROW_SHINES = {"up": "M-8-3L0-11", "down": "M-4-11L-3.5 0", "left": "M-11-1L-2-9", "right": "M-11-4L0-3.5"}


def arrow(way, material=GOLD):
    """Drawn for each way and never turned, so that the light stays at the upper left."""
    return shape(ARROWS[way], material, ARROW_SHINES[way])


def arrowhead(way, material=GOLD):
    return shape(HEADS[way], material, shade=2.2)


def turning_back():
    return shape("M-17-5L-4-16V-9Q17-11 17 3Q17 15-7 14V7Q9 8 9 3Q9-2-4-1V6Z", GOLD,
                 "M-13-5L-6-11M-2-6Q7-7 11-4",
                 shade=2)


def three_bars():
    return "".join(shape(box(-16, y - 3.5, 32, 7, 3.5), BONE, shade=1.8) for y in (-10, 0, 10))


def dropping_list():
    rows = "".join(fill(oval(-12, y, 1.5), RED[1]) + line(f"M-8 {y}H{end}", "#6a4a34", 1.7)
                   for y, end in ((-3, 3), (3, 1), (9, 3)))
    return (shape("M-17-11H8V11Q8 15 4 15H-19Q-17 13-17 10Z", PAPER, inside=rows, shade=2)
            + shape(box(-20, -15, 31, 6, 3), BRASS, shade=1.6) + at(15, 5, arrow("down"), .66))


def pin():
    return (shape("M0 16Q-11 3-11-4C-11-19 11-19 11-4Q11 3 0 16Z", RED, "M-7.5-6Q-6-11-2-12")
            + flat(oval(0, -4, 4), BONE[0]))


def arrow_to_pin():
    return (fill(oval(15, 14, 8, 2.4), INK, .5) + at(15, 0, pin(), .95)
            + shape("M-26 11Q-24-3-9-4L-10-11L3 0L-8 11V4Q-19 3-26 11Z", GOLD, "M-20 2Q-15-2-8-1.5", shade=2))


def gear():
    teeth = polygon(polar(radius, n * 45 + angle) for n in range(8)
                    for radius, angle in ((11, -15), (15.5, -9), (15.5, 9), (11, 15)))
    return (shape(teeth, STEEL, "M-8.5-2Q-7-7-2-8.5", shade=2) + flat(oval(0, 0, 5.6), BRASS[1])
            + fill(oval(0, 0, 2.6)))


def question(material):
    return (shape("M-9-6C-9-17 10-17 10-6Q10-2 5 1Q3 2 3 5H-3Q-3 0 1-3Q4-5 3-7Q0-11-3-5Z", material,
                  shade=1.6)
            + shape(oval(0, 11, 3.4), material, shade=1.4))


def exclamation(material=RED):
    return (shape("M-5-14Q0-17 5-14L2.6 4H-2.6Z", material, "M-2.3-12L-1.3-4", shade=1.8)
            + shape(oval(0, 11, 3.7), material, shade=1.6))


def switch(on):
    slot = box(-17, -9, 34, 18, 9)
    return (flat(slot, LIME[1] if on else "#231a2a", 2) + line("M-10-6H10", INK, 2.5, .3)
            + shape(oval(8 if on else -8, 0, 9), BONE if on else ("#a8a0b0", "#787088", "#443c54")))


def information_card(lit):
    paper, blue = (PAPER, BLUE[1]) if lit else (("#b8aeb0", "#948890", "#5c5060"), "#565e74")
    text = (flat(oval(-7, 0, 7), blue, 1.2) + line("M-7-.5V4", "#fff", 2.3)
            + fill(oval(-7, -3.8, 1.4), "#fff")
            + line("M4-5H13M4 0H13M4 5H10", "#6a4a34", 1.6))
    return (shape(box(-18, -12, 36, 24, 3), paper, inside=text, shade=2)
            + (twinkle(17, -11, 6) if lit else slash()))


def bulb(lit):
    glass = GOLD if lit else ("#a8a0b0", "#787088", "#443c54")
    return ((glow(0, -4, 20, 18, "#ffe080", .9) if lit else "")
            + shape(box(-4.5, 6, 9, 9, 3), STEEL, shade=1.6)
            + shape("M-5 8Q-5 4-8 1C-17-19 17-19 8 1Q5 4 5 8Z", glass, "M-6-5Q-6-10-1-11")
            + line("M-2 7L-3-2L0 0L3-2L2 7", glass[2], 1.1))


def linked_bubbles():
    link = cord(box(-9, -3, 10, 6, 3), GOLD[1], 1.6) + cord(box(-1, -3, 10, 6, 3), GOLD[0], 1.6)
    return (shape("M-2-4H14Q19-4 19 1V9Q19 14 15 14L17 20L9 14H-2Q-6 14-6 9V1Q-6-4-2-4Z", BLUE)
            + shape("M-13-17H7Q13-17 13-11V-1Q13 5 7 5H-7L-16 12L-14 5Q-19 4-19-1V-11Q-19-17-13-17Z", BONE)
            + at(-3, -6, link, 1, -25))


def sun():
    return flat(burst(8, 7, 4.4), "#ff9a28", .9) + flat(oval(0, 0, 3.6), GOLD[0], .9)


def moon():
    return flat("M2-6C-7-6-7 7 2 6Q4 5.5 5 4C-1 5-3-3 2-6Z", BONE[0], .9)
