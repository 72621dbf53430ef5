"""The adventurers: each profession has a colour and an outline of its own."""
import gear
import heads
from heads import RED, WHITE
from inking import GOLD, STEEL, line, oval, patch
from rig import LEATHER, SKIN, Figure, walk_sheet

BLUE = "#3478e0"


def stole(colour, width=11):
    return line("M50 76L50 136", colour, width)


PROFESSIONS = {
    "none": Figure(heads.nobody, "#94909c", hose="#74707c", boots="#5c5864", hands="#b4b0b8"),
    "adventurer": Figure(heads.novice, "#6cc0ec", sleeves=WHITE, emblem=line("M34 78L66 106", LEATHER, 5),
                         weapon=gear.CUDGEL, pack=gear.KNAPSACK),
    "warrior": Figure(heads.warrior, RED, sleeves=SKIN, emblem=line("M34 78L66 106", GOLD, 5),
                      weapon=gear.sword(54), off_hand=gear.round_shield("#b8402c")),
    "magician": Figure(heads.magician, BLUE, emblem=stole("#9ad4ff", 7), weapon=gear.CROOKED_STAFF,
                       robed=True),
    "knight": Figure(heads.knight, STEEL, hose=STEEL, boots="#74809c", hands=STEEL, emblem=stole(BLUE, 16),
                     weapon=gear.LANCE, off_hand=gear.kite_shield(BLUE, line("M-16 6L0 -6L16 6", WHITE, 6))),
    "thief": Figure(heads.thief, "#3c8a3c", hose="#5c4430", emblem=line("M66 78L34 106", LEATHER, 6),
                    weapon=gear.DAGGER, pack=gear.SWAG),
    "priest": Figure(heads.priest, WHITE, emblem=stole("#2ab4ac"), weapon=gear.SUN_STAFF,
                     off_hand=gear.PRAYER_BOOK, robed=True),
    "berserker": Figure(heads.berserker, "#eea878", hose="#8a5a34", boots="#c8b8a0",
                        emblem=line("M32 80L68 106M68 80L32 106", LEATHER, 5), weapon=gear.GREAT_AXE),
    "great_magician": Figure(heads.archmage, "#8a48d0", emblem=stole(GOLD, 7), weapon=gear.ORB_STAFF,
                             cape="#5a2c98", robed=True),
    "paladin": Figure(heads.paladin, GOLD, hose=WHITE, boots=GOLD, hands=WHITE, emblem=stole(WHITE, 14),
                      weapon=gear.WAR_HAMMER, off_hand=gear.kite_shield(WHITE, patch(oval(0, -1, 8), GOLD)),
                      cape=WHITE),
    "assassin": Figure(heads.assassin, "#3c3860", hose="#3c3860", boots="#686088",
                       emblem=line("M34 84L66 104", "#8880b0", 4), weapon=gear.SICKLE_BLADE,
                       off_hand=gear.REVERSED_BLADE),
    "bishop": Figure(heads.bishop, "#c82c64", sleeves=WHITE, emblem=stole(GOLD, 19) + stole(WHITE),
                     weapon=gear.CROZIER, cape="#c82c64", robed=True),
    "brave": Figure(heads.hero, "#2c58d8", hose=WHITE, boots=GOLD,
                    emblem=patch("M50 84L60 93L50 103L40 93Z", GOLD),
                    weapon=gear.SUNBLADE,
                    off_hand=gear.kite_shield(GOLD, patch("M0 -11L9 0L0 12L-9 0Z", BLUE)),
                    cape=RED),
    "dwarf_miner": Figure(heads.miner, "#4c7ca8", sleeves="#d8b878", weapon=gear.PICKAXE, dwarf=True),
    "dwarf_warrior": Figure(heads.dwarf_warrior, "#78849c", boots="#565e74", weapon=gear.BEARDED_AXE,
                            off_hand=gear.round_shield("#2a8c78"), dwarf=True),
}


def pictures():
    for name, figure in PROFESSIONS.items():
        yield f"pro_{name}.png", walk_sheet(figure)
