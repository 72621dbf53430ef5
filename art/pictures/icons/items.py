"""The items of equipment, in the order of their numbers: the humblest first, and any new one last."""

from arms import blood_cup, buckler, fist, sword, war_hammer
from emblems import (bolt, bone, closed_book, cog, drop, eye, feathered_wings, flame, gem, heart, hourglass,
                     orb, twinkle)
from kit import INK
from pen import (BLUE, BONE, BRONZE, FIRE, GOLD, GREEN, ICE, IRON, LEATHER, MIST, NIGHT, PURPLE, RED, STEEL,
                 TEAL, VIOLET, WHITE, WINE, WOOD, at, body, figure, flat, icon, inlay, line, oval, pair, rod,
                 shine, slab, star, symmetric)


def collar():
    spike = body("M40 54L50 28L60 54Z", STEEL)
    return at([pair(at(spike, 84, 46, 0.9, 84)),
               body(oval(50, 30, 42, 22), WINE, inlay(oval(50, 44, 34, 16), INK)),
               body("M8 30C10 54 90 54 92 30V54C88 84 12 84 8 54Z", RED,
                    [flat(star(x, y, (9, 7), 2), WHITE) for x, y in ((24, 56), (50, 61), (76, 56))]),
               at(figure(bone(GOLD)), 50, 87, 0.58)], turn=-12)


def bone_club():
    return at([body(symmetric("M50 4C58 -12 84 -6 78 14Q76 22 67 26Q58 56 58 88C74 94 64 114 50 104"), BONE,
                    line("M66 32L56 36M63 44L55 46", BONE.shade), shine("M31 10Q31 2 39 2")),
               body(slab(39, 60, 61, 86), RED, line("M39 72L61 66M39 81L61 75", RED.shade))], turn=42)


def whip():
    return [rod("M38 58C60 30 96 40 88 20C80 0 22 0 16 22C12 44 70 40 84 56C96 72 76 80 66 80Q54 82 62 94",
                WOOD, 7),
            rod("M12 90L36 60", RED, 12), orb(10, 92, 8, BRONZE), orb(38, 58, 7, BRONZE)]


def boot():
    return [body("M16 20H54Q48 48 56 60C70 68 82 66 82 48C100 60 94 92 62 92H14Q8 76 18 60Z", GREEN,
                 flat("M0 84H100V100H0Z", LEATHER.base), line("M38 44L50 48M38 55L52 57", BONE.light, 4)),
            body("M8 6H60L64 32L50 25L38 36L26 25L8 33Z", WOOD), orb(80, 44, 7, GOLD)]


def mallet():
    return at([rod("M50 0V100", WOOD, 11), rod("M50 78V100", TEAL, 12),
               body("M14 10Q50 2 86 10Q92 28 86 46Q50 54 14 46Q8 28 14 10Z", WOOD,
                    pair(inlay("M68 0H78V60H68Z", STEEL.base)), line("M40 20H58M42 34H60", WOOD.shade))],
              turn=38)


def cleaver():
    return at([rod("M34 66V102", WOOD, 13), flat(oval(34, 84, 2.5), BONE.light),
               body("M26 4Q52 6 76 -2L78 24L69 29L78 34Q80 52 76 68H26Z", STEEL,
                    line("M68 0V68", WHITE, 5, 0.7),
                    flat("M26 38Q38 30 42 44Q56 42 54 56L60 68H26Z", "#b4602e"),
                    flat(oval(56, 22, 5), "#b4602e"),
                    flat(oval(39, 17, 5)))], turn=36)


def dunce_cap():
    return at([body("M16 84Q36 44 48 2Q64 46 84 84Q50 102 16 84Z", BONE,
                    inlay("M10 72Q50 90 90 72V100H10Z", BLUE.base),
                    inlay("M36 46L54 42L57 60L38 64Z", RED.light)),
               body("M70 80C62 56 76 32 96 24C100 48 90 68 70 80Z", RED, line("M70 80L88 42", RED.shade)),
               orb(48, 4, 8, RED)], turn=-10)


def mitt():
    return at(fist(WOOD, WINE, STEEL), turn=16)


def fang_charm():
    fang = body("M39 26H61C66 50 58 70 44 84Q46 54 39 26Z", BONE)
    return [rod("M50 46C10 44 2 2 50 2C98 2 90 44 50 46", LEATHER, 5),
            pair(at(fang, 82, 60, 0.8, -26, flip=True)),
            at(fang, 50, 70, 1.05), pair(orb(74, 39, 9, TEAL)), orb(50, 46, 11, RED)]


def hunting_horn():
    return [rod("M20 52C20 4 56 2 72 34", RED, 5),
            body("M4 40L14 36C26 62 52 60 66 22L98 44C76 96 16 98 4 40Z", BONE,
                 inlay("M44 40L54 38L70 84L58 90Z", GOLD.base),
                 inlay("M26 46L32 52L20 78L12 70Z", GOLD.base)),
            at(body(oval(50, 50, 24, 11), GOLD, flat(oval(50, 49, 16, 5), LEATHER.shade)), 82, 32, turn=34),
            orb(8, 36, 7, GOLD)]


