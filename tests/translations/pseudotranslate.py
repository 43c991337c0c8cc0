#!/usr/bin/env python3
"""Writes the pseudo-translation: every text of a catalogue bracketed and accented.

Reads one of the programs' catalogues (its sources are every text of the code) and writes a catalogue in which
each text reads as ⟦Ŝöûŕçé⟧: still legible, but unlike anything the code says itself, so a test can tell a text
that went through the translation from one that did not. Placeholders (%1, %L2, %n), the shortcut marks (&) and
the entities and tags of rich text are kept as they are, for the texts to work as their sources do.

    pseudotranslate.py SOURCE.ts PSEUDO.ts [--longer N]

--longer N repeats each text's words until it is N times as long: a check of room for long languages.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

OPEN = "\u27e6"
CLOSE = "\u27e7"

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçđéƒĝĥîĵķĺɱñöþqŕšţûṽŵẋýžÀƁÇĐÉƑĜĤÎĴĶĹṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"))

# What must stay as it is: placeholders, a doubled or single shortcut mark with its letter, entities, tags.
KEPT = re.compile(r"%L?\d+|%n|&&|&[a-zA-Z]+;|&#\d+;|&|<[^<>]*>|\\[rnt]")
LEADING_TAGS = re.compile(r"^(\s*(?:<[^<>]*>\s*)*)")
TRAILING_TAGS = re.compile(r"((?:\s*<[^<>]*>)*\s*)$")
# Qt reads the layout's direction from this entry; it must say LTR or RTL.
LAYOUT_DIRECTION = "QT_LAYOUT_DIRECTION"


def accented(text):
    pieces = []
    position = 0
    for kept in KEPT.finditer(text):
        pieces.append("".join(ACCENTED.get(c, c) for c in text[position:kept.start()]))
        token = kept.group(0)
        if token == "&" and kept.end() < len(text):
            # The shortcut's letter stays plain: the mark must still stand before a letter.
            pieces.append(token + text[kept.end()])
            position = kept.end() + 1
            continue
        pieces.append(token)
        position = kept.end()
    pieces.append("".join(ACCENTED.get(c, c) for c in text[position:]))
    return "".join(pieces)


def pseudo(text, longer):
    lead = LEADING_TAGS.match(text).group(1)
    rest = text[len(lead):]
    trail = TRAILING_TAGS.search(rest).group(1)
    body = rest[:len(rest) - len(trail)] if trail else rest
    if not body:
        return text
    body = accented(body)
    if longer > 1:
        body = " ".join([body] * longer)
    return lead + OPEN + body + CLOSE + trail


def main(arguments):
    longer = 1
    if "--longer" in arguments:
        at = arguments.index("--longer")
        longer = int(arguments[at + 1])
        del arguments[at:at + 2]
    source, target = arguments
    tree = ElementTree.parse(source)
    root = tree.getroot()
    # English counts as one and many: two forms, as the sources are written.
    root.set("language", "en")
    root.attrib.pop("sourcelanguage", None)
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        for form in list(translation):
            translation.remove(form)
        translation.attrib.clear()
        translation.text = None
        made = "LTR" if text == LAYOUT_DIRECTION else pseudo(text, longer)
        if message.get("numerus") == "yes":
            for _ in range(2):
                ElementTree.SubElement(translation, "numerusform").text = made
        else:
            translation.text = made
    with open(target, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)


if __name__ == "__main__":
    main(sys.argv[1:])
