"""Reads and writes the text tables: translations/TABLE/LANGUAGE.json, a flat object with one key to a line."""

import json
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# The language of each table that has every key; the others are checked against it.
BASE_LANGUAGE = {"tree": "en", "service": "zh", "task": "zh"}

PLACEHOLDER = re.compile(r"(?<!@)\{(\w+)\}")
LINK = re.compile(r"@\{([\w.]+)\}")
RUN = re.compile(r"<(\w+)>.*?</\1>", re.DOTALL)


class TextError(Exception):
    pass


def read(path):
    def without_duplicates(pairs):
        texts = {}
        for key, text in pairs:
            if key in texts:
                raise TextError(f'{path}: "{key}" stands twice')
            texts[key] = text
        return texts

    try:
        return json.loads(Path(path).read_text(encoding="utf-8") or "{}", object_pairs_hook=without_duplicates)
    except json.JSONDecodeError as error:
        raise TextError(f"{path}: {error}") from None


def write(path, texts):
    lines = [f"  {json.dumps(key)}: {json.dumps(texts[key], ensure_ascii=False)}" for key in sorted(texts)]
    content = "{\n" + ",\n".join(lines) + "\n}\n" if lines else "{}\n"
    write_if_changed(Path(path), content)


def write_if_changed(path, content):
    """An untouched file keeps its time stamp, so that nothing that depends on it is built again."""
    if not path.exists() or path.read_text(encoding="utf-8") != content:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content, encoding="utf-8")


def read_all(folder):
    """{table: {language: {key: text}}}"""
    return {
        table: {path.stem: read(path) for path in sorted((folder / table).glob("*.json"))}
        for table in BASE_LANGUAGE
    }


def names(pattern, text):
    """The distinct names that a pattern finds in a text, in their order."""
    return list(dict.fromkeys(pattern.findall(text)))
