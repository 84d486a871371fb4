"""Shared palette, sizes and drawing helpers for Rebusan's sprite generator.

Every sprite is built from these few pieces so the whole set keeps one ink
colour, one stroke weight and one corner radius (halved in the 540-wide rooms,
which are shown at twice the scale).
"""

INK = '#2B2D5E'          # outline colour of everything
SW = 6                   # stroke weight at the 1080-wide scale
R = 28                   # corner radius at the 1080-wide scale
WHITE = '#FFFFFF'

# name: (light, face, dark)
PAL = {
    'yellow': ('#FFF08A', '#FFD23F', '#E89A00'),
    'orange': ('#FFB46B', '#FF8A3D', '#D45F12'),
    'coral':  ('#FF8A8C', '#F0504F', '#B8302F'),
    'pink':   ('#FF8CC2', '#E8468F', '#A82563'),
    'purple': ('#B78CF5', '#8E52DB', '#5F2FA6'),
    'violet': ('#9C8CFF', '#6C5CE7', '#4534B0'),
    'blue':   ('#6FB2FF', '#2F80ED', '#1B56B0'),
    'sky':    ('#9BE3FF', '#3BB8F0', '#1B82BF'),
    'teal':   ('#6FE0D2', '#1FAFA3', '#0F7B72'),
    'green':  ('#8EE07E', '#3DB54A', '#23822E'),
    'lime':   ('#C9F27A', '#8CCB2E', '#5E9414'),
    'grey':   ('#D9DDE8', '#AAB1C4', '#7A8199'),
    'cream':  ('#FFFFFF', '#FFF6E0', '#E6C98F'),
    'gold':   ('#FFF3A0', '#FFC22E', '#D98E00'),
    'indigo': ('#5B5FB8', '#3B3F8F', '#262960'),
}


class Svg:
    """One SVG document: collects gradients and shapes, writes plain SVG 1.1."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body, self.n = [], [], 0

    def lin(self, c1, c2, vertical=True, stops=None):
        self.n += 1
        gid = 'g%d' % self.n
        # Percentages, not bare fractions: SDL_image's SVG reader takes "1" as one pixel.
        x2, y2 = ('0%', '100%') if vertical else ('100%', '0%')
        stops = stops or [(0, c1), (1, c2)]
        s = ''.join('<stop offset="%g" stop-color="%s"/>' % (o, c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="0%%" y1="0%%" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, x2, y2, s))
        return 'url(#%s)' % gid

    def rad(self, c1, c2, cx=0.5, cy=0.5, r=0.5, stops=None):
        self.n += 1
        gid = 'g%d' % self.n
        stops = stops or [(0, c1), (1, c2)]
        s = ''.join('<stop offset="%g" stop-color="%s"/>' % (o, c) for o, c in stops)
        self.defs.append('<radialGradient id="%s" cx="%g%%" cy="%g%%" r="%g%%">%s</radialGradient>'
                         % (gid, cx * 100, cy * 100, r * 100, s))
        return 'url(#%s)' % gid

    def add(self, s):
        self.body.append(s)

    def text(self):
        d = '<defs>%s</defs>' % ''.join(self.defs) if self.defs else ''
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">\n%s\n%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, d, '\n'.join(self.body)))


def attrs(fill=None, stroke=None, sw=None, op=None, extra=''):
    a = ''
    a += ' fill="%s"' % (fill if fill else 'none')
    if stroke:
        a += ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (stroke, sw)
    if op is not None:
        a += ' opacity="%g"' % op
    return a + extra


def rect(x, y, w, h, r, fill=None, stroke=None, sw=SW, op=None):
    r = min(r, w / 2, h / 2)
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" ry="%g"%s/>' % (
        x, y, w, h, r, r, attrs(fill, stroke, sw, op))


def circle(cx, cy, r, fill=None, stroke=None, sw=SW, op=None):
    return '<circle cx="%g" cy="%g" r="%g"%s/>' % (cx, cy, r, attrs(fill, stroke, sw, op))


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=SW, op=None):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g"%s/>' % (cx, cy, rx, ry, attrs(fill, stroke, sw, op))


def path(d, fill=None, stroke=None, sw=SW, op=None):
    return '<path d="%s"%s/>' % (d, attrs(fill, stroke, sw, op))


def poly(pts, fill=None, stroke=None, sw=SW, op=None):
    return '<polygon points="%s"%s/>' % (' '.join('%g,%g' % p for p in pts), attrs(fill, stroke, sw, op))


def line(x1, y1, x2, y2, stroke, sw=SW, op=None):
    return '<line x1="%g" y1="%g" x2="%g" y2="%g"%s/>' % (x1, y1, x2, y2, attrs(None, stroke, sw, op))


def group(items, tx=0, ty=0, s=1, rot=0, op=None):
    t = 'translate(%g %g)' % (tx, ty)
    if rot:
        t += ' rotate(%g)' % rot
    if s != 1:
        t += ' scale(%g)' % s
    o = ' opacity="%g"' % op if op is not None else ''
    return '<g transform="%s"%s>%s</g>' % (t, o, ''.join(items))


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return pts
