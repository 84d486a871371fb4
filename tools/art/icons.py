"""Icons in a 100 x 100 box centred on (0, 0), drawn in one colour.

Buttons draw an icon twice: once in the button's dark shade a little lower (its
shadow) and once in white, which keeps them readable on any face colour.
"""
from common import path, circle, rect, poly, line, star_pts, INK

T = 14  # icon line weight inside the 100 box


def icon(name, c):
    return ICONS[name](c)


def arrow_right(c):
    return path('M-38,-13 H4 V-34 L40,0 L4,34 V13 H-38 Z', c, c, 8)


def arrow_left(c):
    return path('M38,-13 H-4 V-34 L-40,0 L-4,34 V13 H38 Z', c, c, 8)


def play(c):
    return path('M-24,-34 L36,0 L-24,34 Z', c, c, 12)


def check(c):
    return path('M-34,2 L-10,26 L36,-26', None, c, 20)


def cross(c):
    return path('M-28,-28 L28,28 M28,-28 L-28,28', None, c, 20)


def bulb(c):
    return ''.join([
        path('M0,-44 C-26,-44 -36,-24 -36,-10 C-36,6 -22,14 -18,26 H18 C22,14 36,6 36,-10 '
             'C36,-24 26,-44 0,-44 Z', c),
        rect(-17, 30, 34, 9, 4, c),
        rect(-12, 42, 24, 8, 4, c),
    ])


def question(c):
    return path('M-20,-20 C-20,-44 22,-46 22,-20 C22,-4 2,-2 2,16', None, c, 16) + circle(2, 36, 9, c)


def tv(c):
    return ''.join([
        path('M-18,-44 L0,-28 L18,-44', None, c, 8),
        rect(-44, -28, 88, 66, 14, None, c, 9),
        path('M-12,-14 L18,5 L-12,24 Z', c, c, 8),
    ])


def retry(c):
    return path('M30,-16 A34,34 0 1 0 34,10', None, c, 15) + poly([(14, -30), (44, -34), (38, -4)], c, c, 6)


def share(c):
    return ''.join([
        line(-24, 0, 24, -24, c, 10), line(-24, 0, 24, 24, c, 10),
        circle(-24, 0, 14, c), circle(24, -24, 14, c), circle(24, 24, 14, c),
    ])


def shield(c):
    return path('M0,-42 L34,-30 C34,4 22,28 0,42 C-22,28 -34,4 -34,-30 Z', None, c, 10) + \
        path('M-14,0 L-3,12 L16,-12', None, c, 10)


def gamepad(c):
    return ''.join([
        path('M-30,-22 H30 C44,-22 50,-8 50,10 C50,28 38,32 28,22 L18,12 H-18 L-28,22 '
             'C-38,32 -50,28 -50,10 C-50,-8 -44,-22 -30,-22 Z', c),
    ])


def gamepad_holes(c):
    return ''.join([rect(-36, -3, 24, 8, 3, c), rect(-28, -11, 8, 24, 3, c), circle(22, -4, 6, c), circle(32, 6, 6, c)])


def grid(c):
    return ''.join([rect(-40, -40, 34, 34, 10, c), rect(6, -40, 34, 34, 10, c),
                    rect(-40, 6, 34, 34, 10, c), rect(6, 6, 34, 34, 10, c)])


def star(c):
    return poly(star_pts(0, 2, 44, 20), c, c, 8)


def backspace(c):
    return path('M-44,0 L-20,-28 H42 V28 H-20 Z', None, c, 10) + path('M-4,-12 L20,12 M20,-12 L-4,12', None, c, 10)


def trash(c):
    return ''.join([
        path('M-30,-20 L-24,38 H24 L30,-20', None, c, 10),
        line(-38, -24, 38, -24, c, 10),
        path('M-12,-26 V-36 H12 V-26', None, c, 8),
        line(-9, -6, -7, 24, c, 7), line(9, -6, 7, 24, c, 7),
    ])


def space(c):
    return path('M-44,-10 V12 H44 V-10', None, c, 12)


def clock(c):
    return circle(0, 0, 38, None, c, 10) + path('M0,-22 V0 L16,10', None, c, 9)


def hourglass(c):
    return ''.join([
        line(-30, -42, 30, -42, c, 10), line(-30, 42, 30, 42, c, 10),
        path('M-24,-40 C-24,-10 -4,-6 -4,0 C-4,6 -24,10 -24,40 H24 C24,10 4,6 4,0 C4,-6 24,-10 24,-40 Z', None, c, 8),
    ])


def heart(c):
    return path('M0,38 C-40,10 -46,-10 -40,-24 C-32,-42 -8,-40 0,-22 C8,-40 32,-42 40,-24 '
                'C46,-10 40,10 0,38 Z', c)


def speaker(c):
    return path('M-40,-14 H-22 L4,-36 V36 L-22,14 H-40 Z', c, c, 8)


def sound_on(c):
    return speaker(c) + path('M18,-16 C26,-8 26,8 18,16', None, c, 9) + \
        path('M28,-30 C44,-14 44,14 28,30', None, c, 9)


def sound_off(c):
    return speaker(c) + path('M18,-16 L44,14 M44,-16 L18,14', None, c, 10)


def gear(c):
    import math
    pts = []
    teeth, ro, ri = 8, 44, 33
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 90 + 360 / (teeth * 8))
        r = ro if i % 4 in (1, 2) else ri
        pts.append('%.2f,%.2f' % (r * math.cos(a), r * math.sin(a)))
    hole = 'M15,0 A15,15 0 1 0 -15,0 A15,15 0 1 0 15,0 Z'
    return '<path d="M%s Z %s" fill="%s" fill-rule="evenodd"/>' % (' L'.join(pts), hole, c)


def key(c):
    """A key lying on its side: the bow with its hole at the left, the bit's teeth at the right."""
    bow = 'M-14,0 A22,22 0 1 0 -58,0 A22,22 0 1 0 -14,0 Z M-28,0 A8,8 0 1 0 -44,0 A8,8 0 1 0 -28,0 Z'
    return ''.join([
        '<path d="%s" fill="%s" fill-rule="evenodd" transform="translate(16,0)"/>' % (bow, c),
        rect(0, -7, 46, 14, 4, c),
        rect(30, 4, 10, 20, 3, c), rect(14, 4, 10, 14, 3, c),
    ])


def copy(c):
    """Two sheets, one over the other."""
    return rect(-36, -40, 50, 60, 9, None, c, 10) + rect(-10, -16, 50, 60, 9, c, c, 6)


ICONS = dict(arrow_right=arrow_right, arrow_left=arrow_left, play=play, check=check, cross=cross,
             bulb=bulb, question=question, tv=tv, retry=retry, share=share, shield=shield,
             gamepad=gamepad, grid=grid, star=star, backspace=backspace, trash=trash, space=space,
             clock=clock, hourglass=hourglass, heart=heart, sound_on=sound_on, sound_off=sound_off, gear=gear,
             key=key, copy=copy)
