#!/usr/bin/env python3
"""Lists the texts of Qt translation files (.ts) that are not finished, and
the translations whose placeholders (%1, %L1, %n) are not those of their
source text. With --strict it fails when it lists any.

    scripts/check_translations.py [--strict] FILE.ts...
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?\d+|%n")


def problems(path):
    root = ET.parse(path).getroot()
    language = root.get("language")
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            forms = [] if translation is None else translation.findall("numerusform")
            texts = [f.text or "" for f in forms] if forms else [
                "" if translation is None else (translation.text or "")]
            kind = None if translation is None else translation.get("type")
            where = f"{language} {name}: {source!r}"
            if translation is None or kind in ("unfinished", "vanished", "obsolete") or not all(texts):
                yield f"unfinished: {where}"
                continue
            for text in texts:
                if sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(text))):
                    yield f"placeholders differ: {where} -> {text!r}"


def main(argv):
    strict = "--strict" in argv
    found = [p for path in argv if path != "--strict" for p in problems(path)]
    for line in found:
        print(line)
    print(f"{len(found)} text(s) to translate or fix" if found else "every text translated")
    return 1 if strict and found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
