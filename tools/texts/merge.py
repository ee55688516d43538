"""Merges two versions of a text table key by key, so that neighbouring lines never conflict."""

from tables import PLACEHOLDER, names


def merge(base, ours, theirs):
    """(merged texts, keys that both sides added in different words, keys that need a person)"""
    merged, reworded, conflicts = {}, [], []
    for key in sorted(ours.keys() | theirs.keys()):
        old, our, their = base.get(key), ours.get(key), theirs.get(key)
        if our != their and old not in (our, their):
            (reworded if old is None and interchangeable(our, their) else conflicts).append(key)
        text = their if our == old else our
        if text is not None:
            merged[key] = text
    return merged, reworded, conflicts


def interchangeable(first, second):
    return set(names(PLACEHOLDER, str(first))) == set(names(PLACEHOLDER, str(second)))
