"""The strokes from which the interface is drawn. Each returns a piece of SVG."""

import math
import zlib

from kit import INK

BRASS = ("#f6dc8c", "#c8963e", "#6e4620")
PAPER = ("#fbf1d2", "#ecd9a8", "#b89a64")
RED = ("#ff8a6a", "#e03c32", "#8a1c26")
LIME = ("#d8f880", "#74c83c", "#2f7434")
SOUL = ("#e6faff", "#58b8f8", "#2a5cc0")
GLASS = ("#ffffff", "#c4dfe8", "#6c8ca8")
BRICK = ("#f09868", "#c4583a", "#74282a")


def key(*parts):
    """An id that follows from what it names, so that pieces combine without clashes."""
    return f"k{zlib.crc32(repr(parts).encode()):x}"


def ramp(*colours, x=0.45, y=1):
    """An even gradient from the upper left, as (definition, paint)."""
    name = key(colours, x, y)
    stops = "".join(f'<stop offset="{n / (len(colours) - 1):.2f}" stop-color="{colour}"/>'
                    for n, colour in enumerate(colours))
    return f'<linearGradient id="{name}" x2="{x}" y2="{y}">{stops}</linearGradient>', f"url(#{name})"


def fill(path, colour=INK, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}" fill-rule="evenodd"/>'


def wash(path, *colours, x=0, y=1):
    """A gradient without an outline."""
    definition, paint = ramp(*colours, x=x, y=y)
    return definition + fill(path, paint)


def line(path, colour=INK, width=1.5, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def flat(path, colour, edge=1.5):
    """One colour in an outline, for parts too small to shade."""
    return fill(path, colour) + line(path, INK, edge)


def cord(path, colour, width=2.5):
    """A stroke with an outline of its own."""
    return line(path, INK, width + 3) + line(path, colour, width)


def clipped(path, body):
    name = key("clip", path)
    return (f'<clipPath id="{name}"><path d="{path}" clip-rule="evenodd"/></clipPath>'
            f'<g clip-path="url(#{name})">{body}</g>')


def shape(path, material, shine="", inside="", edge=2, shade=2.6):
    """A solid thing: gradient, markings inside, a hard shadow at the lower right, highlight, outline."""
    light, body, dark = material
    definition, paint = ramp(light, body, body)
    shadow = (f'<path d="M-999-999H999V999H-999Z{path}" fill-rule="evenodd" fill="{dark}" opacity=".62" '
              f'transform="translate({-shade} {-shade * .8:.2f})"/>')
    highlight = line(shine, "#fff", edge * .72, .8) if shine else ""
    return definition + fill(path, paint) + clipped(path, inside + shadow + highlight) + line(path, INK, edge)


def glow(x, y, across, down, colour, opacity=.6):
    name = key("glow", colour)
    return (f'<radialGradient id="{name}"><stop stop-color="{colour}"/>'
            f'<stop offset=".5" stop-color="{colour}" stop-opacity=".42"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            f'<ellipse cx="{x}" cy="{y}" rx="{across}" ry="{down}" fill="url(#{name})" opacity="{opacity}"/>')


def at(x, y, body, scale=1, turn=0):
    """Puts a drawing's origin at (x, y)."""
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.1f}) scale({scale:.3f})">{body}</g>'


def flipped(body):
    return f'<g transform="scale(-1 1)">{body}</g>'


def paired(body):
    """A drawing and its mirror image about x = 0."""
    return body + flipped(body)


def faded(body, opacity):
    return f'<g opacity="{opacity}">{body}</g>'


def raised(body, drop=1.5):
    """Stands a drawing off its ground with a small cast shadow."""
    name = key("raised", drop)
    return (f'<filter id="{name}" x="-.3" y="-.3" width="1.6" height="1.6">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{drop * .4:.2f}"/>'
            f'<feOffset dx="{drop * .7:.2f}" dy="{drop}"/>'
            '<feComponentTransfer><feFuncA type="linear" slope=".55"/></feComponentTransfer>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
            f'<g filter="url(#{name})">{body}</g>')


def mottle(width, height, colour, strength, grain=".014 .02", seed=3):
    """Soft blotches, as on hide or stone."""
    name = key("mottle", colour, strength, grain, seed)
    red, green, blue = (f"{int(colour[n:n + 2], 16) / 255:.2f}" for n in (1, 3, 5))
    return (f'<filter id="{name}" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{grain}" numOctaves="4" seed="{seed}"/>'
            f'<feColorMatrix values="0 0 0 0 {red} 0 0 0 0 {green} 0 0 0 0 {blue} '
            f'0 0 0 {strength} {-strength * .4:.3f}"/></filter>'
            f'<rect width="{width}" height="{height}" filter="url(#{name})"/>')


def oval(x, y, across, down=None):
    down = down or across
    return (f"M{x - across:.2f} {y:.2f}a{across} {down} 0 1 0 {2 * across} 0"
            f"a{across} {down} 0 1 0 {-2 * across} 0Z")


def box(x, y, width, height, corner=0):
    """A rectangle with rounded corners."""
    c, across, down = corner, width - 2 * corner, height - 2 * corner
    return (f"M{x + c} {y}h{across}q{c} 0 {c} {c}v{down}q0 {c} {-c} {c}"
            f"h{-across}q{-c} 0 {-c} {-c}v{-down}q0 {-c} {c} {-c}Z")


def polygon(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def polar(radius, degrees):
    """The point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def burst(points, outer, inner):
    """A star around the origin."""
    return polygon(polar(inner if n % 2 else outer, n * 180 / points) for n in range(2 * points))


def twinkle(x, y, size):
    """A four-pointed glint."""
    return at(x, y, fill("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z",
                         "#fffbe0"), size / 10)
