"""Traps. Each stands above the place where the map draws its gauge."""
from brushes import (BLOOD, BRASS, GOLD, INK, IRON, PURPLE, SKY, STEEL, VIOLET, WHITE, around, at, box, dim,
                     flat, glow, inked, inside, line, oval, pair, rod, shadow, small, solid, symmetric)
from dens import doghouse
from floors import paving
from props import DUSKFIRE, barrel, bone_litter, candles, crystals, drum, flame, horns, skull, twinkles


def spike(height):
    blade = f"M-3.4 0L0 {-height}L3.4 0Q0 1.8 -3.4 0Z"
    return (flat(oval(0, .3, 4.8, 2.3)) + inked(blade, "#f4f8fc", .9)
            + inside(blade, flat("M0 -20H5V3H.8Z", "#8f9ab3")))


def spike_plate(frame, columns=3):
    """Its near edge lies on the origin."""
    half = columns * 5 + 4
    rivets = pair(flat(oval(half - 2.5, -27.5, .9) + oval(half - 2.5, -5.5, .9), STEEL))
    warning = line("".join(f"M{x} 1l4 -5" for x in range(-half, half, 7)), GOLD, 2.4)
    spikes = (at((column - (columns - 1 - row % 2) / 2) * 10, -23 + row * 8,
                 spike(12 if (row + frame) % 2 else 9.5))
              for row in range(3) for column in range(columns - row % 2))
    return (flat(box(-half + 2, -28, 2 * half + 2, 31, 3), INK, .3)
            + solid(box(-half, -30, 2 * half, 30, 2.5), "#74424a", rivets,
                    inside(box(-half, -3.5, 2 * half, 4, 0), flat(box(-40, -4, 80, 5)), warning), depth=1)
            + "".join(spikes))


def fire_vent(frame):
    """A brass devil's head that breathes straight up."""
    face = pair(flat("M2 -7L8 -10Q8 -5 2 -7Z", "#fff0a0"), line("M1.5 -7L8.5 -10.5", INK, 1.2))
    return (glow(0, -6, 25, INK, .7, .6) + at(0, -4, drum(15, 3, IRON)) + at(0, -16, flame(frame, 1.28))
            + horns(9, -14, .65) + at(0, -4, solid(symmetric("M0 -13L9 -15Q13 -6 8 -1Q4 1 0 1"), BRASS, face,
                                                    line("M-4 -3.5V-1M0 -3V-.5M4 -3.5V-1", INK, 1.3))))


def fright_box(frame):
    """A ghost on a spring, leaping from its box."""
    sheet = ("M0 -13C8 -13 9 -6 9 -3Q12 -4 14 -8Q16 -1 9 3L9 9L5 6.5L2.5 10L-1 6.5L-4 10L-6 6.5L-9 8L-9 3"
             "Q-16 -1 -14 -8Q-12 -4 -9 -3C-9 -6 -8 -13 0 -13Z")
    face = pair(flat("M1.4 -4.6L6 -8Q7 -2 1.4 -4.6Z")) + flat(oval(0, 1, 2.8, 2.6 + frame), "#4a1440")
    return (shadow(15) + glow(0, -28, 24, VIOLET, .55)
            + pair(small("M9 -14L16 -19L17 -15L10 -10Z", dim(PURPLE, .2)))
            + inked("M-10 -12L-8 -16H8L10 -12Z", INK) + rod("M0 -13L4 -16L-4 -18L4 -21L0 -24", STEEL, 1.2, .8)
            + solid(box(-10, -12, 20, 12), PURPLE, line(box(-8, -10, 16, 8), GOLD, .9),
                    flat("M0 -9L3 -6L0 -3L-3 -6Z", GOLD))
            + at(0, -29 - 1.5 * frame, solid(sheet, "#eee8ff", face, edge=1.4), turn=12 * frame - 6))


def warp_circle(frame, reach=17):
    """Centred on the origin."""
    depth = reach * .72
    runes = ("M-1 -1.4L1 0L-1 1.4", "M0 -1.4V1.4M-1.2 0H1.2", "M-1.2 1.2L0 -1.4L1.2 1.2")
    ring = (at(x, y, line(runes[i % 3], SKY, .8))
            for i, (x, y) in enumerate(around(12, reach - 2.6, depth - 2.3, 15 * frame)))
    arms = "".join(at(0, 0, flat("M0 0C4 -4 10 -1 9 7C13 -3 4 -9 -1 -2Z", "#e6fbff"),
                      turn=90 * i + 45 * frame)
                   for i in range(4))
    well = oval(0, 0, reach - 5.5, depth - 4.6)
    return (solid(oval(0, 0, reach, depth), "#34407c", depth=1) + "".join(ring) + inked(well, "#2a86e0", .6)
            + inside(well, f'<g transform="scale({reach / 16:g} {reach / 24:g})">{arms}</g>')
            + glow(0, -5, reach + 7, SKY, .4)
            + line(f"M-9 {-6 - 4 * frame}v-9M0 {-14 + 3 * frame}v-11M9 {-7 - 3 * frame}v-8", SKY, 1.1, .8)
            + twinkles(frame, WHITE, (-9, -21), (8, -23)))


def spike_trap(frame):
    return (paving("#85808c") + at(50, 51, spike_plate(frame, 4)) + at(14, 58, bone_litter())
            + flat("M78 50q5 -3 8 0q4 3 -1 4q-6 2 -7 -4Z" + oval(88, 57, 1.5, 1), BLOOD, .85))


def spike_gallery(frame):
    return (paving("#85808c") + at(25, 51, spike_plate(frame)) + at(75, 51, spike_plate(1 - frame))
            + at(50, 59, skull(), turn=14, size=.85))


def spiked_kennel(frame):
    return paving("#8c7e76") + at(25, 51, spike_plate(frame)) + at(74.5, 49, doghouse(frame), size=.95)


def flame_trap(frame):
    pipes = rod("M16 44H36M64 44H84", BRASS, 3)
    return (paving("#80605a") + pipes + at(15, 48, barrel()) + at(85, 48, barrel())
            + at(50, 51, fire_vent(frame)))


def flame_gallery(frame):
    return (paving("#80605a") + rod("M7 32V44H93V32", BRASS, 3) + at(31, 51, fire_vent(frame))
            + at(67, 51, fire_vent(1 - frame)))


def fear_trap(frame):
    return (paving("#645a7c") + at(50, 52, fright_box(frame)) + at(18, 48, candles(frame, DUSKFIRE))
            + at(82, 48, candles(1 - frame, DUSKFIRE), flip=True))


def gallery_of_frights(frame):
    return paving("#645a7c") + at(31, 52, fright_box(frame)) + at(67, 52, fright_box(1 - frame))


def warp_trap(frame):
    return (paving("#66728f") + at(50, 35, warp_circle(frame, 24)) + at(15, 44, crystals(SKY))
            + at(85, 44, crystals(SKY)))


def twin_warp(frame):
    return paving("#66728f") + at(30, 38, warp_circle(frame, 18)) + at(69, 38, warp_circle(1 - frame, 18))


ROOMS = {4: spike_trap, 5: flame_trap, 8: spiked_kennel, 18: spike_gallery, 19: flame_gallery, 48: fear_trap,
         49: warp_trap, 51: gallery_of_frights, 52: twin_warp}
