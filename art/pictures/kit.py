"""The palette and the brushes that every family of pictures shares.

The look: bold shapes with a dark outline, one gradient for the body, a hard-edged shadow clipped to
the shape, one highlight, light from the upper left.
"""

INK = "#1d1418"

# Materials, each as (light, body, shadow).
BONE = ("#fff8df", "#e8dfc2", "#b0a07c")
BLOOD = ("#f0705a", "#b8322e", "#6e1a26")
PURPLE = ("#c08af0", "#7a46b4", "#402468")
GOLD = ("#fff0a0", "#f4c543", "#b07a1e")
STEEL = ("#e4ecf2", "#9aa6b4", "#565e74")
BLUE = ("#9ad4ff", "#3f84d8", "#24468c")
GREEN = ("#c4e070", "#6fa63e", "#356038")
WOOD = ("#b88450", "#845430", "#4c2e20")
STONE = ("#9490a0", "#686478", "#3c384c")
FIRE = ("#fff2a0", "#ff9a28", "#d8401c")


def svg(width, height, body, defs="", scale=1):
    """A whole drawing, rendered at `scale` times its size."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * scale:g}" height="{height * scale:g}" '
            f'viewBox="0 0 {width} {height}"><defs>{defs}</defs>{body}</svg>')
