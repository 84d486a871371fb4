#!/usr/bin/python3
"""Writes the Indonesian names of the emoji the game uses, for its screen-reader text.

emoji_names.py ANNOTATIONS OUT LIST... reads Unicode CLDR's Indonesian annotations (the npm package
cldr-annotations-full, annotations/id/annotations.json) and the Twemoji stems of each LIST (assets/emoji*.txt),
and writes OUT: one line per stem, "stem<TAB>name", the emoji's spoken name (CLDR's "tts"). A sequence CLDR
does not name is named by its parts. Fails when an emoji has no name at all, so none is read as nothing.
"""
import json
import sys


def text_of(stem):
    return ''.join(chr(int(h, 16)) for h in stem.split('-') if h != 'fe0f')


def name_of(names, stem):
    whole = names.get(text_of(stem))
    if whole and whole.get('tts'):
        return whole['tts'][0]
    parts = [names.get(chr(int(h, 16)), {}).get('tts', [None])[0] for h in stem.split('-')
             if h not in ('200d', 'fe0f')]
    return ', '.join(parts) if parts and all(parts) else None


def main(annotations, out, lists):
    with open(annotations, encoding='utf-8') as fh:
        names = json.load(fh)['annotations']['annotations']
    stems = []
    for path in lists:
        with open(path, encoding='utf-8') as fh:
            for line in fh:
                stem = line.split('#', 1)[0].strip()
                if stem and stem not in stems:
                    stems.append(stem)
    lines, missing = [], []
    for stem in stems:
        name = name_of(names, stem)
        if name is None:
            missing.append(stem)
        else:
            lines.append('%s\t%s\n' % (stem, name))
    if missing:
        sys.exit('emoji_names.py: no Indonesian name for ' + ' '.join(missing))
    with open(out + '.tmp', 'w', encoding='utf-8') as fh:
        fh.writelines(lines)
    import os
    os.replace(out + '.tmp', out)


if __name__ == '__main__':
    if len(sys.argv) < 4:
        sys.exit('usage: emoji_names.py ANNOTATIONS OUT LIST...')
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
