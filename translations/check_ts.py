#!/usr/bin/env python3
"""Checks translation sources (Qt Linguist .ts files) as a release needs them: every source text
has a finished translation, none is obsolete or vanished, and each translation keeps what the
program and its layout rely on: the same %1..%99 and %n placeholders, the same number of access
keys (a single '&'), and the same number of line breaks.

    check_ts.py FILE.ts [FILE.ts ...]

Prints one line a fault ("de: FSevens: '&File': ...") and exits 1 when there is any."""
import re
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:n|[1-9][0-9]?)")
# A single '&' marks the access key; '&&' is a literal ampersand.
ACCESS_KEY = re.compile(r"&(?!&)")


def text_of(element):
    """An element's whole text. lupdate writes a character XML cannot hold, such as the CR of a
    CR LF line break, as <byte value="xd"/> inside the text."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def access_keys(text):
    return len(ACCESS_KEY.findall(text.replace("&&", "")))


def shape(text):
    """What a translation must keep of its source."""
    return sorted(PLACEHOLDER.findall(text)), access_keys(text), text.count("\n")


def faults_of_message(source, translation, numerus):
    """The faults of one message's translation element (None when it has none)."""
    if translation is None:
        return ["no translation"]
    kind = translation.get("type")
    if kind in ("unfinished", "obsolete", "vanished"):
        return [f"translation {kind}"]
    forms = [text_of(f) for f in translation.findall("numerusform")] if numerus else [text_of(translation)]
    if not forms or any(not form.strip() for form in forms):
        return ["empty translation"]
    faults = []
    placeholders, keys, breaks = shape(source)
    for form in forms:
        got_placeholders, got_keys, got_breaks = shape(form)
        # A numerus form may leave %n out where the language says "one card" in words.
        if numerus:
            got_placeholders = [p for p in got_placeholders if p != "%n"]
            placeholders = [p for p in placeholders if p != "%n"]
        if got_placeholders != placeholders:
            faults.append(f"placeholders {got_placeholders} in '{form}', not {placeholders}")
        if got_keys != keys:
            faults.append(f"{got_keys} access keys in '{form}', not {keys}")
        if got_breaks != breaks:
            faults.append(f"{got_breaks} line breaks in '{form}', not {breaks}")
    return faults


def faults_of_file(path):
    root = ElementTree.parse(path).getroot()
    language = root.get("language") or path
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            numerus = message.get("numerus") == "yes"
            for fault in faults_of_message(source, message.find("translation"), numerus):
                yield f"{language}: {name}: '{source}': {fault}"


def main(paths):
    faults = [fault for path in paths for fault in faults_of_file(path)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
