#!/usr/bin/python3
# Cuts a drawing saved by cadhost down to a fuzzing seed: a few entities of each kind in model
# space, the blocks those entities and the other blocks use, and every table and object as
# saved, so the seed is a whole drawing under the fuzzer's input length.
# trim_drawing.py DRAWING.dxf SEED.dxf [ENTITIES_OF_EACH_KIND]
import re
import sys


def records(section):
    """The records of a section's text, each starting with its "  0" line."""
    parts = re.split(r"(?m)^(?=  0\n)", section)
    return [p for p in parts if p]


def section(text, name):
    begin = text.index("  0\nSECTION\n  2\n" + name + "\n")
    end = text.index("  0\nENDSEC\n", begin) + len("  0\nENDSEC\n")
    return begin, end


def value(record, code):
    match = re.search(r"(?m)^%s\n(.*)$" % re.escape(code), record)
    return match.group(1) if match else None


text = open(sys.argv[1], encoding="utf-8").read()
each = int(sys.argv[3]) if len(sys.argv) > 3 else 6

begin, end = section(text, "ENTITIES")
head, *entities = records(text[begin:end - len("  0\nENDSEC\n")])
kept, counts = [], {}
for entity in entities:
    kind = value(entity, "  0")
    if counts.get(kind, 0) < each:
        counts[kind] = counts.get(kind, 0) + 1
        kept.append(entity)
used = {value(e, "  2") for e in kept if value(e, "  0") in ("INSERT", "DIMENSION")}
text = text[:begin] + head + "".join(kept) + "  0\nENDSEC\n" + text[end:]

# Dimension blocks (*D) belong to their dimensions: only the kept dimensions' blocks stay.
begin, end = section(text, "BLOCKS")
head, *blocks = records(text[begin:end - len("  0\nENDSEC\n")])
out, keep = [], True
for record in blocks:
    if value(record, "  0") == "BLOCK":
        name = value(record, "  2")
        keep = not re.fullmatch(r"\*D\d+", name) or name in used
    if keep:
        out.append(record)
text = text[:begin] + head + "".join(out) + "  0\nENDSEC\n" + text[end:]
open(sys.argv[2], "w", encoding="utf-8", newline="\n").write(text)
