"""Icons of what an item does: for the dungeon in reds and purples, for a hero in blues and golds."""

from arms import dungeon_shield, falchion, hero_shield, sword
from emblems import (coin, drop, fangs, feathered_wings, halo, heart, horns, hourglass, open_book, paw, plus,
                     rising_arrow, skull, spark, spike_trap)
from pen import BLUE, BONE, GOLD, ICE, MIST, RED, VIOLET, at, body, figure, icon, line, pair, rod, slab


def qualified(subject, sign):
    """A subject with a smaller sign at its lower right."""
    return [at(subject, 42, 42, 0.86), at(sign, 76, 72, 0.54)]


def turned_blow(shield, paint):
    """A blow glancing off a shield."""
    rebound = body("M98 2L108 14L80 42L96 58L104 50L108 88L70 84L79 75L50 44Z", paint)
    return [at(shield, 36, 48, 0.94, -6), at(figure(rebound), 50, 52, 0.9)]


def dungeon_effects():
    trap, blade = spike_trap(VIOLET, MIST), at(falchion(), scale=1.25, turn=28)
    return {
        "atk": at(falchion(), turn=45),
        "def": dungeon_shield(),
        "hp": [at(horns(), 50, 42, 0.8), heart()],
        "exp": [open_book(VIOLET), body("M44 74H56V102L50 95L44 102Z", RED), spark(50, 14, 18, RED)],
        "plus_damage": [at(falchion(), 38, 48, 0.9, 26), at(rising_arrow(VIOLET), 76, 70, 0.56)],
        "minu_damage": turned_blow(dungeon_shield(), RED),
        "dead": [at(horns(RED), 50, 48, 0.95), skull(eyes="#ff4a3a")],
        "vampire": [fangs(VIOLET), pair(at(drop(), 70, 92, 0.26))],
        "recover": [at(heart(), 44, 44, 0.95), at(plus(BONE), 76, 72, 0.52)],
        "t_plus_damage": qualified(trap, blade),
        "t_restore": qualified(trap, hourglass(RED)),
        "t_resource": qualified(trap, coin()),
        "d_plus_damage": qualified(paw(VIOLET), blade),
        "d_restore": qualified(paw(VIOLET), hourglass(RED)),
        "d_resource": qualified(paw(VIOLET), coin()),
    }


def hero_effects():
    return {
        "none": [rod(slab(8, 8, 92, 92, 20), BLUE, 8), line(slab(26, 26, 74, 74, 10), GOLD.base, 4, 0.5)],
        "atk": at(sword(2), turn=45),
        "def": hero_shield(),
        "hp": [at(feathered_wings(GOLD), 50, 40, 0.86), at(heart(BLUE), 50, 58, 0.84)],
        "plus_damage": [at(sword(2), 38, 48, 0.9, 26), at(rising_arrow(GOLD), 78, 70, 0.56)],
        "minu_damage": turned_blow(hero_shield(), ICE),
        "dead": [skull(MIST, eyes=ICE.base), halo(6)],
        "vampire": [fangs(BLUE), at(drop(), 69, 92, 0.3)],
        "t_minu_damage": [at(spike_trap(BLUE), 42, 56, 0.9), at(hero_shield(), 72, 38, 0.7, 10)],
    }


def pictures():
    for prefix, effects in (("effect", dungeon_effects()), ("adv_effect", hero_effects())):
        for name, drawing in effects.items():
            yield f"{prefix}_{name}.png", icon(30, drawing)
