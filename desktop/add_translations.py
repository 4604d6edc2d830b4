#!/usr/bin/env python3
"""Writes the translations of the desktop entry and the AppStream metainfo into them, from the
program's translation sources (the "Desktop" context of translations/sevens_<code>.ts).

    add_translations.py desktop|metainfo IN OUT TS [TS ...]

Every English text of IN must be a source text of that context: a text changed in IN and not in
desktop/DesktopTexts.h fails the build. A language
whose translation of a text is missing or unfinished leaves that text in English."""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # the source tree stays as it is
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations"))
from check_ts import text_of  # noqa: E402  (how lupdate writes a message's text)

CONTEXT = "Desktop"
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
METAINFO_TAGS = ("name", "summary", "p", "li", "caption")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def plain(text):
    return re.sub(r"\s+", " ", text or "").strip()


def read_ts(path):
    """(language code, {English: translation}) of the context, finished translations only."""
    root = ElementTree.parse(path).getroot()
    language = root.get("language")
    texts = {}
    sources = set()
    for context in root.iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            source = plain(text_of(message.find("source")))
            sources.add(source)
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if text_of(translation).strip():
                texts[source] = plain(text_of(translation))
    return language, texts, sources


def check_known(found, sources, what):
    missing = sorted(found - sources)
    for text in missing:
        print(f"{what}: '{text}' is not among the translators' texts (desktop/DesktopTexts.h)", file=sys.stderr)
    if missing:
        sys.exit(1)


def desktop(source, target, languages, sources):
    lines = open(source, encoding="utf-8").read().splitlines()
    out, found = [], set()
    for line in lines:
        out.append(line)
        key, _, value = line.partition("=")
        if key in DESKTOP_KEYS:
            found.add(value)
            for code, texts in languages:
                if value in texts:
                    out.append(f"{key}[{code}]={texts[value]}")
    check_known(found, sources, source)
    open(target, "w", encoding="utf-8").write("\n".join(out) + "\n")


def metainfo(source, target, languages, sources):
    parser = ElementTree.XMLParser(target=ElementTree.TreeBuilder(insert_comments=True))
    tree = ElementTree.parse(source, parser)
    found = set()
    for parent in list(tree.getroot().iter()):
        for index in reversed(range(len(parent))):
            element = parent[index]
            if not isinstance(element.tag, str) or element.tag not in METAINFO_TAGS or XML_LANG in element.attrib:
                continue
            # The developer's name is a name, not a text.
            if element.tag == "name" and parent.tag == "developer":
                continue
            english = plain(element.text)
            found.add(english)
            for offset, (code, texts) in enumerate(languages, start=1):
                if english in texts:
                    translated = ElementTree.Element(element.tag, {XML_LANG: code})
                    translated.text = texts[english]
                    parent.insert(index + offset, translated)
    check_known(found, sources, source)
    ElementTree.indent(tree, space="  ")
    tree.write(target, encoding="UTF-8", xml_declaration=True)
    with open(target, "a", encoding="utf-8") as file:
        file.write("\n")


def main(argv):
    kind, source, target, *ts_files = argv
    languages, sources = [], set()
    for path in ts_files:
        code, texts, context_sources = read_ts(path)
        languages.append((code, texts))
        sources |= context_sources
    {"desktop": desktop, "metainfo": metainfo}[kind](source, target, languages, sources)


if __name__ == "__main__":
    main(sys.argv[1:])
