"""Puts the map's pictures on their sheets."""
import altars
import dens
import ground
import lures
import overlays
import passages
import shrines
import traps
import workshops
from brushes import HEIGHT, WIDTH, at, document, inside

BARE_KINDS = (0, 1)
TALL_GROUPS = (shrines, altars, workshops)


def room_sheet(draw, tall):
    """The room's two frames side by side; a tall room is shrunk to clear the wall drawn above it."""
    def picture(frame):
        return at(3, 4.5, draw(frame), size=.94) if tall else draw(frame)

    return document(2 * WIDTH, HEIGHT, *(at(WIDTH * i, 0, inside(ground.TILE, picture(i))) for i in (0, 1)))


def pictures():
    for kind in BARE_KINDS:
        yield f"room_{kind}.png", document(2 * WIDTH, HEIGHT)
    for group in (ground, passages, dens, traps, lures, shrines, altars, workshops):
        for kind, draw in group.ROOMS.items():
            yield f"room_{kind}.png", room_sheet(draw, group in TALL_GROUPS)
    for name, draw in ground.TERRAINS.items():
        yield f"terrain_{name}.png", document(WIDTH, HEIGHT, draw())
    yield "area_broken.png", document(WIDTH, HEIGHT, overlays.wreckage())
    yield "cover_build.png", document(WIDTH, HEIGHT, overlays.scaffolding())
    yield "cover_subbuild.png", document(WIDTH, HEIGHT, overlays.reservation())
    yield "build_block.jpg", document(10, 7, overlays.brick())
