"""Boards, row plates and tiles: the grounds on which text is read."""

from interface.brush import BRASS, box, clipped, fill, flat, glow, line, mottle, wash
from interface.plates import NIGHT, board, corner_caps, plate, rivet, sheet
from kit import INK, svg

PARCHMENT = (("#f8edcc", "#e9d5a4"), "#96642c")
CREAM = (("#fff8e2", "#f2e4bc"), "#a87c40")
TAN = (("#b09b74", "#a08a64"), "#5a3c20")
SOOT = (("#201919", "#161111"), "#3c2434")


def message_board(width, height):
    """Parchment in a heavier frame of slate."""
    frame = box(1, 1, width - 2, height - 2, 4)
    studs = "".join(rivet(x, y, 1.6) for x in range(60, width - 40, 80) for y in (4, height - 4))
    return (wash(frame, "#6a4562", "#3a2440") + line(frame, INK, 2)
            + fill(box(6, 6, width - 12, height - 12, 2), BRASS[1])
            + fill(box(7.2, 7.2, width - 14.4, height - 14.4, 2)) + sheet(width, height, 8, *PARCHMENT)
            + studs + corner_caps(width, height, 22))


def tile(width, height, top, bottom, corner, border="#5a3c28"):
    """A small bevelled tile in a plain border."""
    face = box(1.5, 1.5, width - 3, height - 3, max(corner - 1, 0))
    bevel = (line(f"M2 {height}V2H{width}", "#fff", 2, .45)
             + line(f"M0 {height - 2}H{width - 2}V0", "#4c2e20", 3, .25))
    return (fill(box(0, 0, width, height, corner), border) + wash(face, top, bottom, x=.3)
            + clipped(face, bevel))


def row_plate(width, height):
    return tile(width, height, *CREAM[0], 0, "#7a5630") + mottle(width, height, CREAM[1], .18)


def socket(width, height):
    """A pale hollow in a brass mount."""
    hollow = box(5, 5, width - 10, height - 10, 5)
    return (board(width, height, *CREAM, corner=9) + wash(hollow, "#dcc694", "#fbf1d2", x=.5)
            + glow(width / 2, height / 2, 20, 20, "#fff", .7))


def portrait_backing(width, height):
    return (board(width, height, ("#9a7880", "#5e4862"), "#2c1c30", corner=8)
            + glow(width * .45, height * .42, 33, 32, "#f4c890", .5))


def tool_bar(width, height):
    """Two courses of dark masonry over a brass rail."""
    tones = ("#352a3c", "#2e2435", "#3a2e40", "#2a2132", "#33283a", "#30263a", "#382b3a")
    stones = ""
    for course in range(2):
        for n in range(width // 48 + 1):
            x, y = n * 48 - course * 24, course * 18
            stones += fill(box(x + 1, y + 1, 46, 16.5, 2), tones[(n * n + 3 * course + n // 3) % len(tones)])
            stones += line(f"M{x + 3} {y + 2}h41", "#fff", 1, .07)
    return fill(box(0, 0, width, height)) + stones + wash(box(0, 37, width, 2), BRASS[1], BRASS[2])


def floor_tab(width, height, shown):
    """A floor's tab. The shown floor's is lit, in a heavier rim, with a brass point towards the map."""
    if not shown:
        return plate(width, height, ("#2a1e2c", "#151017"), 8, thickness=1)
    point = f"M{width - 11} {height / 2 - 6}l7 6l-7 6Z"
    return (plate(width, height, ("#74381a", "#30100a"), 8, "#ff9a30", thickness=2.4)
            + flat(point, BRASS[1], 1.2) + fill(f"M{width - 10} {height / 2 - 4}l4 4h-4Z", BRASS[0]))


def framed(look, **options):
    return lambda width, height: board(width, height, *look, **options)


BOARDS = (
    ("board_1.png", 440, 240, message_board),
    ("board_3.jpg", 300, 130, framed(CREAM)),
    ("board_4.jpg", 300, 130, framed(PARCHMENT, caps=14)),
    ("board_5.jpg", 300, 130, framed(PARCHMENT)),
    ("big_board.jpg", 480, 330, framed(TAN, caps=16, strength=.24)),
    ("big_board_2.jpg", 700, 390, framed(SOOT, caps=16)),
    ("big_board_3.jpg", 480, 360, framed(PARCHMENT, caps=16)),
    ("product_board.jpg", 240, 330, framed(TAN, caps=16, strength=.24)),
    ("resource_board.jpg", 210, 84, framed(PARCHMENT, caps=12)),
    ("add_info_board.jpg", 500, 84, framed(PARCHMENT, caps=12)),
    ("score_board.jpg", 124, 90, lambda *size: plate(*size, NIGHT, thickness=1)),
    ("room_under_board.jpg", 120, 90, framed((("#5a4258", "#34243a"), INK), caps=14)),
    ("floor_tab.png", 84, 36, lambda *size: floor_tab(*size, shown=False)),
    ("floor_tab_on.png", 84, 36, lambda *size: floor_tab(*size, shown=True)),
    ("time_left_box.png", 120, 40, lambda *size: plate(*size, NIGHT, 6)),
    ("hint_bar.jpg", 120, 30, lambda *size: plate(*size, NIGHT, thickness=1)),
    ("setup.jpg", 470, 60, row_plate),
    ("small_block.jpg", 60, 40, lambda *size: tile(*size, "#a08468", "#826650", 0, INK)),
    ("shop_item_block.png", 50, 50, lambda *size: tile(*size, "#fff6dc", "#e8d4a4", 6)),
    ("creature_block.png", 80, 80, portrait_backing),
    ("eq_under.png", 52, 52, socket),
    ("tool_bar.jpg", 3840, 40, tool_bar),
)


def pictures():
    for name, width, height, draw in BOARDS:
        yield name, svg(width, height, draw(width, height))
