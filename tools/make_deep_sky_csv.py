#!/usr/bin/env python3
"""Writes the shipped deep-sky files from an OpenNGC release folder.

Usage:
  tools/make_deep_sky_csv.py OPENNGC_FOLDER [OUTPUT_FOLDER]
  tools/make_deep_sky_csv.py --check OPENNGC_FOLDER [DATA_FOLDER]

OPENNGC_FOLDER is an unchanged copy of the OpenNGC release (it holds
database_files/NGC.csv, database_files/addendum.csv and outlines/objects/).
The script writes deep_sky.csv and deep_sky_outlines.csv into OUTPUT_FOLDER
(default: data). With --check it writes nothing and fails when the files in
DATA_FOLDER differ by a single byte from what it would write.

Everything the script changes on the way is listed in data/README-deep-sky.md;
keep the two together.
"""
import csv
import glob
import io
import os
import re
import sys

CATALOGUE_COLUMNS = ["identifier", "messier", "designations", "common_names", "type", "ra", "dec",
                     "magnitude", "band", "surface_brightness", "major_axis", "minor_axis",
                     "position_angle"]
OUTLINE_COLUMNS = ["identifier", "level", "piece", "ra", "dec"]

# OpenNGC's object types and the words this program uses for them.
TYPE_WORDS = {
    "G": "galaxy",
    "GPair": "galaxy pair or group",
    "GTrpl": "galaxy pair or group",
    "GGroup": "galaxy pair or group",
    "OCl": "open cluster",
    "GCl": "globular cluster",
    "Cl+N": "cluster with nebula",
    "*Ass": "asterism or star group",
    "HII": "emission nebula",
    "EmN": "emission nebula",
    "RfN": "reflection nebula",
    "Neb": "nebula",
    "DrkN": "dark nebula",
    "PN": "planetary nebula",
    "SNR": "supernova remnant",
    "*": "other",
    "**": "other",
    "Nova": "other",
    "Other": "other",
}

# Common names OpenNGC attaches to the wrong object: (name, from, to). Each row
# cites its source in data/README-deep-sky.md.
NAME_CORRECTIONS = [
    ("Flame Nebula", "IC0434", "NGC2024"),
]

# Names OpenNGC does not list that people type for an object: (object, name).
# Each row cites its source in data/README-deep-sky.md.
ADDED_NAMES = [
    ("ESO056-115", "LMC"),
]

# M 102: OpenNGC lists it as a duplicate of M 101. It stays a name of
# NGC 5866, as most observing lists have it; see the README.
M102_ROW = "M102"
M102_OBJECT = "NGC5866"

# Outline files named otherwise than the object they draw.
OUTLINE_OBJECTS = {
    "C9": "C009",
    "LMC": "ESO056-115",
    "M045": "Mel022",
}

# Outlines of sky regions, drawn as features; their names as shown.
REGION_NAMES = {
    "Antlia": "Antlia",
    "Cepheus": "Cepheus",
    "CoronaAustralis": "Corona Australis",
    "Cygnus": "Cygnus",
    "Orion": "Orion",
    "Puppis": "Puppis",
    "Scorpion": "Scorpion",
    "Vela": "Vela",
}

NAME_PARTS = re.compile(r"^([A-Za-z]+)0*(\d+)(.*)$")
OUTLINE_FILE = re.compile(r"^(.+)_lv([123])\.txt$")


def identifier(name):
    """"NGC0224" -> "NGC 224", "IC0080 NED01" -> "IC 80 NED01", "ESO056-115" -> "ESO 56-115"."""
    match = NAME_PARTS.match(name.strip())
    if not match:
        return name.strip()
    return "%s %s%s" % (match.group(1), match.group(2), match.group(3))


def sort_key(ident):
    match = re.match(r"^([A-Za-z]+) (\d+)(.*)$", ident)
    if not match:
        return (3, "", 0, ident)
    prefix = match.group(1)
    order = {"NGC": 0, "IC": 1}.get(prefix, 2)
    return (order, prefix, int(match.group(2)), match.group(3))


def sexagesimal(text, hours):
    """"05:35:16.48" -> degrees; hours are turned to degrees."""
    sign = -1 if text.startswith("-") else 1
    parts = [float(part) for part in text.lstrip("+-").split(":")]
    value = parts[0] + parts[1] / 60 + parts[2] / 3600
    return sign * value * (15 if hours else 1)


def figure(text):
    """A figure as OpenNGC writes it, without trailing zeros; empty when unknown."""
    text = text.strip()
    if not text:
        return ""
    value = float(text)
    out = "%.2f" % value
    out = out.rstrip("0").rstrip(".")
    return "0" if out in ("-0", "") else out


def read_rows(path):
    with open(path, encoding="utf-8", newline="") as source:
        return list(csv.DictReader(source, delimiter=";"))


def target_of_duplicate(row):
    """The Name of the row a duplicate stands for."""
    if row["NGC"]:
        return "NGC" + row["NGC"].zfill(4)
    if row["IC"]:
        return "IC" + row["IC"].zfill(4)
    if row["M"]:
        return "M" + row["M"].zfill(3)
    sys.exit("duplicate without its object: %s" % row["Name"])


