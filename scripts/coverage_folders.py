"""Prints one line per source folder (engine/core, game/owl, ...) from gcovr's JSON summary."""
import json
import sys
from collections import defaultdict


def folder_of(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


def main(summary_path):
    with open(summary_path, encoding="utf-8") as f:
        summary = json.load(f)
    lines = defaultdict(lambda: [0, 0])
    functions = defaultdict(lambda: [0, 0])
    for entry in summary["files"]:
        folder = folder_of(entry["filename"])
        lines[folder][0] += entry["line_covered"]
        lines[folder][1] += entry["line_total"]
        functions[folder][0] += entry["function_covered"]
        functions[folder][1] += entry["function_total"]
    print(f"{'folder':<20} {'lines':>16} {'functions':>16}")
    for folder in sorted(lines):
        covered, total = lines[folder]
        fcovered, ftotal = functions[folder]
        share = 100.0 * covered / total if total else 100.0
        fshare = 100.0 * fcovered / ftotal if ftotal else 100.0
        print(f"{folder:<20} {share:6.1f}% {covered:>4}/{total:<5} {fshare:6.1f}% {fcovered:>4}/{ftotal:<5}")


if __name__ == "__main__":
    main(sys.argv[1])
