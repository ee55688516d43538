"""Turns the text tables into C++: the typed tree, the code that fills it, and the texts themselves."""

import json

from tables import PLACEHOLDER, RUN, names

NOTICE = "// Generated from translations/ by tools/texts/. Do not edit.\n"
KEYWORDS = {"auto", "continue", "default", "delete", "export", "new", "private", "public", "register", "switch"}


def generate(tables):
    """{file name: content}"""
    # A key whose last segment is empty can have no member; the lookup by key reaches it.
    members = {key: text for key, text in tables["tree"]["en"].items() if not key.endswith(".")}
    return {
        "text_tree.h": tree_header(members),
        "text_tree.cpp": tree_source(members),
        "text_data.cpp": data_source(tables),
    }


def member_path(key):
    return [segment + "_" if segment in KEYWORDS else segment for segment in key.split(".")]


def kind(text):
    if isinstance(text, dict):
        return "plural"
    if RUN.search(text):
        return "rich"
    return "parameterised" if PLACEHOLDER.search(text) else "plain"


def function_member(name, base, result, parameter_type, method, parameters):
    # The underscore keeps a parameter from shadowing a text of the same name.
    declared = ", ".join(f"const {parameter_type}& {parameter}_" for parameter in parameters)
    passed = ", ".join(f'{{"{parameter}", {parameter}_}}' for parameter in parameters)
    return f"struct : {base} {{ {result} operator()({declared}) const {{ return {method}({{{passed}}}); }} }} {name};"


def member(name, text):
    match kind(text):
        case "plural":
            return f"PluralText {name};"
        case "rich":
            return function_member(name, "RichText", "QList<TextRun>", "RunMaker", "runs", names(RUN, text))
        case "parameterised":
            return function_member(name, "ParameterText", "QString", "TextArgument", "fill", names(PLACEHOLDER, text))
    return f"QString {name};"


def node_lines(node, indent):
    for name, child in node.items():
        if isinstance(child, str):
            yield indent + child
        else:
            yield indent + "struct {"
            yield from node_lines(child, indent + "  ")
            yield f"{indent}}} {name};"


def tree_header(members):
    root = {}
    for key, text in members.items():
        *parents, name = member_path(key)
        node = root
        for parent in parents:
            node = node.setdefault(parent, {})
        node[name] = member(name, text)
    body = "\n".join(node_lines(root, "  "))
    return f"""{NOTICE}#pragma once

#include "core/localization/text_values.h"

namespace vesk {{

class TextSource;

struct TextTree {{
  explicit TextTree(const TextSource& source);

{body}
}};

}}  // namespace vesk
"""


def tree_source(members):
    body = "\n".join(f'  source.read("{key}", {".".join(member_path(key))});' for key in members)
    return f"""{NOTICE}#include "text_tree.h"

#include "core/localization/text_source.h"

vesk::TextTree::TextTree(const TextSource& source) {{
{body}
}}
"""


def literal(text):
    return "u" + json.dumps(text, ensure_ascii=False)[:-1] + '\\0"'


def entries(texts):
    for key, text in texts.items():
        if isinstance(text, dict):
            yield from ((f"{key}#{form}", wording) for form, wording in text.items())
        else:
            yield key, text


def data_source(tables):
    cases = []
    for table, languages in tables.items():
        for language, texts in languages.items():
            cases.append(f'  if (table == TextTable::{table} && language == u"{language}") return u""')
            cases += [f"    {literal(key)} {literal(text)}" for key, text in entries(texts)]
            cases.append("    ;")
    body = "\n".join(cases)
    return f"""{NOTICE}#include "core/localization/text_tables.h"

const char16_t* vesk::packedTexts(TextTable table, QStringView language) {{
{body}
  return u"";
}}
"""
