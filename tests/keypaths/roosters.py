#!/usr/bin/env python3
"""Small schedules for the key-path tests, one per calculator kind, from the benchmarks' generator.

  python3 roosters.py <gen_schedule.py> <folder>

Every entry starts without a result, but the second in the start order, which carries a status
code. Prints, per file written, the numbers of the first eight entries in the start order and the
number of marks of the test the first one rides (0 for jumping), and a search term that finds the
fifth entry first.
"""

import importlib.util
import json
import os
import sys

TAB, CRLF = "\t", "\r\n"


def load_generator(path):
    spec = importlib.util.spec_from_file_location("gen_schedule", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def without_results(lines, status):
    """The entries' score cells and details emptied; the second entry gets the status code."""
    out, first_two = [], []
    for line in lines:
        key = line.split(":", 1)[0]
        if key in ("dptn", "sptn"):
            line = line.split(TAB, 1)[0] + TAB
        elif key == "rnr":
            items = line.split(TAB)
            i = 0
            while i < len(items):
                if items[i].startswith("dnr:") and items[i] != "dnr:P":
                    first_two.append(int(items[i][4:]))
                    cells = [""] * 6
                    if len(first_two) == 2:
                        cells[0] = status
                    items[i + 1:i + 7] = cells
                    i += 7
                else:
                    i += 1
            line = TAB.join(items)
        out.append(line)
    return out, first_two


def with_test_type(lines, soort):
    out = []
    for line in lines:
        if line.startswith("proef:"):
            parts = line.split(TAB)
            parts[3] = soort  # the test id, then name, year and the type
            line = TAB.join(parts)
        out.append(line)
    return out


def replaced(lines, pairs):
    out = []
    for line in lines:
        for old, new in pairs:
            line = line.replace(old, new)
        out.append(line)
    return out


def one_method(lines, method):
    out = []
    for line in lines:
        if line.startswith("rubriek:"):
            items = line.split(TAB)
            items = [f"cpc:{method}" if it.startswith("cpc:") else it for it in items]
            line = TAB.join(items)
        out.append(line)
    return out


def movements_of_first(lines, first):
    """The number of marks of the test the first entry rides (0 for a jumping schedule)."""
    record = next((l for l in lines if l.startswith(f"dnr:{first}{TAB}")), "")
    rubi = next((it[5:] for it in record.split(TAB) if it.startswith("rubi:")), "")
    rubriek = next((l for l in lines if l.startswith(f"rubriek:{rubi}{TAB}")), "")
    pid = next((it[4:] for it in rubriek.split(TAB) if it.startswith("pid:")), "")
    proef = next((l for l in lines if l.startswith(f"proef:{pid}{TAB}")), "")
    if not proef:
        return 0
    groups = proef.split(TAB)[10]
    return sum(int("".join(ch for ch in g if ch.isdigit()) or 0) for g in groups.split("/"))


def search_term(lines, order, index):
    """A term the search finds first at the entry order[index]: its rider's name, or its horse's,
    typed in plain ASCII."""
    def field(inr, key):
        record = next((l for l in lines if l.startswith(f"dnr:{inr}{TAB}")), "")
        return next((it[len(key) + 1:] for it in record.split(TAB) if it.startswith(key + ":")), "")
    rows = [(field(i, "na") + TAB + field(i, "pa") + TAB + field(i, "ve")).lower() for i in order[:index + 1]]
    for term in (field(order[index], "na"), field(order[index], "pa")):
        t = term.lower()
        if t.isascii() and t in rows[index] and not any(t in r for r in rows[:index]):
            return term
    return ""


def main(argv):
    gen = load_generator(argv[1])
    folder = argv[2]
    os.makedirs(folder, exist_ok=True)
    schedules = {}
    for soort in ("D", "V", "7", "K", "K2"):
        lines, _ = gen.generate_dressage(n_entries=24, n_classes=3, seed=11, pause_every=100, judges=3)
        schedules[f"dressuur_{soort}"] = (with_test_type(lines, soort), "Uit1")
    jumping, _ = gen.generate(n_entries=24, n_classes=3, seed=11, pause_every=100)
    jumping = one_method(jumping, 2)
    schedules["springen_V5"] = (jumping, "Uit")
    schedules["springen_V4"] = (replaced(jumping, [("29-6-2024", "29-6-2022")]), "Uit")
    schedules["mennen_V5"] = (replaced(jumping, [("rdis:S", "rdis:MV"), ("discode:S", "discode:MV")]), "Uit")
    facts = {}
    for name, (lines, status) in schedules.items():
        lines, order = without_results(lines, status)
        with open(os.path.join(folder, name + ".rst"), "wb") as f:
            f.write((CRLF.join(lines) + CRLF).encode("cp1252"))
        facts[name] = dict(volgorde=order[:8], onderdelen=movements_of_first(lines, order[0]),
                           zoekterm=search_term(lines, order, 4))
    print(json.dumps(facts))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
