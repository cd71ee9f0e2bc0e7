#!/usr/bin/python3
# Cuts a drawing saved by cadhost down to a fuzzing seed: a few entities of each kind in model
# space with what they refer to, the blocks those entities and the other blocks use, and every
# table and object as saved but for the records of the blocks that go and the draw order of the
# entities that go, so the seed is a whole drawing under the fuzzer's input length that saves
# back the same.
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


def values(record, code):
    return re.findall(r"(?m)^%s\n(.*)$" % re.escape(code), record)


def value(record, code):
    match = re.search(r"(?m)^%s\n(.*)$" % re.escape(code), record)
    return match.group(1) if match else None


text = open(sys.argv[1], encoding="utf-8").read()
each = int(sys.argv[3]) if len(sys.argv) > 3 else 6

begin, end = section(text, "ENTITIES")
head, *entities = records(text[begin:end - len("  0\nENDSEC\n")])
counts, wanted = {}, set()
for entity in entities:
    kind = value(entity, "  0")
    if counts.get(kind, 0) < each:
        counts[kind] = counts.get(kind, 0) + 1
        wanted.add(value(entity, "  5"))
# What a kept entity refers to (a hatch its boundary, a boundary its hatch) stays with it, or a
# save would drop the reference.
handles = {value(e, "  5") for e in entities}
while True:
    referred = {h for e in entities if value(e, "  5") in wanted for h in values(e, "330") + values(e, "340")}
    if not (referred & handles) - wanted:
        break
    wanted |= referred & handles
kept = [e for e in entities if value(e, "  5") in wanted]
gone = handles - wanted
used = {value(e, "  2") for e in kept if value(e, "  0") in ("INSERT", "DIMENSION")}
text = text[:begin] + head + "".join(kept) + "  0\nENDSEC\n" + text[end:]

# Dimension blocks (*D) belong to their dimensions: only the kept dimensions' blocks stay.
begin, end = section(text, "BLOCKS")
head, *blocks = records(text[begin:end - len("  0\nENDSEC\n")])
out, keep, dropped = [], True, set()
for record in blocks:
    if value(record, "  0") == "BLOCK":
        name = value(record, "  2")
        keep = not re.fullmatch(r"\*D\d+", name) or name in used
        if not keep:
            dropped.add(name)
    if keep:
        out.append(record)
text = text[:begin] + head + "".join(out) + "  0\nENDSEC\n" + text[end:]

# Their block records go with them, or a save would write them back as empty blocks; the block
# table's count is the records it keeps.
begin, end = section(text, "TABLES")
head, *tables = records(text[begin:end - len("  0\nENDSEC\n")])
out, table = [], None
for record in tables:
    kind = value(record, "  0")
    if kind == "TABLE":
        table = value(record, "  2")
    if table == "BLOCK_RECORD" and kind == "BLOCK_RECORD" and value(record, "  2") in dropped:
        continue
    out.append(record)
tables = "".join(out)
at = tables.index("  0\nTABLE\n  2\nBLOCK_RECORD\n")
table_end = tables.index("  0\nENDTAB\n", at)
count = tables.count("  0\nBLOCK_RECORD\n", at, table_end)
own = tables[at:tables.index("  0\nBLOCK_RECORD\n", at)]
own = re.sub(r"(?m)^( 70\n) *\d+$", lambda m: m.group(1) + "%6d" % count, own, count=1)
tables = tables[:at] + own + tables[tables.index("  0\nBLOCK_RECORD\n", at):]
text = text[:begin] + head + tables + "  0\nENDSEC\n" + text[end:]

def owner(entity):
    match = re.search(r"(?m)^330\n(.*)\n100\nAcDbEntity$", entity)
    return match.group(1) if match else None


def draw_order(match):
    """A space's draw order over the entities that stay, written as a save writes it: each entity
    whose place differs from its handle's with the handle of its place."""
    block, pairs = match.group(1), re.findall(r"(?m)^331\n(.*)\n  5\n(.*)$", match.group(2))
    if not any(e in gone for e, _ in pairs):
        return match.group(0)
    key = {e: int(h, 16) for e, h in pairs}
    order = sorted((value(e, "  5") for e in kept if owner(e) == block), key=lambda h: key.get(h, int(h, 16)))
    places = sorted(order, key=lambda h: int(h, 16))
    return "AcDbSortentsTable\n330\n" + block + "\n" + "".join(
        "331\n%s\n  5\n%s\n" % (e, p) for e, p in zip(order, places) if e != p)


text = re.sub(r"(?m)^AcDbSortentsTable\n330\n(.*)\n((?:331\n.*\n  5\n.*\n)*)", draw_order, text)
open(sys.argv[2], "w", encoding="utf-8", newline="\n").write(text)
