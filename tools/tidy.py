"""Runs clang-tidy on the product's sources, skipping those that passed before and compile to the same object."""

import hashlib
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def fingerprint(entry):
    object_file = Path(entry["directory"], re.search(r" -o (\S+)", entry["command"])[1])
    digest = hashlib.sha256()
    for path in (ROOT / ".clang-tidy", Path(entry["file"]), object_file):
        digest.update(path.read_bytes())
    return digest.hexdigest()


def passes(entry, build, passed):
    stamp = passed / fingerprint(entry)
    if stamp.exists():
        return True
    tidy = subprocess.run(["clang-tidy-19", "--quiet", "-p", build, entry["file"]], capture_output=True, text=True)
    if tidy.returncode != 0:
        print(tidy.stdout + tidy.stderr, flush=True)
        return False
    stamp.touch()
    return True


def main(build, passed):
    passed.mkdir(parents=True, exist_ok=True)
    entries = json.loads((build / "compile_commands.json").read_text())
    ours = [entry for entry in entries if Path(entry["file"]).resolve().is_relative_to(ROOT / "src")]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        failed = list(pool.map(lambda entry: passes(entry, build, passed), ours)).count(False)
    print(f"clang-tidy: {len(ours)} files, {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]), Path(sys.argv[2])))
