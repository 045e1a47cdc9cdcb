#!/usr/bin/env python3
"""Writes data/deep_sky.csv from the OpenNGC catalogue as Debian packages it.

Usage: tools/make_deep_sky_csv.py [OPENNGC_KSCAT] [OUTPUT_CSV]

The source is the SQLite file OpenNGC.kscat of the Debian package kstars-data
(`dpkg -L kstars-data | grep OpenNGC.kscat`); only its table `cat` is read.
The output is plain UTF-8 CSV with LF line ends, one object a line, sorted by
catalogue (NGC, IC, then objects known only by their Messier number) and
number, so that a rerun on the same source writes the same file.
"""
import csv
import re
import sqlite3
import sys

DEFAULT_SOURCE = "/usr/share/kstars/OpenNGC.kscat"
DEFAULT_OUTPUT = "data/deep_sky.csv"

COLUMNS = ["identifier", "messier", "common_names", "type", "ra", "dec",
           "magnitude", "major_axis", "minor_axis", "position_angle"]

# Object classes of the source file, and the words this program uses for them.
# The source does not tell emission from reflection nebulae, so both are
# "nebula"; stars, asterisms, galaxy groups and unknown entries are "other".
TYPE_WORDS = {
    3: "open cluster",
    4: "globular cluster",
    5: "nebula",
    6: "planetary nebula",
    7: "supernova remnant",
    8: "galaxy",
    15: "dark nebula",
}

# Cross-identifications listed with the common names in the source.
CROSS_ID = re.compile(r"^(PGC|UGC A|UGC|NGC|IC|M) ?\d")
MESSIER = re.compile(r"^M (\d+)$")
CATALOGUE_ID = re.compile(r"^(NGC|IC)0*(\d+)(.*)$")


def identifier(catalog_identifier):
    """"NGC0224" -> "NGC 224", "IC0080 NED01" -> "IC 80 NED01", "M 40" stays."""
    match = CATALOGUE_ID.match(catalog_identifier)
    if not match:
        return catalog_identifier.strip()
    return "%s %s%s" % (match.group(1), match.group(2), match.group(3))


def sort_key(ident):
    match = re.match(r"^(NGC|IC|M) (\d+)(.*)$", ident)
    if not match:
        return (3, 0, ident)
    return ({"NGC": 0, "IC": 1, "M": 2}[match.group(1)], int(match.group(2)), match.group(3))


def figure(value, decimals):
    """Up to `decimals` decimals without trailing zeros; empty when unknown."""
    if value is None:
        return ""
    text = "%.*f" % (decimals, value)
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_SOURCE
    output = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUTPUT
    db = sqlite3.connect("file:%s?mode=ro" % source, uri=True)
    rows = []
    for (name, long_name, catalog_identifier, kind, ra, dec, magnitude,
         major, minor, angle) in db.execute(
            "SELECT name, long_name, catalog_identifier, type, ra, dec, magnitude,"
            " major_axis, minor_axis, position_angle FROM cat"):
        others = [part.strip() for part in (long_name or "").split(",") if part.strip()]
        messier = name.strip() if MESSIER.match(name.strip()) else ""
        if not messier:
            messier = next((part for part in others if MESSIER.match(part)), "")
        common = [part for part in others if not CROSS_ID.match(part)]
        for part in common:
            if ";" in part:
                sys.exit("a common name holds the list separator: %r" % part)
        rows.append([
            identifier(catalog_identifier),
            messier,
            "; ".join(common),
            TYPE_WORDS.get(kind, "other"),
            "%.6f" % ra,
            "%+.6f" % dec,
            figure(magnitude, 2),
            figure(major, 2),
            figure(minor, 2),
            figure(angle, 1),
        ])
    rows.sort(key=lambda row: sort_key(row[0]))
    seen = set()
    for row in rows:
        if row[0] in seen:
            sys.exit("identifier twice: %s" % row[0])
        seen.add(row[0])
    with open(output, "w", encoding="utf-8", newline="") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(COLUMNS)
        writer.writerows(rows)
    print("%d objects written to %s" % (len(rows), output))


if __name__ == "__main__":
    main()