def bell():
    return at([rod("M50 -2V28", WOOD, 11), orb(54, 90, 9, GOLD),
               body(symmetric("M50 26C72 26 72 46 75 60Q78 72 88 78Q86 88 50 88"), STEEL,
                    line("M16 68Q50 78 84 68", GOLD.base, 6), shine("M35 58Q35 44 40 38", 5)),
               pair(body("M50 26Q68 8 78 16Q80 34 50 28Z", BLUE)), orb(50, 26, 6, BLUE)], turn=20)


def lantern():
    return [rod(oval(50, 8, 11), BRONZE, 5),
            body(symmetric("M50 32H78L72 84H50"), TEAL, flat(oval(50, 60, 20, 24), "#d6ffb0", 0.7)),
            at(flame(GREEN, "#f4ffb8"), 50, 60, 0.42), pair(rod("M78 34L72 84", IRON, 5)),
            body(symmetric("M50 14Q66 16 86 36H50"), IRON), body(slab(20, 82, 80, 95, 4), IRON)]


def clockwork_shield():
    return [cog(BRONZE, 10), body(oval(50, 50, 28), BONE, line("M50 30V50L64 58", width=5)),
            orb(50, 50, 6, RED)]


def crossbow():
    return at([line("M4 46L50 68L96 46", INK, 7), line("M4 46L50 68L96 46", BONE.light, 3),
               body(symmetric("M50 14H58V76L62 104H50"), WOOD),
               body(symmetric("M50 16Q84 18 100 48Q78 32 50 31"), STEEL), rod("M50 6V64", RED, 5),
               body(symmetric("M50 -12L61 12H50"), STEEL)], turn=45)


def horned_helm():
    return [pair(body("M72 38Q92 34 86 4C110 22 106 54 80 62Z", BONE)),
            body(symmetric("M50 18C74 18 84 38 84 60L80 88L64 94L62 70H50"), STEEL,
                 inlay("M44 10H56V60H44Z", BRONZE.base), line("M68 32L62 40L70 44", IRON.shade),
                 shine("M26 46Q27 36 35 30")),
            flat("M37 66H63V86H37Z"), body(symmetric("M50 54H86V67H57L55 88H50"), BRONZE,
                                           pair(flat(oval(73, 60, 2.6), BONE.light)))]


def war_axe():
    return at([rod("M50 2V106", LEATHER, 10), rod("M50 80V100", RED, 11),
               pair(body("M54 22Q70 20 76 2C100 18 100 50 76 66Q70 46 54 44Z", STEEL,
                         line("M78 8C94 22 94 46 78 60", WHITE, 5))),
               body(slab(41, 17, 59, 49), BRONZE)], turn=36)


def almanac():
    owl = [pair(body("M50 34L78 14L74 40Z", GOLD), inlay(oval(64, 42, 14), GOLD.light),
                flat(oval(63, 42, 6))),
           body("M43 52H57L50 70Z", FIRE)]
    return at([closed_book(TEAL, at(owl, 55, 49, 0.92)), body(slab(78, 58, 94, 72), GOLD)], turn=-8)


def breastplate():
    return [body(symmetric("M50 76H74L80 94Q64 100 50 100"), GOLD),
            body(symmetric("M50 20Q62 20 64 8L80 14C78 34 84 44 80 58L72 80Q60 86 50 86"), STEEL,
                 line("M34 8Q38 24 50 24Q62 24 66 8", GOLD.base, 8)),
            pair(body("M72 10C90 4 102 20 100 42Q80 42 72 10Z", GOLD)), at(heart(), 50, 53, 0.44)]


def bramble_shield():
    kite = symmetric("M50 2C70 2 86 10 86 28C86 56 68 84 50 102")
    thorns = pair([body(path, BONE)
                   for path in ("M76 8L98 2L86 26Z", "M84 34L102 44L78 54Z", "M74 62L86 80L62 80Z")])
    return [thorns, body(kite, GOLD),
            at(body(kite, GREEN, line("M50 50C30 62 66 72 48 96", "#24502c", 7)), 50, 48, 0.8),
            [orb(50 + dx, 38 + dy, 10, RED) for dx, dy in ((0, -11), (11, -3), (7, 10), (-7, 10), (-11, -3))],
            orb(50, 38, 6, GOLD)]


def everglass():
    return [at(feathered_wings(), 50, 56, 0.9), at(hourglass(GOLD, BLUE.base), 50, 52, 0.86),
            gem(50, 8, 8, ICE)]


