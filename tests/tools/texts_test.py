"""The checks and the merging of the text tables."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "texts"))

from checks import check_source, check_tables
from merge import merge

TREE = {
    "title": "Vesk",
    "new": "New @{title}",
    "failed": "Failed, see @{address.backupClient}",
    "terms": "See <tap>terms</tap>",
    "day": {"other": "{n} days"},
}
SERVICE = {"errServer": "{code}", "plSubActive": "{m} {d}", "papStatusOff": "{mode}"}


def complaints(table, language, texts):
    tables = {"tree": {"en": TREE}, "service": {"zh": SERVICE}}
    tables[table][language] = texts
    return list(check_tables(tables))


class Checks(unittest.TestCase):
    def test_accepts_subsets_and_the_known_exceptions(self):
        russian = {"day": {"few": "{n} дня", "other": "дни"}, "failed": "Сбой"}
        self.assertEqual(complaints("tree", "ru", russian), [])
        self.assertEqual(complaints("service", "en", {"plSubActive": "{d2}/{m2}", "papStatusOff": "Off"}), [])

    def test_refuses_what_differs_from_the_base_language(self):
        for table, language, texts in [
            ("tree", "de", {}),
            ("tree", "ru", {"unknown": "text"}),
            ("tree", "ru", {"new": "no link"}),
            ("tree", "ru", {"new": "@{title} @{address.setupTutorial}"}),
            ("tree", "ru", {"terms": "<link>terms</link>"}),
            ("tree", "ru", {"day": {"one": "{n}"}}),
            ("tree", "ru", {"day": {"other": "{count}"}}),
            ("tree", "en", {"new": "@{nowhere}"}),
            ("service", "en", {"errServer": "{status}"}),
            ("service", "en", {"plSubActive": "{d}/{m}"}),
            ("service", "ru", {"papStatusOff": "Off"}),
        ]:
            with self.subTest(texts):
                self.assertEqual(len(complaints(table, language, texts)), 1)

    def test_finds_literal_keys_that_a_table_lacks(self):
        tables = {"service": {"zh": {"both": "", "half": ""}, "en": {"both": ""}}, "task": {"zh": {}}}
        for source, count in [
            ('serviceText("both", {{"name", "value"}});', 0),
            ('serviceText("prefix_" + id); serviceTextOr("own", "Own");', 0),
            ('serviceText(is("x") || y == "z" ? "both" : "half")', 1),
            ('serviceText(\n    "neither")', 2),
            ('taskText("both")', 2),
        ]:
            with self.subTest(source):
                self.assertEqual(len(list(check_source("file.cpp", source, tables))), count)


class Merging(unittest.TestCase):
    def test_takes_the_changes_of_both_sides(self):
        base = {"changed": "old", "removed": "old"}
        ours = {"changed": "old", "both": "Retry", "ours": "1"}
        theirs = {"changed": "new", "removed": "old", "both": "Try again", "theirs": "2"}
        merged = {"changed": "new", "both": "Retry", "ours": "1", "theirs": "2"}
        self.assertEqual(merge(base, ours, theirs), (merged, ["both"], []))

    def test_leaves_real_disagreements_to_a_person(self):
        *_, conflicts = merge({"a": "0", "b": "0"}, {"a": "1", "c": "{n}"}, {"a": "2", "b": "2", "c": "{count}"})
        self.assertEqual(conflicts, ["a", "b", "c"])


if __name__ == "__main__":
    unittest.main()
