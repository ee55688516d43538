"""What makes a set of text tables sound, and the code that names their keys. Each check yields its complaints."""

import re

from tables import BASE_LANGUAGE, LINK, PLACEHOLDER, RUN, names

LANGUAGES = {
    "tree": {"en", "ar", "es", "fa", "fr", "id", "ptBr", "ru", "tr", "zhCn", "zhTw"},
    "service": {"zh", "en", "fa", "ru", "ar"},
    "task": {"zh", "en", "fa", "ru"},
}
PLURAL_FORMS = {"zero", "one", "two", "few", "many", "other"}
ADDRESSES = {"address.backupClient", "address.setupTutorial"}

# Outside Chinese, these dates are written with a zero-padded day and month.
PADDED_DATES = {"plSubActive", "plEffExtendSame", "plEffExtendSvipKept", "plEffImmediateUntil"}

LOOKUP = re.compile(r'\b(?:(service|task)Text|live)\(((?:"[^"]*"|\([^()]*\)|[^"(),;])*)')
WHOLE_LITERAL = re.compile(r'(?:^|[?:])\s*"(\w+)"\s*(?=$|:)')


def check_tables(tables):
    for table, languages in tables.items():
        base = languages[BASE_LANGUAGE[table]]
        for language, texts in languages.items():
            where = f"translations/{table}/{language}.json"
            if language not in LANGUAGES[table]:
                yield f"{where}: unknown language"
            # The task wall shows a missing text as its key, so each of its languages is complete.
            if table == "task" and (missing := base.keys() - texts.keys()):
                yield f"{where}: lacks {sorted(missing)}"
            for key, text in texts.items():
                if problem := text_problem(table, language, key, text, base):
                    yield f'{where}: "{key}" {problem}'


def text_problem(table, language, key, text, base):
    if key not in base:
        return f"is unknown: {BASE_LANGUAGE[table]}.json does not have it"
    if table == "tree" and isinstance(base[key], dict):
        return plural_problem(text)
    if not isinstance(text, str):
        return "must be a text"
    if not isinstance(base[key], str):
        return None

    found, expected = set(names(PLACEHOLDER, text)), expected_placeholders(language, key, base[key])
    if found != expected:
        return f"has the placeholders {sorted(found)} in place of {sorted(expected)}"
    return markup_problem(text, base[key], base) if table == "tree" else None


def expected_placeholders(language, key, base_text):
    expected = set(names(PLACEHOLDER, base_text))
    if key in PADDED_DATES and language != "zh":
        return {{"d": "d2", "m": "m2"}.get(name, name) for name in expected}
    if key == "papStatusOff" and language == "en":
        return expected - {"mode"}
    return expected


def plural_problem(forms):
    if not isinstance(forms, dict) or "other" not in forms or not forms.keys() <= PLURAL_FORMS:
        return 'must be an object of plural forms, "other" among them'
    if any(set(names(PLACEHOLDER, form)) - {"n"} for form in forms.values()):
        return "may have no placeholder but {n}"
    return None


def markup_problem(text, base_text, base):
    if sorted(RUN.findall(text)) != sorted(RUN.findall(base_text)):
        return f"must have the runs {RUN.findall(base_text)}"
    # A translation may leave out the operator's pages (a short error text), never a text that it links to.
    links, base_links = set(LINK.findall(text)), set(LINK.findall(base_text))
    if not links <= base_links or base_links - ADDRESSES - links:
        return f"must have the links {LINK.findall(base_text)}"
    for link in set(LINK.findall(text)) - ADDRESSES:
        if not isinstance(base.get(link), str) or "{" in base[link]:
            return f'links to "{link}", which is no plain text'
    return None


def check_source(name, source, tables):
    """A literal key in serviceText(), live() or taskText(), also on either side of a ?:, needs both main languages."""
    for call in LOOKUP.finditer(source):
        table, argument = call[1] or "service", call[2]
        for key in WHOLE_LITERAL.findall(argument):
            for language in ("zh", "en"):
                if key not in tables[table].get(language, {}):
                    line = source.count("\n", 0, call.start()) + 1
                    yield f'{name}:{line}: translations/{table}/{language}.json lacks "{key}" (see ./dev texts)'
