"""Colours as a browser's computed styles spell them, and the contrast between two as WCAG
measures it (relative luminance, (lighter + 0.05) / (darker + 0.05))."""
import re


def parse(css):
    """(red, green, blue, alpha) of "rgb(...)" or "rgba(...)", channels 0-255, alpha 0-1."""
    numbers = [float(n) for n in re.findall(r"[\d.]+", css)]
    if not css.startswith("rgb") or len(numbers) not in (3, 4):
        raise ValueError(f"not an rgb colour: {css}")
    return tuple(numbers[:3]) + (numbers[3] if len(numbers) == 4 else 1.0,)


def over(top, bottom):
    """`top` laid over the opaque `bottom`, as the eye sees it."""
    alpha = top[3]
    return tuple(t * alpha + b * (1 - alpha) for t, b in zip(top[:3], bottom[:3])) + (1.0,)


def luminance(colour):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(c) for c in colour[:3])
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)
