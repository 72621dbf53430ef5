"""The research icons. Each keeps to the top of its tile, since the price is written underneath."""

import crafts
import magic
from arms import blood_cup, hammer, nozzle
from emblems import banner, crown, drop, flame, hourglass, plus, rising_arrow, spark, spike_trap
from faces import dog, ghost, goblin, imp
from pen import GOLD, IRON, RED, at, body, figure, fit, glow, line, pair, picture, slab

# The pale light behind an emblem tells its field of study.
HEAT, SOIL, AIR, SHADOW = "#ffb060", "#d8b878", "#8fe0d4", "#c49cf0"
ARCANE, BLOOD, HOLY, WORK, LIFE = "#9cbcff", "#ff9c9c", "#ffe070", "#b4c4d4", "#b4e078"


def tile(aura, emblem):
    return picture(50, glow(25, 22, 23, aura, 0.8), fit(figure(emblem), 4.5, 4, 45.5, 35))


def raised(subject):
    return [subject, at(rising_arrow(), 104, 46, 0.6)]


def flame_trap():
    return [at(flame(), 50, 42, 0.84),
            body(slab(8, 74, 92, 96, 5), IRON, line("M26 81V89M42 81V89M58 81V89M74 81V89", "#ffb43a", 5))]


ROOM_RESEARCHES = {
    1: (HEAT, magic.fire()),
    2: (SOIL, magic.earth()),
    3: (AIR, magic.wind()),
    4: (SHADOW, magic.darkness()),
    5: (ARCANE, magic.cosmos()),
    6: (ARCANE, magic.spell_book()),
    7: (ARCANE, magic.spell_book(grand=True)),
    8: (HEAT, magic.fire(grand=True)),
    9: (SOIL, magic.earth(grand=True)),
    10: (AIR, magic.wind(grand=True)),
    11: (SHADOW, magic.darkness(grand=True)),
    12: (ARCANE, magic.cosmos(grand=True)),
    13: (SHADOW, magic.magic_circle()),
    14: (ARCANE, magic.wizard_staff()),
    15: (SHADOW, magic.black_book()),
    16: (BLOOD, [drop(), at(drop(), 96, 74, 0.3), at(drop(), 8, 36, 0.22)]),
    17: (HOLY, magic.blessing()),
    18: (SHADOW, magic.nightmare()),
    19: (ARCANE, magic.portal()),
    20: (SHADOW, magic.cursed_crown()),
    21: (ARCANE, magic.magic_cube()),
    22: (HOLY, magic.blessing(grand=True)),
    23: (SHADOW, magic.nightmare(grand=True)),
    24: (HEAT, magic.glowing_fist()),
    25: (BLOOD, [blood_cup(GOLD), pair(at(drop(), 100, 50, 0.32))]),
    26: (SOIL, crafts.leash()),
    27: (SOIL, crafts.whistle()),
    28: (HOLY, [dog(), at(figure(crown()), 50, 4, 0.52), pair(spark(108, 62, 13))]),
    29: (WORK, crafts.blueprint()),
    30: (HEAT, at(nozzle(), turn=-28)),
    31: (WORK, [at(hammer(), turn=40)]),
    32: (LIFE, crafts.recycling()),
    33: (SHADOW, magic.hex_doll()),
    34: (WORK, crafts.floor_plan()),
    35: (LIFE, [at(imp(), 84, 36, 0.78, 10), at(goblin(), 28, 58, 0.8, -8)]),
    36: (WORK, crafts.gears()),
    37: (HEAT,
         [at(nozzle(), 50, 22, turn=-8), at(nozzle(), 50, 78, turn=8), body(slab(-10, 8, 8, 92), IRON)]),
    38: (WORK, crafts.anvil()),
    39: (LIFE, crafts.recycling(grand=True)),
    40: (SHADOW, magic.hex_doll(grand=True)),
    41: (ARCANE, crafts.dog_ghost()),
    42: (WORK, crafts.sharpened_spikes()),
    43: (BLOOD, magic.enchanted_claw()),
    44: (AIR, magic.enchanted_hide()),
    45: (SOIL, crafts.dummy()),
    46: (SOIL, crafts.dummy(armoured=True)),
    47: (BLOOD, magic.enchanted_claw(grand=True)),
    48: (AIR, magic.enchanted_hide(grand=True)),
    49: (LIFE, crafts.seedling()),
    50: (LIFE, crafts.herbs()),
    51: (HOLY, crafts.wheat()),
    52: (HOLY, magic.harp()),
    53: (ARCANE, magic.shining_stars()),
    54: (HOLY, crafts.golden_gears()),
}

UPGRADES = {
    1: (HEAT, [imp(), at(plus(), 100, 72, 0.5)]),
    2: (HOLY, [banner(), pair(spark(104, 52, 13))]),
    3: (LIFE, [goblin(), at(rising_arrow(GOLD), 104, 66, 0.58)]),
    4: (WORK, [line("M-10 22H22M-18 44H18M-10 66H10", RED.base, 7), at(hammer(), turn=36)]),
    5: (ARCANE, [ghost(), at(hourglass(), 100, 64, 0.62)]),
    6: (HOLY, crafts.loot_bag()),
    7: (SOIL, crafts.deep_stairs()),
    8: (WORK, raised(spike_trap())),
    9: (HEAT, raised(flame_trap())),
}


def pictures():
    for prefix, table in (("research_room", ROOM_RESEARCHES), ("research_upgrade", UPGRADES)):
        for number, (aura, emblem) in table.items():
            yield f"{prefix}_{number}.png", tile(aura, emblem)
