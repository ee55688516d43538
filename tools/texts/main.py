"""usage: ./dev texts COMMAND

  add TABLE   adds or replaces texts of a table (service, task, tree), given on standard input:
                {"dmRemoved": {"en": "Device removed", "zh": "设备已移除"}, ...}
  sort        puts every file back in order, one key to a line
  check       checks the tables, and the keys that the code names
"""

import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import tables
from checks import check_source, check_tables
from generate import generate
from merge import merge

FOLDER = tables.ROOT / "translations"


def require(complaints):
    if complaints := list(complaints):
        raise tables.TextError("\n".join(complaints))


def add(table):
    everything = tables.read_all(FOLDER)
    for key, wordings in tables.read("/dev/stdin").items():
        for language, text in wordings.items():
            texts = everything[table].setdefault(language, {})
            if texts.get(key, text) != text:
                print(f'{language} "{key}": replaces "{texts[key]}"')
            texts[key] = text
    require(check_tables(everything))
    for language, texts in everything[table].items():
        tables.write(FOLDER / table / f"{language}.json", texts)


def sort():
    for path in FOLDER.glob("*/*.json"):
        tables.write(path, tables.read(path))


def check():
    everything = tables.read_all(FOLDER)
    complaints = list(check_tables(everything))
    for path in sorted((tables.ROOT / "src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            complaints += check_source(path.relative_to(tables.ROOT), path.read_text(encoding="utf-8"), everything)
    require(complaints)


def build(output):
    """Run by CMake."""
    everything = tables.read_all(FOLDER)
    require(check_tables(everything))
    for name, content in generate(everything).items():
        tables.write_if_changed(Path(output) / name, content)


def merge_files(base, ours, theirs):
    """Run by Git (see .gitattributes), which expects the result in `ours`."""
    our_texts, their_texts = tables.read(ours), tables.read(theirs)
    merged, reworded, conflicts = merge(tables.read(base), our_texts, their_texts)
    for key in reworded:
        print(f'Both sides added "{key}": kept "{our_texts[key]}", dropped "{their_texts[key]}"')
    if not conflicts:
        tables.write(ours, merged)
        return

    # Only the keys in dispute get conflict markers.
    agreed = {key: text for key, text in merged.items() if key not in conflicts}
    for path in (base, ours, theirs):
        tables.write(path, agreed | {key: text for key, text in tables.read(path).items() if key in conflicts})
    subprocess.run(["git", "merge-file", "-Lours", "-Lbase", "-Ltheirs", ours, base, theirs], check=False)
    raise tables.TextError(f"Both sides changed {', '.join(conflicts)}")


def main():
    match sys.argv[1:]:
        case ["add", table] if table in tables.BASE_LANGUAGE:
            add(table)
        case ["sort"]:
            sort()
        case ["check"]:
            check()
        case ["build", output]:
            build(output)
        case ["merge", base, ours, theirs]:
            merge_files(base, ours, theirs)
        case _:
            sys.exit(__doc__)


if __name__ == "__main__":
    try:
        main()
    except tables.TextError as error:
        sys.exit(str(error))
