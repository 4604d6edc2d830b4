#!/usr/bin/env python3
"""The translation check finds each kind of fault a shipped translation must not have, and passes
a good one. Each case is one message in a small .ts file.
    check_ts_test.py CHECK_TS"""
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # the source tree stays as it is
sys.path.insert(0, os.path.dirname(os.path.abspath(sys.argv[1])))
import check_ts  # noqa: E402  (from the folder named on the command line)

# (what the case shows, the message's inner XML, the fault expected or None)
CASES = [
    ("a finished translation passes",
     "<source>&amp;New Game</source><translation>&amp;Neues Spiel</translation>", None),
    ("a literal ampersand is no access key",
     "<source>Cats &amp;&amp; Dogs</source><translation>Katzen &amp;&amp; Hunde</translation>", None),
    ("a translation not yet made",
     "<source>Pay Pot</source><translation type=\"unfinished\"></translation>", "translation unfinished"),
    ("a translation left from a removed text",
     "<source>Old</source><translation type=\"obsolete\">Alt</translation>", "translation obsolete"),
    ("a vanished text", "<source>Gone</source><translation type=\"vanished\">Weg</translation>",
     "translation vanished"),
    ("no translation element", "<source>Level</source>", "no translation"),
    ("an empty translation", "<source>Level</source><translation> </translation>", "empty translation"),
    ("a placeholder lost",
     "<source>%1 played the %2</source><translation>%1 hat gespielt</translation>", "placeholders"),
    ("a placeholder renumbered",
     "<source>Pot: $%1</source><translation>Pott: %2 $</translation>", "placeholders"),
    ("an access key lost", "<source>&amp;Options</source><translation>Optionen</translation>", "access keys"),
    ("an access key added", "<source>Options</source><translation>&amp;Optionen</translation>", "access keys"),
    ("a line break the layout needs, lost",
     "<source>Unable to locate\ndatabase</source><translation>Datenbank nicht gefunden</translation>",
     "line breaks"),
    # lupdate writes the CR of a CR LF break as an element inside the text: what follows it counts.
    ("a placeholder lost after a CR LF break",
     "<source>Unable to locate<byte value=\"xd\"/>\n%1!</source>"
     "<translation>Nicht gefunden<byte value=\"xd\"/>\n!</translation>", "placeholders"),
    ("a CR LF break kept",
     "<source>Unable to locate<byte value=\"xd\"/>\n%1!</source>"
     "<translation>Nicht gefunden<byte value=\"xd\"/>\n%1!</translation>", None),
    ("plural forms with the count",
     "<source>%n card(s)</source><translation><numerusform>%n Karte</numerusform>"
     "<numerusform>%n Karten</numerusform></translation>", None),
    ("a plural form left empty",
     "<source>%n card(s)</source><translation><numerusform>%n Karte</numerusform>"
     "<numerusform></numerusform></translation>", "empty translation"),
]

failures = 0
with tempfile.TemporaryDirectory() as folder:
    for what, inner, expected in CASES:
        numerus = ' numerus="yes"' if "numerusform" in inner else ""
        path = os.path.join(folder, "case.ts")
        with open(path, "w", encoding="utf-8") as ts:
            ts.write('<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="de">'
                     f"<context><name>Case</name><message{numerus}>{inner}</message></context></TS>")
        found = list(check_ts.faults_of_file(path))
        ok = (not found) if expected is None else (len(found) == 1 and expected in found[0])
        if not ok:
            failures += 1
            print(f"FAIL {what}: found {found}, expected {expected or 'nothing'}")
print(f"{len(CASES) - failures} of {len(CASES)} cases as expected")
sys.exit(1 if failures else 0)
