#!/usr/bin/env python3
"""Writes every sprite of Rebusan (assets/sprites/*.svg) and the manifest assets/sprites.txt.

Run from anywhere: python3 tools/art/make_sprites.py. The SVGs it writes are
committed; the game reads those, not this script.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (INK, SW, R, WHITE, PAL, Svg, rect, circle, ellipse, path, poly, line, group,
                    star_pts)
from icons import icon, gamepad_holes

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
OUT = os.path.join(ROOT, 'assets', 'sprites')

# The 540-wide rooms are shown at twice the scale: halve weights there.
SW2, R2 = SW / 2, R / 2


# ---------------------------------------------------------------- pieces

def button(s, x, y, w, h, col, pressed=False, sw=SW, r=R, lip=10):
    """A chunky button: dark side (the lip) under a glossy face. Returns the face centre."""
    light, face, dark = PAL[col]
    fy = y + (lip if pressed else 0)
    if not pressed:
        s.add(rect(x + sw / 2, y + sw / 2 + lip, w - sw, h - sw - lip, r, dark, INK, sw))
    s.add(rect(x + sw / 2, fy + sw / 2, w - sw, h - sw - lip, r,
               s.lin(light, face, stops=[(0, light), (0.5, face), (1, face)]), INK, sw))
    gh = (h - lip) * 0.2
    s.add(rect(x + sw / 2 + r * 0.7, fy + sw * 1.3, w - sw - r * 1.4, gh, gh / 2, WHITE, op=0.35))
    return x + w / 2, fy + (h - lip) / 2


# Faces for plates that carry white labels: each holds at least 4.5 : 1 against white (checked by
# tests/screens/contrast_test.cpp). The light top stays above the label.
DEEP = {
    'coral':  ('#E36A68', '#C24140', '#8C2F2E'),
    'orange': ('#E8753F', '#C44D1C', '#8E3713'),
    'green':  ('#4FA458', '#2B7F34', '#1F5B25'),
    'teal':   ('#3AA39A', '#167C74', '#105953'),
    'sky':    ('#4A9CC2', '#26769A', '#1B556F'),
    'blue':   ('#5592E0', '#286ECC', '#1D4F93'),
    'violet': ('#8C7EF0', '#5A4AD6', '#4136A0'),
    'purple': ('#AB7AE6', '#8A50D4', '#633999'),
    'pink':   ('#E0679E', '#C13A77', '#8B2A55'),
}


def plate(s, x, y, w, h, col, lip=10, sw=SW, r=R, gloss=0.12):
    """A button-like plate for a white label: the face is solid from a fifth of its height down,
    and the gloss stays in the strip above that, so nothing light lies behind the label."""
    light, face, dark = DEEP[col]
    s.add(rect(x + sw / 2, y + sw / 2 + lip, w - sw, h - sw - lip, r, dark, INK, sw))
    s.add(rect(x + sw / 2, y + sw / 2, w - sw, h - sw - lip, r,
               s.lin(light, face, stops=[(0, light), (0.18, face), (1, face)]), INK, sw))
    if gloss:
        gh = (h - lip) * gloss
        s.add(rect(x + sw / 2 + r * 0.7, y + sw * 1.3, w - sw - r * 1.4, gh, gh / 2, WHITE, op=0.3))
    return x + w / 2, y + (h - lip) / 2


def put_icon(s, name, cx, cy, size, dark, col=WHITE):
    k = size / 100.0
    s.add(group([icon(name, dark)], cx, cy + size * 0.06, k))
    s.add(group([icon(name, col)], cx, cy, k))


def sparkle(cx, cy, r, col=WHITE, op=None):
    return poly(star_pts(cx, cy, r, r * 0.38, 4, -90), col, op=op)


def coin(s, cx, cy, r, sw=SW, star=True):
    light, face, dark = PAL['gold']
    s.add(circle(cx, cy, r, s.rad(light, face, 0.4, 0.35, 0.7), INK, sw))
    s.add(circle(cx, cy, r * 0.66, None, dark, sw * 0.6))
    if star:
        s.add(poly(star_pts(cx, cy + r * 0.04, r * 0.45, r * 0.2), WHITE, op=0.9))


def balloon_path(x, y, w, h, r, tail):
    """Rounded box with a tail; tail = (edge, a, b, tipx, tipy) on the 'top' or 'bottom' edge."""
    edge, a, b, tx, ty = tail
    d = 'M%g,%g ' % (x + r, y)
    if edge == 'top':
        d += 'H%g L%g,%g L%g,%g ' % (a, tx, ty, b, y)
    d += 'H%g A%g,%g 0 0 1 %g,%g ' % (x + w - r, r, r, x + w, y + r)
    d += 'V%g A%g,%g 0 0 1 %g,%g ' % (y + h - r, r, r, x + w - r, y + h)
    if edge == 'bottom':
        d += 'H%g L%g,%g L%g,%g ' % (b, tx, ty, a, y + h)
    d += 'H%g A%g,%g 0 0 1 %g,%g ' % (x + r, r, r, x, y + h - r)
    d += 'V%g A%g,%g 0 0 1 %g,%g Z' % (y + r, r, r, x + r, y)
    return d


def confetti(s, rng, n, x0, y0, x1, y1, size=14, avoid=None):
    cols = [PAL[c][1] for c in ('coral', 'yellow', 'green', 'sky', 'pink', 'orange', 'violet')]
    for i in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if avoid and avoid(x, y):
            continue
        c = cols[i % len(cols)]
        k = rng.random()
        if k < 0.4:
            s.add(group([rect(-size / 2, -size / 4, size, size / 2, size / 8, c)], x, y, rot=rng.uniform(0, 180)))
        elif k < 0.7:
            s.add(circle(x, y, size * 0.32, c))
        else:
            s.add(poly(star_pts(x, y, size * 0.6, size * 0.26), c))


def sunburst(s, cx, cy, n, rr, col, op):
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        s.add(poly([(cx, cy), (cx + rr * math.cos(a0), cy + rr * math.sin(a0)),
                    (cx + rr * math.cos(a1), cy + rr * math.sin(a1))], col, op=op))


def mascot(s, cx, cy, k, pose='cheer0', sw=SW):
    """The round yellow puzzle master: sprout on top, white moustache, big eyes."""
    Y = PAL['yellow']
    # hands behind or beside the body
    hands = {
        'cheer0': [(-118, 40), (118, 40)],
        'cheer1': [(-124, -52), (124, -52)],
        'cheer2': [(-104, -118), (104, -118)],
        'idle': [(-112, 62), (112, 62)],
        'wave': [(-112, 62), (122, -60)],
    }[pose]
    happy = pose == 'cheer2'
    if pose in ('cheer1', 'cheer2'):
        for sx in (-1, 1):
            for j, (ax, ay) in enumerate(((136, -96), (140, -24), (120, -146))):
                if pose == 'cheer1' and j == 2:
                    continue
                s.add(line(cx + sx * ax * k, cy + ay * k, cx + sx * (ax + 16) * k, cy + (ay - 10) * k,
                           PAL['orange'][1], 7 * k))
    # sprout
    s.add(path('M%g,%g C%g,%g %g,%g %g,%g' % (cx, cy - 100 * k, cx - 2 * k, cy - 124 * k, cx + 6 * k,
                                           cy - 134 * k, cx + 4 * k, cy - 140 * k), None, INK, sw + 8 * k))
    s.add(path('M%g,%g C%g,%g %g,%g %g,%g' % (cx, cy - 100 * k, cx - 2 * k, cy - 124 * k, cx + 6 * k,
                                           cy - 134 * k, cx + 4 * k, cy - 140 * k), None, PAL['green'][2], 8 * k))
    for sx in (-1, 1):
        s.add(path('M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z' % (
            cx + 4 * k, cy - 138 * k,
            cx + sx * 14 * k, cy - 166 * k, cx + sx * 44 * k, cy - 170 * k, cx + sx * 54 * k, cy - 160 * k,
            cx + sx * 46 * k, cy - 134 * k, cx + sx * 20 * k, cy - 128 * k, cx + 4 * k, cy - 138 * k),
            PAL['green'][1], INK, sw))
    # body
    s.add(circle(cx, cy, 110 * k, s.rad(Y[0], Y[1], 0.38, 0.3, 0.75, stops=[(0, '#FFF7B8'), (0.55, Y[1]), (1, '#F5B800')]),
                 INK, sw))
    s.add(ellipse(cx - 42 * k, cy - 62 * k, 26 * k, 14 * k, WHITE, op=0.45))
    # cheeks
    for sx in (-1, 1):
        s.add(ellipse(cx + sx * 66 * k, cy + 22 * k, 17 * k, 11 * k, '#FF7A8A', op=0.55))
    # eyes
    for sx in (-1, 1):
        ex, ey = cx + sx * 36 * k, cy - 22 * k
        if happy:
            s.add(path('M%g,%g Q%g,%g %g,%g' % (ex - 16 * k, ey + 6 * k, ex, ey - 18 * k, ex + 16 * k, ey + 6 * k),
                       None, INK, 9 * k))
        else:
            s.add(ellipse(ex, ey, 19 * k, 24 * k, WHITE, INK, sw))
            s.add(circle(ex + sx * 3 * k, ey + 4 * k, 11 * k, INK))
            s.add(circle(ex + sx * 3 * k + 4 * k, ey - 1 * k, 4 * k, WHITE))
    # mouth: open grin under the moustache
    mo = 1.0 if pose in ('cheer1', 'cheer2') else 0.75
    s.add(path('M%g,%g Q%g,%g %g,%g Z' % (cx - 38 * k, cy + 34 * k, cx, cy + (34 + 70 * mo) * k, cx + 38 * k, cy + 34 * k),
               '#C0304A', INK, sw))
    s.add(ellipse(cx, cy + (34 + 30 * mo) * k, 17 * k, 9 * mo * k, '#FF8FA0'))
    # moustache and nose
    for sx in (-1, 1):
        s.add(path('M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z' % (
            cx, cy + 22 * k,
            cx + sx * 20 * k, cy + 8 * k, cx + sx * 52 * k, cy + 14 * k, cx + sx * 58 * k, cy + 34 * k,
            cx + sx * 40 * k, cy + 46 * k, cx + sx * 16 * k, cy + 42 * k, cx, cy + 30 * k),
            WHITE, INK, sw * 0.8))
    s.add(ellipse(cx, cy + 12 * k, 13 * k, 10 * k, PAL['orange'][1], INK, sw * 0.8))
    # hands last, in front
    for hx, hy in hands:
        s.add(circle(cx + hx * k, cy + hy * k, 24 * k, s.rad(Y[0], Y[1], 0.4, 0.35, 0.7), INK, sw))


# ---------------------------------------------------------------- level screen

def btn_input(f):
    s = Svg(140, 140)
    button(s, 0, 0, 140, 140, 'yellow', lip=10)
    return s


SLOT_TOP, SLOT_FACE = '#2E2378', '#4534B0'  # dark enough for white placed and green fixed letters
SLOT_RIM = '#CFCBFF'  # a light rim inside the outline: an empty slot stands out from its board at 3 : 1


def btn_input_done(f):
    s = Svg(110, 130)
    s.add(rect(SW / 2, SW / 2, 110 - SW, 130 - SW, R,
               s.lin(SLOT_TOP, SLOT_FACE, stops=[(0, SLOT_TOP), (0.35, SLOT_FACE), (1, SLOT_FACE)]), INK, SW))
    s.add(rect(SW + 2, SW + 2, 110 - 2 * SW - 4, 130 - 2 * SW - 4, R - SW, None, SLOT_RIM, 4))
    s.add(rect(SW / 2 + 16, 130 - SW / 2 - 18, 110 - SW - 32, 6, 3, WHITE, op=0.45))
    return s


def slot_mark(f):
    """Marks on an answer slot that say by their shape what colour says too: a cross on a full row that is
    wrong (0), a bulb on a letter a hint placed (1)."""
    s = Svg(48, 48)
    if f == 0:
        s.add(circle(24, 24, 20, WHITE, INK, 4))
        s.add(path('M16,16 L32,32 M32,16 L16,32', None, '#C62828', 6))
    else:
        s.add(circle(24, 24, 20, PAL['gold'][1], INK, 4))
        s.add(group([icon('bulb', INK)], 24, 23, 0.3))
    return s


def hud_input_bck(f):
    s = Svg(1080, 170)
    I = PAL['indigo']
    s.add(rect(6, 6, 1068, 158, R, s.lin(I[0], I[1]), INK, SW))
    s.add(rect(30, 14, 1020, 22, 11, WHITE, op=0.12))
    for x in (22, 1058):
        s.add(circle(x, 85, 6, WHITE, op=0.35))
    return s


def hud_lvlno(f):
    s = Svg(180, 100)
    plate(s, 0, 0, 180, 100, 'orange', lip=8, gloss=0.1)  # room for three digits: no ornaments
    return s


def hud_coin(col, w=200):
    def make(f):
        s = Svg(w, 84)
        plate(s, 0, 0, w, 84, col, lip=8, gloss=0.08)
        # dark well under the coin icon, which the counters draw at the badge's left end
        s.add(circle(30, 38, 28, DEEP[col][2], op=0.35))
        return s
    return make


def HUD_coin(f):
    s = Svg(56, 56)
    coin(s, 28, 28, 24, 5)
    return s


def hud_bck_win(f):
    s = Svg(1080, 1920)
    s.add(rect(0, 0, 1080, 1920, 0, s.lin('#241B5E', '#120E33')))
    s.add(circle(540, 430, 700, s.rad('#6A4BD8', '#241B5E', stops=[(0, '#7B5CF0'), (0.5, '#3A2A8A'), (1, '#241B5E')]), op=0.7))
    sunburst(s, 540, 430, 18, 1500, WHITE, 0.06)
    rng = random.Random(7)
    confetti(s, rng, 90, 20, 20, 1060, 1900, 22, avoid=lambda x, y: 60 < y < 1250 and 150 < x < 930)
    return s


def hud_baloon_smith_win(f):
    s = Svg(640, 200)
    s.add(path(balloon_path(6, 6, 628, 160, R * 2, ('bottom', 290, 350, 320, 196)), WHITE, INK, SW))
    s.add(rect(40, 16, 560, 20, 10, PAL['sky'][0], op=0.35))
    # a big tick in a medallion, stars around it
    G = PAL['green']
    s.add(circle(320, 86, 58, s.rad(G[0], G[1], 0.4, 0.35, 0.7), INK, SW))
    put_icon(s, 'check', 320, 88, 70, G[2])
    for x, y, r in ((210, 86, 40), (128, 70, 28), (62, 100, 18), (430, 86, 40), (512, 70, 28), (578, 100, 18)):
        s.add(poly(star_pts(x, y + 4, r, r * 0.45), PAL['gold'][2]))
        s.add(poly(star_pts(x, y, r, r * 0.45), PAL['gold'][1], INK, SW * 0.7))
    rng = random.Random(3)
    confetti(s, rng, 26, 30, 24, 610, 150, 12,
             avoid=lambda x, y: abs(x - 320) < 80 or any(abs(x - a) < b + 8 and abs(y - 80) < b + 10
                                                          for a, b in ((210, 40), (430, 40), (128, 28), (512, 28), (62, 18), (578, 18))))
    return s


def hud_baloon_call(f):
    # The body hangs below the hint button with its tail pointing up at it, so a tap on the
    # button never lands on the balloon (a release over a balloon closes it).
    s = Svg(240, 150)
    s.add(path(balloon_path(14, 40, 212, 104, R, ('top', 66, 106, 64, 4)), WHITE, INK, SW))
    s.add(rect(40, 50, 160, 12, 6, PAL['sky'][0], op=0.4))
    cy = 96
    if f == 0:
        coin(s, 64, cy, 34, star=False)  # the game writes the price on it, at 14 CSS px
        put_icon(s, 'arrow_right', 118, cy, 34, PAL['grey'][1], PAL['grey'][2])
        s.add(circle(174, cy - 4, 34, PAL['yellow'][0], op=0.6))
        put_icon(s, 'bulb', 174, cy, 60, PAL['gold'][2], PAL['gold'][1])
    elif f == 1:
        put_icon(s, 'hourglass', 120, cy, 70, PAL['violet'][2], PAL['violet'][1])
        for x in (52, 188):
            s.add(circle(x, cy, 8, PAL['violet'][0]))
    return s


def smith_win(f):
    # Low in its box, so the balloon sits above; the box reaches below the body's outline, so the
    # mascot is never cut (the house advert shows it large too). The height keeps the slide-in's
    # resting place: it starts one height above the screen and stops within 91 px of y 430.
    s = Svg(320, 410)
    mascot(s, 160, 277, 0.86, ['cheer0', 'cheer1', 'cheer2', 'cheer0'][f])
    return s


def btn_next(f):
    s = Svg(320, 130)
    cx, cy = button(s, 0, 0, 320, 130, 'green', lip=12)
    put_icon(s, 'arrow_right', cx, cy, 84, PAL['green'][2])
    return s


def btn_call(f):
    # What a press does now: 0 wait (cooling after a hint: the wait balloon), 1 sell a letter, 2 nothing
    # (too few coins, or nothing left to hint): only that one looks off.
    s = Svg(130, 130)
    col = 'grey' if f == 2 else 'orange'
    cx, cy = button(s, 0, 0, 130, 130, col, lip=10)
    if f == 1:
        for a in range(-150, -20, 32):
            r0, r1 = 38, 50
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            s.add(line(cx + r0 * ca, cy - 4 + r0 * sa, cx + r1 * ca, cy - 4 + r1 * sa, WHITE, 5))
    if f == 0:
        put_icon(s, 'hourglass', cx, cy, 64, PAL[col][2])
    else:
        put_icon(s, 'bulb', cx, cy + 2, 66, PAL[col][2], WHITE if f == 1 else PAL['grey'][0])
    return s


def obantuan2(f):
    s = Svg(130, 130)
    cx, cy = button(s, 0, 0, 130, 130, 'pink', lip=10)
    put_icon(s, 'tv', cx, cy + 2, 74, PAL['pink'][2])
    return s


def btn_back(f):
    s = Svg(110, 110)
    cx, cy = button(s, 0, 0, 110, 110, 'blue', lip=9)
    put_icon(s, 'arrow_left', cx, cy, 60, PAL['blue'][2])
    return s


def bg_level(f):
    s = Svg(1080, 1920)
    s.add(rect(0, 0, 1080, 1920, 0, s.lin('', '', stops=[(0, '#3A5BD9'), (0.45, '#3FA2F0'), (1, '#7FD6F2')])))
    rng = random.Random(11)
    for x, y, r in ((120, 260, 220), (980, 520, 260), (160, 1100, 180), (940, 1500, 240), (540, 1880, 320)):
        s.add(circle(x, y, r, WHITE, op=0.06))
    for i in range(40):
        x, y = rng.uniform(20, 1060), rng.uniform(20, 1900)
        s.add(sparkle(x, y, rng.uniform(6, 14), WHITE, 0.28))
    # rolling hills at the foot
    s.add(path('M0,1760 C200,1690 380,1700 560,1750 C760,1805 900,1720 1080,1700 V1920 H0 Z', PAL['green'][0], op=0.5))
    s.add(path('M0,1830 C240,1780 460,1800 640,1840 C820,1880 960,1820 1080,1800 V1920 H0 Z', PAL['green'][1], op=0.55))
    return s


# ---------------------------------------------------------------- level list

ROW_COLOURS = ['coral', 'orange', 'green', 'teal', 'sky', 'blue', 'violet', 'purple', 'pink']


def olv(f):
    s = Svg(900, 150)
    col = ROW_COLOURS[f % len(ROW_COLOURS)]
    plate(s, 0, 0, 900, 150, col, lip=12)
    s.add(sparkle(46, 38, 12, WHITE, 0.8))
    s.add(sparkle(70, 96, 7, WHITE, 0.55))
    return s


def HUD_done(f):
    s = Svg(900, 150)
    G = PAL['green']
    cx, cy = 780, 70
    s.add(circle(cx, cy + 6, 52, G[2], INK, SW))
    s.add(circle(cx, cy, 52, s.rad(G[0], G[1], 0.4, 0.35, 0.7), INK, SW))
    put_icon(s, 'check', cx, cy + 2, 64, G[2])
    s.add(sparkle(cx + 56, cy - 44, 12, PAL['gold'][1]))
    s.add(sparkle(cx - 58, cy - 40, 8, PAL['gold'][1]))
    return s


def gembok(f):
    s = Svg(90, 110)
    s.add(path('M24,56 V34 A21,21 0 0 1 66,34 V56', None, INK, 18))
    s.add(path('M24,56 V34 A21,21 0 0 1 66,34 V56', None, PAL['grey'][0], 7))
    cx, cy = button(s, 6, 44, 78, 64, 'gold', lip=7, r=16)
    s.add(circle(cx, cy - 6, 8, INK))
    s.add(path('M%g,%g L%g,%g H%g Z' % (cx - 4, cy - 4, cx - 7, cy + 12, cx + 7), INK, INK, 3))
    return s


def img_catagory(f):
    s = Svg(600, 300)
    cx, cy = button(s, 0, 0, 600, 300, 'teal', lip=14)
    s.add(rect(30, 30, 540, 226, R, WHITE, op=0.9))
    # a little rebus: apple + house = ?
    y = 143
    s.add(circle(120, y + 8, 50, PAL['coral'][1], INK, SW))
    s.add(path('M120,%g C122,%g 128,%g 134,%g' % (y - 38, y - 54, y - 60, y - 64), None, INK, 8))
    s.add(path('M126,%g C140,%g 162,%g 166,%g C150,%g 134,%g 126,%g Z' % (y - 50, y - 66, y - 62, y - 52, y - 40, y - 42, y - 50),
               PAL['green'][1], INK, 4))
    s.add(ellipse(100, y - 10, 12, 8, WHITE, op=0.5))
    s.add(path('M196,%g H224 M210,%g V%g' % (y, y - 14, y + 14), None, INK, 10))
    s.add(poly([(300, y - 62), (362, y - 10), (238, y - 10)], PAL['orange'][1], INK, SW))
    s.add(rect(252, y - 12, 96, 70, 6, PAL['yellow'][1], INK, SW))
    s.add(rect(288, y + 16, 24, 42, 4, PAL['blue'][1], INK, 4))
    s.add(path('M392,%g H420 M392,%g H420' % (y - 8, y + 10), None, INK, 10))
    s.add(circle(490, y, 52, PAL['violet'][1], INK, SW))
    put_icon(s, 'question', 490, y + 2, 70, PAL['violet'][2])
    return s


def object146(f):
    """Fixed backdrop of the scrolling level list (it follows the view's corner)."""
    s = Svg(1080, 1920)
    s.add(rect(0, 0, 1080, 1920, 0, s.lin('', '', stops=[(0, '#5B4BD8'), (0.5, '#4A8BEF'), (1, '#5CC9F2')])))
    for x, y, r in ((100, 300, 240), (1000, 900, 280), (120, 1500, 220), (900, 1850, 200)):
        s.add(circle(x, y, r, WHITE, op=0.06))
    rng = random.Random(5)
    for i in range(36):
        s.add(sparkle(rng.uniform(20, 1060), rng.uniform(20, 1900), rng.uniform(6, 14), WHITE, 0.25))
    return s


def omenu(f):
    """Header of the level list, kept on screen by its follower: an opaque band from the top of the
    display down past the plate, so rows scroll out of sight under it. Its origin is the plate's centre."""
    s = Svg(1080, 430)
    s.add(rect(0, 0, 1080, 404, 0, s.lin('#6A5CE0', '#4B3CC4')))
    for i, op in enumerate((0.3, 0.18, 0.08)):  # a soft shadow where the rows pass under
        s.add(rect(0, 404 + 8 * i, 1080, 8, 0, INK, op=op))
    s.add(rect(0, 398, 1080, SW, 0, INK))
    for x, y, r in ((60, 90, 10), (1010, 60, 14), (1020, 340, 8), (44, 330, 12)):
        s.add(sparkle(x, y, r, WHITE, 0.4))
    cx, cy = button(s, 90, 170, 900, 200, 'yellow', lip=14)
    for x in (150, 930):
        s.add(poly(star_pts(x, cy, 28, 12), WHITE, INK, SW * 0.6))
    return s


def omenu_foot(f):
    """Foot of the level list, drawn by the header at the display's bottom: rows scroll under it, and
    on a tall phone the space below the display continues a calm band rather than a cut row."""
    s = Svg(1080, 72)
    for i, op in enumerate((0.08, 0.18, 0.3)):  # the header's shadow, upside down
        s.add(rect(0, 8 * i, 1080, 8, 0, INK, op=op))
    s.add(rect(0, 30, 1080, 42, 0, s.lin('#4B3CC4', '#6A5CE0')))
    s.add(rect(0, 24, 1080, SW, 0, INK))
    return s


# ---------------------------------------------------------------- bonus round (540 x 960)

CLOSED_ROW = '#1E2050'  # a closed answer row: darker than a waiting one

def key(col, icon_name=None, w=46, h=50, icol=WHITE):
    def make(f):
        s = Svg(w, h)
        cx, cy = button(s, 0, 0, w, h, col, pressed=(f == 1), sw=SW2, r=R2, lip=5)
        if icon_name:
            put_icon(s, icon_name, cx, cy, 34 if w < 100 else 40, PAL[col][2], icol)
        return s
    return make


def ocek2(f):
    s = Svg(150, 60)
    if f == 2:  # the score face: the game writes "Lihat skor" on it
        button(s, 0, 0, 150, 60, 'gold', sw=SW2, r=R2, lip=6)
    else:
        cx, cy = button(s, 0, 0, 150, 60, 'green', pressed=(f == 1), sw=SW2, r=R2, lip=6)
        put_icon(s, 'check', cx, cy, 38, PAL['green'][2])
    return s


def big_btn(col, icon_name):
    def make(f):
        s = Svg(200, 80)
        cx, cy = button(s, 0, 0, 200, 80, col, sw=SW2, r=R2, lip=7)
        put_icon(s, icon_name, cx, cy, 48, PAL[col][2])
        return s
    return make


def ojawaban(f):
    """One answer row (waiting, open, closed). The number badge is the row's full height, a little
    taller than the bar, so its digit has room all round. The open row has a gold rim and a brighter
    face; a closed row is darker (its mark is drawn by the game: sent, then right or missed)."""
    s = Svg(440, 28)
    I, V, G = PAL['indigo'], PAL['violet'], PAL['gold']
    if f == 1:
        s.add(rect(1, 2, 438, 24, 12, I[1], G[1], 2))
        s.add(circle(22, 14, 13, V[1], G[1], 2))
    elif f == 2:
        s.add(rect(0, 3, 440, 22, 11, CLOSED_ROW))
        s.add(circle(22, 14, 13, V[2], V[0], 1.5))
    else:
        s.add(rect(0, 3, 440, 22, 11, I[2], op=0.6))
        s.add(circle(22, 14, 13, V[1], V[0], 1.5))
    return s


def row_mark(f):
    """The mark at a closed row's end: sent (three quiet dots: no verdict yet), then, once its score
    shows, on the survey's board (a green tick) or not (a red cross)."""
    s = Svg(22, 22)
    if f == 0:
        s.add(circle(11, 11, 10, PAL['violet'][2], PAL['violet'][0], 1))
        for x in (6, 11, 16):
            s.add(circle(x, 11, 1.8, PAL['violet'][0]))
        return s
    col, ic = ((PAL['green'][2], 'check'), (PAL['coral'][2], 'cross'))[f - 1]
    s.add(circle(11, 11, 10, col))
    s.add(group([icon(ic, WHITE)], 11, 11.5, 0.2))
    return s


def oisian(f):
    """The well the typed answer stands in: dark, so the white letters read, with a bright rim."""
    s = Svg(320, 50)
    I = PAL['indigo']
    s.add(rect(SW2 / 2, SW2 / 2, 320 - SW2, 50 - SW2, R2, s.lin(I[2], I[1]), PAL['sky'][0], SW2))
    s.add(rect(SW2 + 8, SW2 + 3, 320 - 2 * SW2 - 16, 5, 2.5, '#000000', op=0.22))
    return s


def ohasil(f):
    """The round's result card (passed, not passed): a rim in the verdict's colour round a dark face."""
    w, h, lip = 356, 198, 6
    s = Svg(w, h)
    light, face, dark = PAL['green' if f == 0 else 'orange']
    I = PAL['indigo']
    s.add(rect(SW2 / 2, SW2 / 2 + lip, w - SW2, h - SW2 - lip, R2 + 4, dark, INK, SW2))
    s.add(rect(SW2 / 2, SW2 / 2, w - SW2, h - SW2 - lip, R2 + 4, s.lin(light, face), INK, SW2))
    s.add(rect(11, 11, w - 22, h - 22 - lip, R2 - 2, s.lin(I[1], I[2]), INK, SW2 / 2))
    if f == 0:
        for x, y, r in ((30, 30, 9), (w - 30, 30, 9), (30, h - lip - 30, 7), (w - 30, h - lip - 30, 7)):
            s.add(sparkle(x, y, r, PAL['gold'][0]))
    else:
        for x, y in ((28, 28), (w - 28, 28), (28, h - lip - 28), (w - 28, h - lip - 28)):
            s.add(circle(x, y, 4, light, op=0.8))
    return s


def card_face(s, w, h, col, lip=6):
    """A card like the result card: a rim in `col` round a dark face that white labels read on."""
    light, face, dark = PAL[col]
    I = PAL['indigo']
    s.add(rect(SW2 / 2, SW2 / 2 + lip, w - SW2, h - SW2 - lip, R2 + 4, dark, INK, SW2))
    s.add(rect(SW2 / 2, SW2 / 2, w - SW2, h - SW2 - lip, R2 + 4, s.lin(light, face), INK, SW2))
    s.add(rect(11, 11, w - 22, h - 22 - lip, R2 - 2, s.lin(I[1], I[2]), INK, SW2 / 2))


def bonus_cover(f):
    """The round's own cover until its first question opens: a violet card with gold stars."""
    w, h = 356, 198
    s = Svg(w, h)
    card_face(s, w, h, 'violet')
    G = PAL['gold']
    for x, y, r in ((32, 32, 11), (w - 32, 32, 11)):
        s.add(poly(star_pts(x, y, r, r * 0.45), G[1], G[2], 1))
    return s


def badge(w):
    """A pill for a short label: "Soal 2 dari 4", and the quiz's count and record."""
    def make(f):
        s = Svg(w, 34)
        s.add(rect(1, 1, w - 2, 32, 16, PAL['indigo'][2], PAL['gold'][1], 2))
        return s
    return make


def btn_survei(f):
    """The pill on the result card that opens the survey's answers."""
    s = Svg(270, 44)
    plate(s, 0, 0, 270, 44, 'blue', lip=5, sw=SW2, r=R2, gloss=0.1)
    return s


def survei_card(f):
    """One question's block on the survey page."""
    s = Svg(500, 176)
    I, V = PAL['indigo'], PAL['violet']
    s.add(rect(1, 1, 498, 174, R2, I[2], V[1], 2))
    s.add(rect(12, 107, 476, 1.5, 0, V[1], op=0.7))
    return s


def label_btn(col, icon_name=None, w=200, h=80):
    """A plate whose label the game writes; an icon, when given, stands at its left."""
    def make(f):
        s = Svg(w, h)
        cx, cy = plate(s, 0, 0, w, h, col, lip=7, sw=SW2, r=R2)
        if icon_name:
            put_icon(s, icon_name, 40, cy, 40, DEEP[col][2])
        return s
    return make


def ask_panel(f):
    """The card of a question asked over a round (leave it or not): like the result card, in violet."""
    w, h = 460, 250
    s = Svg(w, h)
    card_face(s, w, h, 'violet')
    return s


def ask_dim(f):
    """The dark veil over a screen that stands still under a question."""
    s = Svg(540, 960)
    s.add(rect(0, 0, 540, 960, 0, '#120E2A'))
    return s


def help_badge(f):
    """The logo's "?" corner, drawn again over it as the button it is (up, held)."""
    s = Svg(96, 96)
    light, face, dark = PAL['violet']
    if f == 1:
        light, face = face, dark
    s.add(circle(48, 48, 40, s.rad(light, face, 0.4, 0.35, 0.7), INK, SW))
    put_icon(s, 'question', 48, 50, 50, dark)
    return s


def quiz_over(f):
    """The quiz's time-over card."""
    w, h = 420, 250
    s = Svg(w, h)
    card_face(s, w, h, 'gold')
    return s


def oTimer2(f):
    s = Svg(130, 56)
    I = PAL['indigo']
    s.add(rect(SW2 / 2, SW2 / 2, 130 - SW2, 56 - SW2, R2, s.lin(I[0], I[1]), INK, SW2))
    put_icon(s, 'clock', 30, 28, 32, I[2])
    return s


def ob_point(f):
    s = Svg(6, 6)
    s.add(rect(0, 0, 6, 6, 0, None))
    return s


def marker(ok):
    def make(f):
        s = Svg(160, 160)
        col = 'green' if ok else 'coral'
        light, face, dark = PAL[col]
        s.add(circle(80, 86, 70, dark, INK, SW2))
        s.add(circle(80, 80, 70, s.rad(light, face, 0.4, 0.35, 0.7), INK, SW2))
        s.add(ellipse(58, 40, 26, 12, WHITE, op=0.4))
        put_icon(s, 'check' if ok else 'cross', 80, 82, 92, dark)
        return s
    return make


def bg_bonus(f):
    s = Svg(540, 960)
    s.add(rect(0, 0, 540, 960, 0, s.lin('', '', stops=[(0, '#4B2FA8'), (0.5, '#7A3FC4'), (1, '#C2559E')])))
    sunburst(s, 270, 300, 16, 800, WHITE, 0.05)
    for x, y, r in ((60, 120, 110), (500, 380, 130), (40, 720, 90), (480, 900, 120)):
        s.add(circle(x, y, r, WHITE, op=0.06))
    rng = random.Random(9)
    for i in range(24):
        s.add(sparkle(rng.uniform(10, 530), rng.uniform(10, 950), rng.uniform(3, 7), WHITE, 0.3))
    return s


# ---------------------------------------------------------------- framing screens

def obawalll(f):
    """Studio splash: a smiling star in a badge, no words."""
    s = Svg(1080, 1920)
    s.add(rect(0, 0, 1080, 1920, 0, s.lin('', '', stops=[(0, '#FF9A3D'), (1, '#F0504F')])))
    sunburst(s, 540, 860, 24, 1600, WHITE, 0.07)
    for r, op in ((520, 0.06), (420, 0.08)):
        s.add(circle(540, 860, r, WHITE, op=op))
    button(s, 290, 610, 500, 520, 'cream', lip=20, r=R * 2)
    G = PAL['gold']
    s.add(poly(star_pts(540, 866, 190, 92), G[2], INK, SW))
    s.add(poly(star_pts(540, 856, 190, 92), s.rad(G[0], G[1], 0.45, 0.35, 0.7), INK, SW))
    for sx in (-1, 1):
        s.add(ellipse(540 + sx * 34, 840, 12, 18, INK))
        s.add(circle(540 + sx * 34 + 4, 834, 4, WHITE))
    s.add(path('M505,890 Q540,930 575,890', None, INK, 9))
    for sx in (-1, 1):
        s.add(ellipse(540 + sx * 62, 884, 14, 9, '#FF7A8A', op=0.6))
    for x, y, r in ((250, 560, 26), (850, 600, 20), (830, 1230, 30), (230, 1180, 18)):
        s.add(sparkle(x, y, r, WHITE, 0.9))
    # three dots: the studio mark's little signature
    for i, c in enumerate(('coral', 'yellow', 'sky')):
        s.add(circle(480 + i * 60, 1300, 20, PAL[c][1], INK, SW))
    return s


def obawall2(f):
    """Game splash: the mascot among floating picture-puzzle bubbles."""
    s = Svg(1080, 1920)
    s.add(rect(0, 0, 1080, 1920, 0, s.lin('', '', stops=[(0, '#3A5BD9'), (0.55, '#3FA2F0'), (1, '#8EE0F5')])))
    sunburst(s, 540, 900, 20, 1600, WHITE, 0.07)
    s.add(circle(540, 900, 380, WHITE, op=0.12))
    bubbles = [(210, 520, 'heart', 'coral'), (870, 560, 'star', 'gold'), (170, 1150, 'bulb', 'orange'),
               (900, 1180, 'question', 'violet'), (540, 430, 'check', 'green')]
    for x, y, ic, col in bubbles:
        light, face, dark = PAL[col]
        s.add(circle(x, y + 8, 86, dark, INK, SW))
        s.add(circle(x, y, 86, s.rad(light, face, 0.4, 0.35, 0.7), INK, SW))
        s.add(ellipse(x - 30, y - 44, 26, 12, WHITE, op=0.4))
        put_icon(s, ic, x, y + 4, 100, dark)
    mascot(s, 540, 960, 2.3, 'wave')
    # a row of blank letter tiles below: the game's board
    for i in range(5):
        x = 540 + (i - 2) * 150 - 65
        button(s, x, 1420, 130, 130, 'yellow', lip=10)
        s.add(sparkle(x + 65, 1478, 22, PAL['orange'][1]))
    s.add(path('M0,1760 C200,1690 380,1700 560,1750 C760,1805 900,1720 1080,1700 V1920 H0 Z', PAL['green'][0], op=0.6))
    s.add(path('M0,1830 C240,1780 460,1800 640,1840 C820,1880 960,1820 1080,1800 V1920 H0 Z', PAL['green'][1]))
    return s


def obloading(f):
    s = Svg(400, 60)
    cols = ('coral', 'yellow', 'green', 'sky')
    for i, c in enumerate(cols):
        big = i == f
        r = 22 if big else 15
        s.add(circle(65 + i * 90, 34 - (6 if big else 0), r, PAL[c][1], INK, SW))
    return s


def obloading_bar(f):
    """Download progress under the loading dots: the empty track, and the fill drawn over it at a scale."""
    s = Svg(600, 36)
    if f == 0:
        s.add(rect(3, 3, 594, 30, 15, '#FFFFFF', INK, SW, op=None))
    else:
        s.add(rect(3, 3, 594, 30, 15, PAL['green'][1], INK, SW))
        s.add(rect(18, 9, 564, 8, 4, WHITE, op=0.45))
    return s


def note(f):
    """The short note over a screen (the title's "press back again"): a dark pill, the words drawn on it."""
    s = Svg(960, 130)
    s.add(rect(4, 4, 952, 122, 61, '#1E2238', WHITE, 4, op=0.92))
    return s


def hud_title(f):
    s = Svg(900, 300)
    button(s, 30, 20, 840, 260, 'orange', lip=16, r=R * 2)
    s.add(rect(70, 52, 760, 166, R * 2, DEEP['coral'][2]))  # opaque: the white name reads on it
    # corner ornaments: rebus bits
    for (x, y, ic, col) in ((46, 52, 'star', 'gold'), (854, 52, 'heart', 'pink'), (46, 248, 'bulb', 'yellow'),
                            (854, 248, 'question', 'violet')):
        light, face, dark = PAL[col]
        s.add(circle(x, y, 40, s.rad(light, face, 0.4, 0.35, 0.7), INK, SW))
        put_icon(s, ic, x, y + 2, 50, dark)
    return s


def objudulnya(f):
    s = Svg(800, 120)
    T, B = DEEP['teal'], PAL['blue']
    for sx in (-1, 1):
        x0 = 400 + sx * 400
        x1 = 400 + sx * 310
        s.add(poly([(x0 - sx * 4, 30), (x1, 30), (x1, 110), (x0 - sx * 4, 110), (x0 - sx * 40, 70)], T[2], INK, SW))
    s.add(poly([(100, 96), (130, 112), (130, 96)], INK))
    s.add(poly([(700, 96), (670, 112), (670, 96)], INK))
    s.add(rect(100, 8, 600, 90, R, s.lin(T[0], T[1], stops=[(0, T[0]), (0.25, T[1]), (1, T[1])]), INK, SW))
    s.add(rect(130, 16, 540, 16, 8, WHITE, op=0.35))
    return s


def okw(f):
    s = Svg(300, 300)
    s.add(path(balloon_path(20, 20, 260, 220, R * 2, ('bottom', 80, 130, 70, 290)), WHITE, INK, SW))
    s.add(circle(150, 128, 80, PAL['yellow'][0], op=0.7))
    put_icon(s, 'bulb', 150, 134, 130, PAL['gold'][2], PAL['gold'][1])
    for x, y, r in ((62, 70, 14), (238, 80, 18), (240, 196, 10)):
        s.add(sparkle(x, y, r, PAL['orange'][1]))
    return s


def btn_play(f):
    s = Svg(360, 140)
    cx, cy = button(s, 0, 0, 360, 140, 'green', lip=12)
    put_icon(s, 'play', cx, cy, 84, PAL['green'][2])
    return s


def btn_quiz(f):
    # The title's way into the timed quiz; the game writes its name beside the clock.
    s = Svg(560, 120)  # room for its name at 14 CSS px on a 360 px phone
    cx, cy = plate(s, 0, 0, 560, 120, 'violet', lip=10)
    s.add(circle(62, cy, 38, DEEP['violet'][2], op=0.45))
    put_icon(s, 'clock', 62, cy, 58, WHITE)
    return s


def sound_btn(f):
    # The title's sound switch: a speaker with waves when on, a crossed one on grey when off.
    s = Svg(110, 110)
    col = 'orange' if f == 0 else 'grey'
    cx, cy = button(s, 0, 0, 110, 110, col, lip=9)
    put_icon(s, 'sound_on' if f == 0 else 'sound_off', cx, cy, 62, PAL[col][2])
    return s


def round_btn(col, ic, size=110):
    def make(f):
        s = Svg(size, size)
        cx, cy = button(s, 0, 0, size, size, col, lip=9)
        put_icon(s, ic, cx, cy, 62, PAL[col][2])
        return s
    return make


def promo(col, ic, frame_cols=None):
    def make(f):
        s = Svg(300, 120)
        cx, cy = button(s, 0, 0, 300, 120, col, lip=10)
        tile = frame_cols[f] if frame_cols else 'cream'
        light, face, dark = PAL[tile]
        s.add(rect(22, 16, 84, 84, R * 0.7, s.lin(light, face), INK, SW))
        if ic == 'gamepad':
            s.add(group([icon('gamepad', PAL[col][1]), gamepad_holes(WHITE)], 64, 60, 0.62))
        elif ic == 'face':
            mascot(s, 64, 64, 0.28, 'idle', sw=3)
        else:
            put_icon(s, ic, 64, 58, 56, dark, PAL[col][1])
        lit = (f % 4) + 1 if frame_cols else 3
        for i in range(3):
            x = 150 + i * 48
            on = i < lit
            s.add(poly(star_pts(x, cy, 20, 9), PAL['gold'][1] if on else PAL[col][2], INK, SW * 0.6))
        if frame_cols:
            s.add(sparkle([40, 100, 160, 250][f], 20, 12, WHITE))
        return s
    return make


def okakek(f):
    s = Svg(300, 300)
    bob = [0, -6, -10, -6][f]
    mascot(s, 150, 172 + bob, 0.92, 'idle')
    return s


MENU_COLOURS = ['coral', 'orange', 'green', 'teal', 'blue', 'violet', 'pink']


def menu(i):
    # The how-to-play paragraph is written across these tiles, so they stay pale tinted cards,
    # light enough for black text.
    def make(f):
        s = Svg(900, 150)
        col = MENU_COLOURS[i]
        light, face, dark = PAL[col]
        s.add(rect(4, 4, 892, 142, R, light, face, SW * 0.5, op=0.45))
        return s
    return make


def bar_info(f):
    """Top bar of the scrolling privacy screen: holds the back button while the statement scrolls under it."""
    s = Svg(1080, 196)
    # No coloured strip at the display's edge: outside a tall display the backdrop goes on, cream.
    s.add(rect(0, 0, 1080, 170, 0, s.lin('#FFFDF6', '#FFF1D6')))
    for i, op in enumerate((0.16, 0.09, 0.04)):
        s.add(rect(0, 170 + 8 * i, 1080, 8, 0, INK, op=op))
    s.add(rect(0, 164, 1080, SW, 0, PAL['orange'][2]))
    return s


def bar_info_foot(f):
    """Bottom band of the scrolling privacy screen: the statement scrolls under it, as under the top bar."""
    s = Svg(1080, 72)
    for i, op in enumerate((0.04, 0.09, 0.16)):
        s.add(rect(0, 6 + 8 * i, 1080, 8, 0, INK, op=op))
    s.add(rect(0, 30, 1080, 42, 0, s.lin('#FFF1D6', '#FFF9EC')))
    s.add(rect(0, 30, 1080, SW, 0, PAL['orange'][2]))
    return s


def bantuan_panel(f):
    """Panel behind the level's help text, between the top bar and the picture."""
    s = Svg(720, 104)
    I = PAL['indigo']
    s.add(rect(SW / 2, SW / 2 + 6, 720 - SW, 104 - SW - 6, R, I[2], INK, SW))
    s.add(rect(SW / 2, SW / 2, 720 - SW, 104 - SW - 6, R, I[2], INK, SW))
    s.add(rect(R, SW + 4, 720 - 2 * R, 8, 4, WHITE, op=0.18))
    return s


def bg_info(f):
    s = Svg(1080, 1920)
    s.add(rect(0, 0, 1080, 1920, 0, s.lin('#FFF9EC', '#FFEBC9')))
    rng = random.Random(13)
    cols = [PAL[c][1] for c in ('coral', 'yellow', 'green', 'sky', 'pink', 'violet')]
    for i in range(60):
        x, y = rng.uniform(20, 1060), rng.uniform(20, 1900)
        s.add(circle(x, y, rng.uniform(6, 16), cols[i % len(cols)], op=0.13))
    return s


# ---------------------------------------------------------------- settings

def kode_card(f):
    """A card of the save code's screen, at the 540 x 960 scale: white and gold labels on its dark face."""
    s = Svg(500, 236)
    card_face(s, 500, 236, 'teal')
    return s


def setting_card(f):
    """One setting's card on the settings page: its name and note above its choices."""
    s = Svg(960, 330)
    s.add(rect(SW / 2, SW / 2 + 6, 960 - SW, 330 - SW - 6, R, PAL['cream'][2], INK, SW))
    s.add(rect(SW / 2, SW / 2, 960 - SW, 330 - SW - 6, R, s.lin('#FFFFFF', '#FFFBF0'), INK, SW))
    return s


def setting_choice(w):
    """A choice of a setting: white with a dark rim, or (frame 1, chosen) deep blue with a thicker rim and a
    ticked badge on its corner, so the choice reads by its shape as well as its colour."""
    def make(f):
        s = Svg(w + 16, 146)
        if f == 0:
            s.add(rect(SW / 2, 16 + SW / 2, w - SW, 130 - SW, R, WHITE, INK, SW))
        else:
            light, face, dark = DEEP['blue']
            s.add(rect(SW, 16 + SW, w - 2 * SW, 130 - 2 * SW, R, face, INK, SW * 2))
            s.add(rect(SW * 2 + R * 0.5, 16 + SW * 2.2, w - 4 * SW - R, 14, 7, WHITE, op=0.2))
            G = PAL['green']
            s.add(circle(w - 6, 26, 24, DEEP['green'][1], INK, SW * 0.8))
            s.add(group([icon('check', WHITE)], w - 6, 27, 0.42))
        return s
    return make


def focus_bar(f):
    """A square of the keyboard focus's ring, stretched into its sides: dark outside (0), light inside (1)."""
    s = Svg(8, 8)
    s.add(rect(0, 0, 8, 8, 0, '#1B1B3A' if f == 0 else '#FFD23F'))
    return s


# ---------------------------------------------------------------- the table

SPRITES = [
    # name, frames, origin, entity / use, maker
    ('spbtn_input', 1, 'center', 'btn_input: letter tile', btn_input),
    ('spbtn_input_done', 1, 'center', 'btn_input_done: answer slot', btn_input_done),
    ('spslot_mark', 2, 'center', 'btn_input_done: marks of a wrong row (cross) and a hinted letter (bulb)', slot_mark),
    ('sphud_input_bck_MAMA', 1, '0,85', 'hud_input_bck_MAMA: answer board behind the slots', hud_input_bck),
    ('sphud_lvlno', 1, 'center', 'hud_lvlno: level number badge', hud_lvlno),
    ('sphud_coin_red', 1, 'center', 'hud_coin_red: coin counter', hud_coin('coral')),
    # The same, longer to the left, for counts of four characters and more (1000, 99999, 999rb).
    ('sphud_coin_red_wide', 1, 'center', 'hud_coin_red: coin counter for long counts', hud_coin('coral', 300)),
    ('sphud_coin_blue', 1, 'center', 'hud_coin_blue: prize counter on the win overlay', hud_coin('blue')),
    # The counters draw the icon at x - 40 and their number centred at x + 5: the origin lies right
    # of the art, so the icon stands clear of the number.
    ('spHUD_coin', 1, '58,28', 'coin icon drawn by the coin counters', HUD_coin),
    ('sphud_bck_win', 1, 'topleft', 'hud_bck_win: win backdrop', hud_bck_win),
    ('sphud_baloon_smith_win', 1, 'center', 'hud_baloon_smith_win: win balloon', hud_baloon_smith_win),
    ('sphud_baloon_call', 3, '128,27', 'hud_baloon_call: hint balloon (offer, wait, letter)', hud_baloon_call),
    ('spsmith_win', 4, 'center', 'smith_win: cheering mascot on the win overlay', smith_win),
    ('spbtn_next', 1, 'center', 'btn_next: next level', btn_next),
    ('spbtn_call', 3, 'center', 'btn_call: hint button (waiting, ready, off)', btn_call),
    ('spobantuan2', 1, 'center', 'obantuan2: help for an advert', obantuan2),
    ('spbtn_back', 1, 'center', 'btn_back: back', btn_back),
    ('spbantuan_panel', 1, 'center', 'panel behind the help text of the level screen', bantuan_panel),
    ('spbg_level', 1, 'topleft', 'level screen background', bg_level),
    ('spolv', 30, 'center', 'olv1 .. olv30: level list rows', olv),
    ('spHUD_done', 1, 'center', 'finished badge drawn on a level row', HUD_done),
    ('spgembok', 1, 'center', 'padlock drawn on a locked level row', gembok),
    ('sp_img_catagory', 1, 'center', 'img_catagory: category tile', img_catagory),
    ('spobject146', 1, 'topleft', 'object146: level list backdrop, follows the view corner', object146),
    ('spomenu', 1, '540,270', 'omenu: level list header band and plate, follows the view', omenu),
    ('spomenu_foot', 1, 'topleft', 'foot band of the level list at the display bottom, drawn by omenu', omenu_foot),
    ('spkey', 2, 'topleft', 'letter keys oAa .. oZ2 (up, pressed)', key('cream')),
    ('spoHAPUS', 2, 'topleft', 'oHAPUS: clear key', key('coral', 'trash', 69)),
    ('spoDEL', 2, 'topleft', 'oDEL: delete key', key('orange', 'backspace', 69)),
    ('spoSPASI', 2, 'topleft', 'oSPASI: space bar', key('sky', 'space', 230)),
    ('spocek2', 3, 'center', 'ocek2: check button (up, pressed, score face)', ocek2),
    ('spook', 1, 'center', 'ook: start the bonus round', big_btn('green', 'play')),
    ('spoyes', 1, 'center', 'oyes: bonus passed, go on', big_btn('sky', 'arrow_right')),
    ('spotdk', 1, 'center', 'otdk: bonus failed, try again', big_btn('orange', 'retry')),
    ('sprow_mark', 3, 'center', 'mark at the end of a closed answer row (sent, right, missed)', row_mark),
    ('spojawaban', 3, 'center', 'ojawaban: one answer row of the score board (waiting, open, closed)', ojawaban),
    ('spoTimer2', 1, 'center', 'clock panel of the bonus round', oTimer2),
    ('spoisian', 1, 'center', 'answer field behind the typed text of the keyboard screens', oisian),
    ('spohasil', 2, 'center', 'ohasil: result card of the bonus round (passed, not passed)', ohasil),
    ('spbonus_cover', 1, 'center', "oimage41: the round's cover until its first question opens", bonus_cover),
    ('spsoal_badge', 1, 'center', 'pill behind the open question number of the bonus round', badge(180)),
    ('spquiz_badge', 1, 'center', "pill behind the quiz's count and record", badge(140)),
    ('spbtn_survei', 1, 'center', "result card's pill that opens the survey's answers", btn_survei),
    ('spsurvei_card', 1, 'center', "osurvei: one question's block on the survey page", survei_card),
    ('spbtn_tutup', 1, 'center', 'osurvei_close: closes the survey page', label_btn('blue', None, 220, 80)),
    ('spquiz_over', 1, 'center', "oquiz: the time-over card", quiz_over),
    ('spask_panel', 1, 'center', 'ui_ask: the card of a question over a round', ask_panel),
    ('spask_dim', 1, 'topleft', 'ui_ask: the veil over the screen beneath, drawn translucent', ask_dim),
    ('spask_leave', 1, 'center', 'ui_ask: the answer that leaves', label_btn('coral', None, 200, 70)),
    ('spask_stay', 1, 'center', 'ui_ask: the answer that stays', label_btn('green', None, 200, 70)),
    ('spquiz_again', 1, 'center', 'oquiz_again: the quiz again', label_btn('orange', 'retry', 240, 80)),
    ('spquiz_start', 1, 'center', "oquiz_rules: the quiz's first question", label_btn('green', 'play', 240, 80)),
    ('spquiz_skip', 1, 'center', 'oquiz_skip: past the open question', label_btn('blue', None, 150, 50)),
    ('spob_point', 1, 'center', 'ob_point: touch marker (invisible)', ob_point),
    ('spbg_bonus', 1, 'topleft', 'bonus round background', bg_bonus),
    ('spoTrue', 1, 'center', 'oTrue: right answer marker', marker(True)),
    ('spoFalse', 1, 'center', 'oFalse: wrong answer marker', marker(False)),
    ('spobawalll', 1, 'topleft', 'obawalll: studio splash', obawalll),
    ('spobawall2', 1, 'topleft', 'obawall2: game splash', obawall2),
    ('spobloading', 4, 'center', 'obloading: loading dots', obloading),
    ('spobloading_bar', 2, '0,18', 'obloading: download progress (track, fill)', obloading_bar),
    ('spnote', 1, 'center', 'oexit: the note over the title (press back again to leave)', note),
    ('sphud_title', 1, 'center', 'hud_title: logo plate (the name is drawn over it)', hud_title),
    ('sphelp_badge', 2, 'center', 'otitle_howto: the logo\'s "?" as a button (up, held)', help_badge),
    ('spobjudulnya', 1, 'center', 'objudulnya: subtitle ribbon', objudulnya),
    ('spokw', 1, 'center', 'okw: title decoration', okw),
    ('spbtn_play_PAPA', 1, 'center', 'btn_play_PAPA: play', btn_play),
    ('spbtn_quiz', 1, 'center', 'btn_quiz: the timed quiz, from the title', btn_quiz),
    ('spoprivas', 1, 'center', 'oprivas: privacy', round_btn('violet', 'shield')),
    ('sposhare', 1, 'center', 'oshare: share', round_btn('teal', 'share')),
    ('sposound', 2, 'center', 'osound: the sound switch (on, off)', sound_btn),
    ('spoiklan', 4, 'center', "oiklan: the maker's other game", promo('pink', 'face', ['cream', 'yellow', 'sky', 'green'])),
    ('spogame', 1, 'center', 'ogame: more games', promo('purple', 'gamepad')),
    ('spogame2', 1, 'center', 'ogame2: more games', promo('blue', 'grid')),
    ('spokakek', 4, 'center', 'okakek: idle mascot', okakek),
] + [('spmenu%d' % (i + 1), 1, 'center', 'menu tile %d' % (i + 1), menu(i)) for i in range(7)] + [
    ('spbg_info', 1, 'topleft', 'privacy and credits background', bg_info),
    ('spbar_info', 1, 'topleft', 'top bar of the privacy screen, follows the view', bar_info),
    ('spbar_info_foot', 1, 'topleft', 'bottom band of the privacy screen, follows the view', bar_info_foot),
    ('spfocus', 2, 'topleft', 'oa11y_focus: the sides of the keyboard focus ring (dark, light)', focus_bar),
    ('spbtn_settings', 1, 'center', 'btn_settings: the settings page, from the title and the level', round_btn('purple', 'gear')),
    ('spsetting_card', 1, 'topleft', "osettings: one setting's card", setting_card),
    ('spsetting_choice2', 2, '220,81', 'osetting_choice: one of two choices (not chosen, chosen)', setting_choice(440)),
    ('spsetting_link', 1, 'center', 'osetting_link: a way from the settings page to another screen', setting_choice(912)),
    ('spsetting_choice3', 2, '144,81', 'osetting_choice: one of three choices (not chosen, chosen)', setting_choice(288)),
    ('spbtn_kode', 1, 'center', 'btn_kode: the save code screen, from the title', round_btn('blue', 'key')),
    ('spkode_card', 1, 'topleft', 'okode: a card of the save code screen', kode_card),
    ('spkode_copy', 1, 'center', 'okode_copy: copy the save code', label_btn('teal', 'copy', 220, 64)),
    ('spkode_share', 1, 'center', 'okode_share: share the save code', label_btn('purple', 'share', 220, 64)),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith('.svg'):
            os.remove(os.path.join(OUT, old))
    lines = ['# Rebusan sprites: NAME FRAMES ORIGIN (center, topleft or X,Y). Written by tools/art/make_sprites.py.',
             '# Sizes come from each SVG; the bonus and quiz art is drawn at the 540 x 960 room scale.']
    for name, frames, origin, what, make in SPRITES:
        size = None
        for k in range(frames):
            s = make(k)
            size = size or (s.w, s.h)
            assert (s.w, s.h) == size, name
            fn = name + ('_%d' % k if frames > 1 else '') + '.svg'
            with open(os.path.join(OUT, fn), 'w') as fh:
                fh.write(s.text())
        lines.append('%-24s %2d %-8s # %s (%dx%d)' % (name, frames, origin, what, size[0], size[1]))
    with open(os.path.join(ROOT, 'assets', 'sprites.txt'), 'w') as fh:
        fh.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