def catalogue(folder):
    rows = read_rows(os.path.join(folder, "database_files", "NGC.csv"))
    rows += read_rows(os.path.join(folder, "database_files", "addendum.csv"))
    kept = {}
    messier_rows = {}
    duplicates = []
    for row in rows:
        kind = row["Type"]
        if kind == "NonEx":
            continue
        if kind == "Dup":
            duplicates.append(row)
            continue
        if kind not in TYPE_WORDS:
            sys.exit("unknown type %r of %s" % (kind, row["Name"]))
        if row["Name"] in kept:
            sys.exit("name twice: %s" % row["Name"])
        kept[row["Name"]] = {"row": row, "designations": [], "common": []}
        if row["M"]:
            messier_rows["M" + row["M"].zfill(3)] = row["Name"]
    for row in rows:
        if row["Name"] in kept:
            kept[row["Name"]]["common"] = [part.strip() for part in row["Common names"].split(",")
                                           if part.strip()]
    messier = {name: "M %d" % int(entry["row"]["M"]) for name, entry in kept.items() if entry["row"]["M"]}
    messier[M102_OBJECT] = "M 102"

    for row in duplicates:
        if row["Name"] == M102_ROW:
            continue
        target = target_of_duplicate(row)
        target = messier_rows.get(target, target)
        if target not in kept:
            sys.exit("%s duplicates %s, which is not listed" % (row["Name"], target))
        kept[target]["designations"].append(identifier(row["Name"]))

    for name, wrong, right in NAME_CORRECTIONS:
        if name not in kept[wrong]["common"]:
            sys.exit("%s no longer names %s: check the correction" % (name, wrong))
        kept[wrong]["common"].remove(name)
        kept[right]["common"].append(name)
    for name, added in ADDED_NAMES:
        if added in kept[name]["common"]:
            sys.exit("%s already names %s" % (added, name))
        kept[name]["common"].append(added)

    objects = []
    for name, entry in kept.items():
        row = entry["row"]
        if not row["RA"] or not row["Dec"]:
            sys.exit("no position: %s" % name)
        for part in entry["common"] + entry["designations"]:
            if ";" in part:
                sys.exit("a name holds the list separator: %r" % part)
        magnitude, band = (row["V-Mag"], "V") if row["V-Mag"] else (row["B-Mag"], "B")
        if not magnitude:
            band = ""
        ident = identifier(name)
        objects.append([
            ident,
            messier.get(name, ""),
            "; ".join(sorted(entry["designations"], key=sort_key)),
            "; ".join(entry["common"]),
            TYPE_WORDS[row["Type"]],
            "%.6f" % (sexagesimal(row["RA"], True) % 360),
            "%+.6f" % sexagesimal(row["Dec"], False),
            figure(magnitude),
            band,
            figure(row["SurfBr"]),
            figure(row["MajAx"]),
            figure(row["MinAx"]),
            figure(row["PosAng"]),
        ])
    objects.sort(key=lambda columns: sort_key(columns[0]))
    seen = set()
    for columns in objects:
        if columns[0] in seen:
            sys.exit("identifier twice: %s" % columns[0])
        seen.add(columns[0])
    return objects, kept


def outlines(folder, kept):
    """One row per vertex: owner, level, piece, ra, dec. A piece closes on its first vertex."""
    lines = []
    files = sorted(glob.glob(os.path.join(folder, "outlines", "objects", "*.txt")))
    owners = {}
    for path in files:
        match = OUTLINE_FILE.match(os.path.basename(path))
        if not match:
            sys.exit("an outline file without its level: %s" % path)
        name, level = match.group(1), int(match.group(2))
        if name in REGION_NAMES:
            owner = REGION_NAMES[name]
        else:
            source = OUTLINE_OBJECTS.get(name, name)
            owner = identifier(source)
            if source not in kept and not source.startswith("LBN"):
                sys.exit("an outline of an object that is not listed: %s" % name)
        owners.setdefault((owner, level), []).append(path)
    for (owner, level) in sorted(owners, key=lambda key: (sort_key(key[0]), key[1])):
        for path in owners[(owner, level)]:
            with open(path, encoding="utf-8", newline="") as source:
                rows = [line.rstrip("\r\n").split("\t") for line in source][1:]
            piece, vertices = 1, []
            for columns in rows:
                if len(columns) < 4:
                    continue
                vertex = ("%.6f" % float(columns[2]), "%+.6f" % float(columns[3]))
                if not vertices or vertices[-1] != vertex:
                    vertices.append(vertex)
                if columns[1] == "*":
                    if len(vertices) < 4 or vertices[0] != vertices[-1]:
                        sys.exit("an outline piece that does not close: %s" % path)
                    lines.extend([owner, level, piece, ra, dec] for ra, dec in vertices)
                    piece, vertices = piece + 1, []
            if vertices:
                sys.exit("an outline piece that does not close: %s" % path)
    return lines


def csv_text(header, rows):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(header)
    writer.writerows(rows)
    return out.getvalue().encode("utf-8")


def main():
    arguments = sys.argv[1:]
    check = bool(arguments) and arguments[0] == "--check"
    if check:
        arguments = arguments[1:]
    if not arguments:
        sys.exit(__doc__)
    folder = arguments[0]
    if check and not os.path.isdir(os.path.join(folder, "database_files")):
        print("no OpenNGC release folder at %s: nothing to compare" % folder)
        sys.exit(77)
    output = arguments[1] if len(arguments) > 1 else "data"
    objects, kept = catalogue(folder)
    files = {
        "deep_sky.csv": csv_text(CATALOGUE_COLUMNS, objects),
        "deep_sky_outlines.csv": csv_text(OUTLINE_COLUMNS, outlines(folder, kept)),
    }
    for name, content in files.items():
        path = os.path.join(output, name)
        if check:
            with open(path, "rb") as committed:
                if committed.read() != content:
                    sys.exit("%s is not what the generator writes from %s" % (path, folder))
            continue
        with open(path, "wb") as out:
            out.write(content)
    print("%d objects; %s %s" % (len(objects), "checked" if check else "written to", output))


if __name__ == "__main__":
    main()
