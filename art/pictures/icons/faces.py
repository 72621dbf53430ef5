"""The creatures that appear in icons."""

from kit import INK
from pen import (BLUE, BONE, GOLD, GREEN, MIST, NIGHT, PINK, RED, STEEL, VIOLET, WHITE, WOOD, body, figure,
                 flat, inlay, line, oval, pair, shine, symmetric)


def glare(colour="#ffe25a", pupils=True):
    """Two slanted eyes."""
    return pair(inlay("M54 51L76 39Q78 58 64 57Q57 56 54 51Z", colour),
                flat(oval(65, 50, 3, 5)) if pupils else [])


def grin():
    return [flat("M28 64Q50 74 72 64Q66 85 50 85Q34 85 28 64Z", "#3a1018"),
            pair(flat("M55 69L67 66L62 79Z", WHITE))]


def goblin():
    return figure(pair(body("M76 38Q92 36 108 22Q106 56 78 62Z", GREEN,
                            flat("M84 46L100 35Q96 52 84 55Z", "#b9695a"))),
                  body(symmetric("M50 14C72 14 82 28 82 46C88 68 68 92 50 94"), GREEN, glare(), grin()),
                  body("M39 19L35 3L46 8L51 -4L56 8L66 2L61 20Q50 25 39 19Z", NIGHT))


def imp(paint=RED):
    return figure(pair(body("M58 22Q72 14 72 -4C90 8 88 26 78 36Z", BONE),
                       body("M78 46L102 36Q98 62 80 68Z", paint)),
                  body(symmetric("M50 16C74 16 86 32 86 54C86 78 66 92 50 92"), paint, glare(), grin()))


def ogre():
    return figure(pair(body("M66 20Q90 18 88 -10C114 8 108 40 82 46Z", BONE)),
                  body(symmetric("M50 10C72 10 84 24 84 44C98 62 92 96 50 98"), VIOLET, glare(),
                       line("M22 35L46 48M78 35L54 48", width=6),
                       flat("M26 72Q50 64 74 72Q50 92 26 72Z", "#3a1018")),
                  pair(body("M62 82Q68 70 76 56Q84 74 75 84Z", BONE)))


def hatchling():
    return figure(pair(body("M60 18Q70 12 72 0Q84 12 76 28Z", BONE)),
                  body(oval(50, 42, 32, 30), GREEN,
                       pair(inlay(oval(63, 38, 10), WHITE), flat(oval(61, 39, 5))),
                       line("M44 53Q50 57 56 53")),
                  body("M10 50L24 64L36 56L50 68L64 56L76 64L90 50C94 82 74 100 50 100C26 100 6 82 10 50Z",
                       BONE,
                       flat(oval(32, 80, 6, 5), VIOLET.base), flat(oval(64, 84, 8, 5), VIOLET.base)))


def dog(fur=WOOD, fallen=False):
    eyes = pair(line("M59 36L73 50M73 36L59 50", width=5)) if fallen else pair(
        inlay("M55 46L75 35Q77 52 65 52Q58 51 55 46Z", WHITE), flat(oval(64, 46, 4)))
    ears = "M66 16Q98 8 102 50Q88 54 80 36Z" if fallen else "M62 20Q74 4 92 -2Q98 22 84 42Z"
    mouth = body("M42 76H62V94Q52 108 42 94Z", PINK) if fallen else pair(body("M56 78H70L63 96Z", MIST))
    return figure(pair(body(ears, fur)),
                  body(symmetric("M50 14C72 14 86 26 86 48C94 70 78 90 50 90"), fur, eyes,
                       flat("M46 14H54L53 52H47Z", BONE.base, 0.7)),
                  mouth,
                  body(symmetric("M50 52C68 52 78 62 77 74C74 86 56 84 50 76"), BONE),
                  flat(symmetric("M50 53Q62 53 62 59Q58 68 50 69")), line("M50 68V76"))


def ghost(paint=MIST):
    return figure(body("M50 4C74 4 84 22 84 42L98 44Q96 58 84 62Q86 80 94 92Q78 98 70 86Q60 102 48 88"
                       "Q36 100 28 86Q18 94 8 90Q16 78 16 62Q4 58 2 44L16 42C16 22 26 4 50 4Z", paint,
                       pair(flat(oval(62, 36, 6.5, 9))), flat(oval(50, 58, 7, 9))))


def angry_spirit():
    return body("M12 52C8 36 16 26 14 10L30 22Q36 6 52 0Q52 14 62 20Q76 18 84 6C84 24 92 34 90 52"
                "C88 78 66 82 72 100C40 98 16 82 12 52Z", VIOLET, glare(WHITE, pupils=False),
                flat("M34 74Q50 56 68 74L58 72L51 77L44 72Z"))


def knight_helm(slain=False):
    eyes = pair(line("M58 43L72 57M72 43L58 57", width=6)) if slain else flat(
        symmetric("M50 42H76V54H56V76H50"), INK)
    return figure(body("M44 20C40 -4 76 -10 96 14Q76 8 62 24Z", BLUE),
                  body(symmetric("M50 14C74 14 84 30 84 50V84Q66 96 50 96"), STEEL,
                       inlay("M10 28Q50 20 90 28V37Q50 29 10 37Z", GOLD.base), eyes,
                       line("M38 72V84M50 74V87M62 72V84", width=4) if slain else shine("M24 62V78")))
