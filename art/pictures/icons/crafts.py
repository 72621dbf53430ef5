"""Emblems of the practical researches: kennels, workshops, drill and farming."""

from arms import hammer, shield, sword
from emblems import bone, burst, cog, coin, gem, orb, skull, spark, spike_trap
from faces import dog, knight_helm
from pen import (BLUE, BONE, BRONZE, GOLD, GREEN, ICE, IRON, LEATHER, RED, STEEL, STONE, STRAW, TEAL, VIOLET,
                 WHITE, WOOD, around, at, body, figure, flat, inlay, line, oval, pair, rod, shine, slab,
                 symmetric)


def leash():
    return [rod("M22 34C30 60 52 40 56 20C62 -2 96 4 88 30L76 52", LEATHER, 6),
            at(rod(oval(50, 50, 11, 18), LEATHER, 7), 14, 20, turn=-26), rod(oval(66, 74, 30, 17), RED, 11),
            [flat(oval(x, y, 3.4), WHITE) for x, y in ((44, 85), (66, 91), (88, 85))], orb(75, 55, 7, GOLD)]


def whistle():
    return [rod(oval(8, 74, 11), RED, 5),
            body("M42 34H100V52L70 58C74 100 14 102 14 64C14 46 26 34 42 34Z", STEEL,
                 flat("M56 32H68V44H56Z"),
                 line(oval(42, 65, 13), STEEL.shade, 4), shine("M24 56Q28 44 42 42")),
            line("M46 20L38 6M62 18V0M78 20L88 6", BLUE.base, 6)]


def dog_ghost():
    return [body("M18 56C14 92 50 108 104 98Q90 92 88 84Q104 82 110 68Q88 74 80 56Z", ICE),
            at(dog(ICE), 48, 42, 0.86)]


def blueprint():
    return at([body("M10 12H104V86H10Z", BLUE, at(line(cog(IRON).path, WHITE, 7), 60, 49, 0.56),
                    line(oval(60, 49, 7), WHITE, 3.5), line("M88 20H97V30M97 68V78H88", ICE.base)),
               body(slab(0, 4, 20, 94, 9), ICE)], turn=-6)


def floor_plan():
    return [body("M2 12L36 6L68 12L102 6V88L68 94L36 88L2 94Z", BONE,
                 flat("M36 0H68V100H36Z", BONE.shade, 0.3),
                 line("M28 32H76V70H30", LEATHER.base, 7), inlay(slab(13, 21, 41, 45, 1), TEAL.base),
                 inlay(slab(62, 20, 90, 46, 1), GOLD.base), inlay(slab(58, 58, 90, 80, 1), VIOLET.base),
                 line("M16 62L32 78M32 62L16 78", RED.base, 6))]


def anvil():
    return [body("M-4 48H98V62Q74 64 72 78L86 92V100H24V92L40 78Q38 68 26 66Q6 62 -4 48Z", IRON,
                 shine("M20 54H84")),
            burst(30, 36, 22), at(hammer(), 70, 18, 0.62, -68)]


def recycling(grand=False):
    bend = [rod("M8 38C14 8 50 -4 74 12", GOLD if grand else GREEN, 10),
            body("M82 -4L96 32L60 26Z", GOLD if grand else GREEN)]
    if not grand:
        return [around(bend, 2), at(bone(), scale=0.7, turn=-30)]
    return [around(bend, 2), pair(at(bone(), 50, 56, 0.86, 26)), at(figure(skull()), 50, 46, 0.54)]


def gears():
    return [at(cog(STEEL, 7), 88, 28, 0.54, 10), at(cog(IRON, 6), 88, 76, 0.44), at(cog(BRONZE), 36, 54, 0.8)]


def golden_gears():
    return [pair(at(cog(BRONZE, 7), 96, 70, 0.52)), figure(cog(GOLD, 10)), gem(50, 50, 16),
            spark(102, 16, 14, ICE),
            spark(0, 20, 10, ICE)]


def sharpened_spikes():
    return [spike_trap(WOOD), spark(54, 12, 18), spark(86, 32, 12)]


def dummy(armoured=False):
    post = [rod("M50 70V98", WOOD, 10), body(slab(28, 92, 72, 102), WOOD), rod("M10 48H90", WOOD, 9)]
    trunk = symmetric("M50 36H70Q78 60 68 82H50")
    if not armoured:
        return [post, body(trunk, STRAW, flat(oval(50, 59, 15), RED.base), flat(oval(50, 59, 9), WHITE),
                           flat(oval(50, 59, 4), RED.base)),
                body(oval(50, 20, 19), STRAW, pair(line("M54 14L62 22M62 14L54 22")), line("M43 30H57"))]
    return [post, body(trunk, STEEL, line("M50 38V72M28 72H72", GOLD.base, 5)),
            at(knight_helm(), 50, 20, 0.5),
            at(sword(), 4, 32, 0.58, -10), at(shield(2), 90, 56, 0.48)]


def leaf(paint=GREEN):
    """A leaf that grows upwards from the middle of the box."""
    return body("M50 50C28 36 34 12 50 0C66 12 72 36 50 50Z", paint, line("M50 48V16", paint.shade))


def seedling():
    return [rod("M50 84Q56 62 48 44", GREEN, 7), at(leaf(), 48, 48, 1.0, -56), at(leaf(), 50, 46, 1.15, 46),
            body("M10 98Q16 80 32 80Q50 68 68 80Q84 80 90 98Z", LEATHER,
                 flat(oval(38, 88, 4, 3), WOOD.light))]


def herbs():
    leaves = [at(leaf(paint), 50, 62, size, turn) for paint, size, turn in
              ((TEAL, 1.05, -68), (TEAL, 1.05, 68), (GREEN, 1.2, -32), (GREEN, 1.2, 32), (TEAL, 1.3, 0))]
    return [rod("M50 62L38 96M50 62V100M50 62L62 96", GREEN, 5), leaves, body(slab(38, 66, 62, 77), RED),
            pair(orb(72, 40, 7, VIOLET)), orb(50, 28, 8, VIOLET)]


def wheat():
    grains = [pair(body(f"M50 {y + 14}Q50 {y} 63 {y - 3}Q66 {y + 12} 50 {y + 14}Z", GOLD))
              for y in (36, 23, 10)]
    ear = [rod("M50 48V100", STRAW, 5), body("M50 -6Q62 8 50 20Q38 8 50 -6Z", GOLD), grains]
    return [pair(at(ear, 67, 56, 0.96, 36)), at(ear, 50, 48), body(slab(38, 72, 62, 83), RED)]


def loot_bag():
    return [body("M38 30L26 6Q40 12 48 4Q58 12 74 6L62 30C86 42 96 70 86 86Q50 102 14 86C4 70 14 42 38 30Z",
                 WOOD,
                 at(flat(skull().path, BONE.light), 48, 62, 0.42), flat(oval(41, 62, 4.5)),
                 flat(oval(55, 62, 4.5))),
            rod("M36 30H64", RED, 7), at(coin(), 98, 82, 0.32), at(coin(), 78, 88, 0.32)]


def deep_stairs():
    steps = body("M0 20H26V40H50V60H74V80H100V100H0Z", STONE,
                 line("M0 25H24M26 45H48M50 65H72M74 85H98", WHITE, 4, 0.6),
                 line("M0 60H32M16 60V80M0 80H56M40 80V100", STONE.shade))
    return [steps, at(figure(body(symmetric("M50 4L90 52H68V94H50"), RED)), 80, 28, 0.56, 140)]
