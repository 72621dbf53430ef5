"""The walking rig that every profession wears.

A frame is drawn 100 wide and 150 high: the head about (50, 54), the belt at 106, the soles near 144.
The side view faces left. Whatever a hand holds is drawn upright, gripped at (0, 0).
"""
from dataclasses import dataclass
from typing import Callable

from inking import GOLD, INK, cord, flat, form, line, mirrored, oval, patch, shaded, sheet, shift, turn, whole

FRONT, SIDE, BACK = "front", "side", "back"
SKIN = "#f6c294"
LEATHER = "#7a4a2a"
SCALE = .32
EDGE = 3.8

# For each step: how far the first leg is ahead, and how high each foot is lifted as it passes the other.
STEPS = ((0, (0, 3)), (1, (0, 0)), (0, (7, 0)), (-1, (0, 0)))


@dataclass
class Figure:
    head: Callable[[str], str]
    coat: str
    sleeves: str = ""
    hose: str = "#4c4468"
    boots: str = LEATHER
    hands: str = SKIN
    emblem: str = ""  # markings on the chest
    weapon: str = ""
    off_hand: str = ""
    cape: str = ""
    pack: str = ""  # carried on the back, drawn about (0, 0)
    robed: bool = False
    dwarf: bool = False


def solid(path, colour, *markings, depth=5):
    """A solid body, with an outline heavy enough for so small a picture."""
    return form(path, colour, *markings, depth=depth, width=EDGE)


def limb(path, colour, width):
    return cord(path, colour, width, EDGE - .4)


def _leg(figure, view, side, ahead, lift):
    if view == SIDE:
        x, y = 51 - 17 * ahead + lift, 141 - lift - 2 * abs(ahead)
        boot = solid("M7 -12L7 2L-13 2Q-14 -6 -6 -7L-6 -12Z", figure.boots, depth=2)
        hose = figure.hose if side < 0 else shaded(figure.hose, .25)
        return (limb(f"M51 112Q{48 - 9 * ahead - lift} 124 {x} {y - 8}", hose, 10)
                + shift(x, y, turn(22 * ahead - 3 * lift, 0, 0, boot)))
    x = 50 + side * (13 if figure.dwarf else 11)
    y = 139 - lift + (4 if ahead > 0 else 8) * ahead
    return (limb(f"M{x} 112L{x} {y - 6}", figure.hose, 10)
            + shift(x, y, solid(whole("M0 -10L7 -10Q12 3 6 3L0 3", 0), figure.boots, depth=3)))


def _torso(figure, view, swing):
    half = (16 if view == SIDE else 20) + 5 * figure.dwarf
    left, right = 50 - half, 50 + half
    hem, flare = (131, 8) if figure.robed else (110 if figure.dwarf else 118, 3)
    sway = 3 * swing if figure.robed else swing
    outline = (f"M{left + 3} 76L{right - 3} 76Q{right + 1} 96 {right + flare + sway} {hem - sway}"
               f"Q50 {hem + 6} {left - flare + sway} {hem + sway}Q{left - 1} 96 {left + 3} 76Z")
    if figure.robed:
        trim = line(f"M10 {hem + sway - 4}Q50 {hem + 3} 90 {hem - sway - 4}", GOLD, 6)
    else:
        trim = line("M20 106Q50 110 80 106", shaded(LEATHER), 6)
        trim += patch(oval(50, 108, 4.5), GOLD) if view == FRONT else ""
    emblem = {FRONT: figure.emblem, SIDE: shift(-13, 0, figure.emblem), BACK: ""}[view]
    return solid(outline, figure.coat, emblem, trim)


def _arm(figure, shoulder, x, y, held="", tilt=0):
    sleeve = limb(f"M{shoulder} 86Q{(shoulder + 2 * x) / 3:.0f} {y - 10} {x} {y}",
                  figure.sleeves or figure.coat, 9)
    hand = flat(oval(x, y, 6.5), figure.hands, 3.2)
    held = shift(x, y, turn(tilt, 0, 0, held))
    return sleeve, held, hand


def _cape(figure, view, swing):
    if not figure.cape:
        return ""
    sway = 4 * swing
    if view == SIDE:
        return solid(f"M48 76L66 76Q78 96 {91 + sway} {120 - sway}Q76 132 58 126Z", figure.cape)
    return solid(f"M30 78L70 78Q80 102 {83 + sway} 128Q66 126 50 131Q34 126 {17 + sway} 128Q20 102 30 78Z",
                 figure.cape,
                 line(f"M41 96L{38 + sway} 126M59 96L{62 + sway} 126", shaded(figure.cape), 3))


def _upper_body(figure, view, swing):
    """Everything above the legs, farthest first."""
    torso, cape, head = _torso(figure, view, swing), _cape(figure, view, swing), figure.head(view)
    if view == SIDE:
        far = _arm(figure, 46, 21 - 2 * swing, 102 - 3 * swing, figure.weapon, -5 + 2 * swing)
        sleeve, held, hand = _arm(figure, 54, 55 + 12 * swing, 106 - 2 * abs(swing), figure.off_hand)
        return [*far, cape, shift(75, 94, figure.pack), torso, head, sleeve, hand, held]
    pack = shift(50, 96, figure.pack)
    armed = _arm(figure, 32, 17, 103 - 5 * swing, figure.weapon)
    sleeve, held, hand = _arm(figure, 68, 79, 103 + 5 * swing, figure.off_hand)
    if view == FRONT:
        return [cape, pack, armed[0], sleeve, torso, head, *armed[1:], hand, held]
    return [mirrored(armed[1], armed[0], armed[2], held, sleeve, hand), torso, cape, head, pack]


def frame(figure, view, step):
    """One pose of the walk: the body dips as the feet part."""
    swing, lifts = STEPS[step]
    legs = [_leg(figure, view, 1, -swing, lifts[1]), _leg(figure, view, -1, swing, lifts[0])]
    drop = 3 * abs(swing) + 12 * figure.dwarf
    ground = patch(oval(50, 142, 28, 6), INK, .3)
    return ground + "".join(legs) + shift(0, drop, *_upper_body(figure, view, swing))


def walk_sheet(figure):
    """Four steps across; rows walking down, left, right and up."""
    frames = []
    for row, view in enumerate((FRONT, SIDE, SIDE, BACK)):
        for step in range(len(STEPS)):
            pose = frame(figure, view, step)
            pose = mirrored(pose) if row == 2 else pose
            frames.append(f'<svg x="{100 * step}" y="{150 * row}" width="100" height="150">{pose}</svg>')
    return sheet(128, 192, frames, SCALE)
