"""Every button: a plate and a motif."""

from interface import faces, signs, things
from interface.brush import BRASS, LIME, SOUL, at, box, faded, fill, flat, glow, paired, raised
from interface.plates import LIT, MOSS, NIGHT, PLUM, WINE, flourishes, plate, rivet
from kit import BONE, GOLD, STONE, svg

TORCHLIGHT = "#f0a060"


def button(name, width, height, motif, scale=.88, face=PLUM, clear=None):
    """Keys kept as JPEG are square, to stand in rows; the others are rounded."""
    rounded = name.endswith(".png") and name != "btn_item.png"
    body = plate(width, height, face, 9 if rounded else 0, "#b8e070" if face == MOSS else TORCHLIGHT)
    if clear:
        body += flourishes(width, height, clear)
    return name, svg(width, height, body + at(width / 2, height / 2, raised(motif), scale))


def tool_bar_buttons():
    for name, motif, clear in (
            ("btn_build.jpg", things.hammer_and_bricks(), 28),
                               ("btn_function.jpg", signs.dropping_list(), 26),
            ("btn_research.jpg", things.flask(), 21), ("btn_menu.jpg", signs.three_bars(), 22),
            ("btn_return.jpg", signs.turning_back(), 22), ("btn_item.png", things.gleaming_chest(), 25),
            ("btn_creature.jpg", faces.monster(), 24), ("btn_promotion.jpg", things.crown(), 23),
            ("btn_ranking.jpg", things.trophy(), 22), ("btn_defend.jpg", things.shield(), 21),
            ("room_sort_1.jpg", things.lair_and_trap(), None), ("room_sort_2.jpg", things.shrine(), None),
            ("room_sort_3.jpg", things.corridor_and_stairs(), None)):
        yield button(name, 120, 40, motif, .94, clear=clear)


def panel_buttons():
    yield button("btn_ok.png", 110, 40, signs.tick(), face=MOSS, clear=21)
    yield button("btn_cancel.png", 110, 40, signs.cross(), face=WINE, clear=21)
    yield button("btn_go.png", 110, 40, signs.arrow_to_pin(), clear=28)
    yield button("btn_rename.png", 110, 40, things.quill_and_tag(), clear=28)
    yield button("btn_creature_create.jpg", 110, 40, faces.new_monster(), .94)
    yield button("btn_creature_synthesis.jpg", 110, 40, faces.merging_monsters(), 1.05)
    yield button("btn_creature_revive.jpg", 110, 40, faces.rising_ghost(), .94)
    yield button("btn_research_check.jpg", 110, 40, things.flask_and_tick(), .94)
    yield button("btn_build_cancel.png", 70, 40, things.crossed_out_hammer())
    yield button("btn_readme.png", 70, 40, signs.information_card(True), 1)
    yield button("btn_no_readme.png", 70, 40, signs.information_card(False), 1, NIGHT)
    yield button("btn_setup.png", 70, 40, signs.gear())
    yield button("btn_clear.png", 50, 50, things.eraser(), 1)
    yield button("btn_del_creature.png", 60, 30, things.waste_bin(), .7, NIGHT)
    yield button("btn_fb.png", 60, 60, signs.linked_bubbles(), 1.1)
    yield button("research_btn_room.png", 80, 30, things.room(), .72)
    yield button("research_btn_monster.png", 80, 30, faces.monster(), .72)
    yield button("research_btn_upgrade.png", 80, 30, signs.arrow("up", LIME), .72)


def switches():
    lit = glow(20, 0, 17, 17, "#ffe080", .8) + at(20, 0, signs.question(GOLD), .95)
    dim = at(20, 0, signs.question(STONE), .95)
    yield button("btn_newbie.jpg", 80, 40, at(-13, 0, signs.switch(True)) + lit, .92)
    yield button("btn_no_newbie.jpg", 80, 40, at(-13, 0, signs.switch(False)) + dim, .92, NIGHT)
    yield button("btn_hint.jpg", 80, 40, signs.bulb(True))
    yield button("btn_no_hint.jpg", 80, 40, signs.bulb(False), face=NIGHT)


def arrow_buttons():
    for way in signs.ARROWS:
        doorway = faded(at(0, -1, things.archway(), 1.25), .8)
        yield button(f"btn_pass_dir_{way}.png", 52, 52, doorway + at(0, 3, signs.arrow(way), .88), 1)
    for way in ("left", "right"):
        yield button(f"btn_arrow_{way[0]}.png", 60, 40, signs.arrow(way))
        yield button(f"arrow_{way}.jpg", 70, 70, signs.arrow(way), 1.55)
    for way in ("up", "down"):
        yield button(f"arrow_{way}.jpg", 84, 30, signs.arrowhead(way), .95, NIGHT)
        cap = plate(20, 20, PLUM, 5, thickness=.7) + at(10, 10, signs.arrowhead(way), .46)
        yield f"arrow_{way}_2.png", svg(20, 20, cap)


def caption_plates():
    """Long plates that leave their middle to a caption."""
    for name, motif in (("people", signs.gear()), ("music", things.loudspeaker()), ("lang", things.globe()),
                        ("video", things.window()), ("restart", things.gate()), ("exit", things.open_door()),
                        ("about", things.scroll()), ("save", things.open_chest("down", LIME)),
                        ("load", things.open_chest("up", SOUL))):
        body = (plate(240, 60, ("#4e3450", "#281a30"), thickness=2) + glow(25, 30, 24, 25, TORCHLIGHT, .5)
                + at(25, 30, raised(motif), .98) + rivet(230, 10) + rivet(230, 50))
        yield f"btn_{name}.jpg", svg(240, 60, body)
    stud = flat("M103 0l5-5l5 5l-5 5Z", BRASS[1], 1.2) + fill("M104 0l4-4V0Z", BRASS[0])
    yield "btn_none.png", svg(240, 56, plate(240, 56, WINE, 13, thickness=2.2) + at(120, 28, paired(stud)))
    yield "btn_setup_lang.png", svg(170, 40, plate(170, 40, NIGHT, 10) + at(18.5, 20, things.globe(), .74))


def speed_keys():
    """Pause, play and fast forward: unlit in a row, and each lit by itself."""
    symbols = {"a": box(-8, -9, 6, 18, 1) + box(2, -9, 6, 18, 1), "b": "M-6-10L10 0L-6 10Z",
               "c": "M-11-8L0-1V-8L12 0L0 8V1L-11 8Z"}
    row = ""
    for n, (letter, symbol) in enumerate(symbols.items()):
        row += at(n * 40, 0, plate(40, 40, NIGHT) + at(20, 20, flat(symbol, "#b4a0b4", 1.8)))
        yield f"speed_board_{letter}.jpg", svg(40, 40, plate(40, 40, LIT)
                                               + at(20, 20, raised(flat(symbol, BONE[0], 2))))
    yield "speed_board.jpg", svg(120, 40, row)


def pictures():
    for group in (tool_bar_buttons, panel_buttons, switches, arrow_buttons, caption_plates, speed_keys):
        yield from group()