def red_thirst():
    wavy = body("M38 66C28 52 44 44 36 30C30 16 48 6 52 -14C68 4 58 12 65 26C72 40 58 50 63 66Z", RED,
                line("M50 62C44 48 56 42 50 28Q46 16 52 4", "#ffd2c0", 3.5))
    guard = pair(body("M52 64Q70 64 82 46Q94 62 88 82Q80 72 72 82Q64 74 52 80Z", VIOLET))
    dagger = [wavy, rod("M50 74V96", BONE, 10), gem(50, 102, 8), guard, orb(50, 72, 9, GOLD)]
    return [at(dagger, turn=45), at(drop(), 90, 54, 0.26)]


def mantle():
    return [body("M50 26C76 28 80 56 98 84Q82 96 68 88Q50 100 32 88Q18 96 2 84C20 56 24 28 50 26Z", BLUE,
                 flat("M50 44L68 100H32Z", NIGHT.shade), pair(line("M50 44L68 96", GOLD.base, 4)),
                 twinkle(24, 70, 9), twinkle(75, 66, 8)),
            body("M54 -4C72 8 78 26 72 38Q50 54 28 38C22 20 36 8 54 -4Z", BLUE,
                 flat("M50 14Q68 24 63 36Q50 44 37 36Q32 24 50 14Z"),
                 pair(flat(oval(57, 30, 3.4), ICE.light))),
            gem(50, 49, 7, GOLD),
            pair(body("M56 98Q56 86 68 88Q74 76 86 84Q102 82 100 96Q80 104 56 98Z", MIST))]


def stormfork():
    fork = [rod("M50 44V110", BLUE, 9),
            body(symmetric("M50 -16L62 8L55 8V34Q70 34 70 18H64L78 -4L84 20C84 42 68 48 56 50V58H50"), GOLD),
            gem(50, 43, 7, ICE)]
    return [at(bolt(ICE), 16, 30, 0.46, -8), at(bolt(ICE), 74, 82, 0.42, 10), at(fork, turn=42)]


def wolf_mask():
    return [pair(body("M58 22L88 -4Q98 18 86 44Z", GOLD, flat("M70 24L85 9Q89 20 83 32Z", WINE.base))),
            body(symmetric("M50 14Q76 14 86 38L100 58L86 60L90 74L68 78Q60 98 50 98"), GOLD,
                 pair(flat("M54 52L82 34Q82 60 62 58Z"), flat("M61 51L77 41Q75 55 64 54Z", "#ff5a32"),
                      line("M58 58Q64 72 62 84", GOLD.shade, 4))),
            pair(body("M57 90L68 82L65 104Z", MIST)), flat(symmetric("M50 76H60Q59 87 50 89")),
            gem(50, 30, 8, TEAL)]


def last_sunrise():
    fire = ("M28 70C10 56 22 46 12 28L25 35C16 18 26 10 24 -6L36 3Q40 -14 52 -26Q56 -10 64 -4L76 -12"
            "C74 6 86 14 78 32L88 24C80 44 90 56 72 70Z")
    steel = body(symmetric("M50 -16L65 6L62 72H50"), MIST, flat("M50 -16H70V72H50Z", GOLD.base, 0.7))
    guard = body(symmetric("M50 62Q70 68 90 54Q90 68 80 72L84 78Q66 86 50 82"), GOLD)
    return [at([flat(fire, FIRE.base), at(flat(fire, GOLD.light), 50, 46, 0.74),
                figure(steel, rod("M50 80V98", WINE, 10), orb(50, 103, 8, GOLD), guard, gem(50, 73, 9))],
               turn=45)]


def night_crown():
    return [body(oval(50, 50, 36, 32), PURPLE),
            body(symmetric("M50 4L61 44L75 20L80 50L100 30L86 82Q68 90 50 90"), GOLD),
            body("M12 76Q50 86 88 76L86 92Q50 102 14 92Z", GOLD,
                 [flat(oval(x, y, 4), RED.base) for x, y in ((26, 87), (50, 90), (74, 87))]),
            at(eye(VIOLET.base), 50, 62, 0.52), pair(orb(75, 18, 6, VIOLET), orb(99, 28, 6, VIOLET)),
            gem(50, 4, 9, VIOLET), twinkle(22, 58, 13)]


def pictures():
    items = [collar(), bone_club(), whip(), boot(), mallet(), cleaver(), dunce_cap(), mitt(), buckler(),
             at(sword(), turn=45),
             fang_charm(), hunting_horn(), bell(), lantern(), clockwork_shield(), crossbow(), horned_helm(),
             war_axe(),
             almanac(), breastplate(), bramble_shield(), everglass(), blood_cup(wings=True), red_thirst(),
             at(war_hammer(), turn=38), mantle(), stormfork(), wolf_mask(),
             last_sunrise(), night_crown()]
    for number, drawing in enumerate(items, 1):
        yield f"eq_{number}.png", icon(32, drawing)
