#!/usr/bin/env python3
"""Checks that no header under src/ leans on the client's precompiled header.

    check_headers.py SOURCE_DIR

The client library compiles with a precompiled header of common standard headers (src/CMakeLists.txt), so a
client header that names std::vector without including <vector> still builds there and breaks the first source
elsewhere that includes it without the precompiled header (a test, a tool, the engine). For every header under
src/ this check collects the standard headers it includes, itself or through the project headers it includes,
and reports each name it uses from a precompiled standard header that none of them is. Including the header the
standard names for a facility is the rule, so a name that a standard library happens to pull in through another
standard header still counts as missing.

A full compile of every header on its own is the target `header_check` (scripts/check-headers); it costs a
second of compile time per header, this check a second in all.
"""
import os
import re
import sys

# The precompiled standard headers and the names they are the home of. Keep in step with src/CMakeLists.txt.
PROVIDES = {
    "algorithm": ["sort", "stable_sort", "find", "find_if", "find_if_not", "min", "max", "minmax", "clamp",
                  "remove_if", "any_of", "all_of", "none_of", "count", "count_if", "transform", "reverse",
                  "fill", "copy", "copy_if", "lower_bound", "upper_bound", "unique", "equal", "max_element",
                  "min_element", "binary_search", "for_each", "replace", "replace_if", "rotate", "shuffle",
                  "partition", "nth_element", "mismatch", "search", "includes", "set_difference"],
    "cstdint": ["int8_t", "int16_t", "int32_t", "int64_t", "uint8_t", "uint16_t", "uint32_t", "uint64_t",
                "intptr_t", "uintptr_t", "intmax_t", "uintmax_t"],
    "functional": ["function", "bind", "invoke", "reference_wrapper", "ref", "cref", "bind_front", "mem_fn"],
    "map": ["map", "multimap"],
    "memory": ["shared_ptr", "unique_ptr", "weak_ptr", "make_shared", "make_unique", "static_pointer_cast",
               "dynamic_pointer_cast", "const_pointer_cast", "enable_shared_from_this", "allocate_shared"],
    "optional": ["optional", "nullopt", "nullopt_t", "make_optional"],
    "string": ["string", "to_string", "stoi", "stol", "stoll", "stoul", "stoull", "stof", "stod", "getline",
               "basic_string", "u8string", "wstring"],
    "string_view": ["string_view", "basic_string_view"],
    "unordered_map": ["unordered_map", "unordered_multimap"],
    "utility": ["make_pair", "exchange", "as_const", "index_sequence", "make_index_sequence"],
    "vector": ["vector"],
}
NAME_TO_HEADER = {name: header for header, names in PROVIDES.items() for name in names}
# std::move, std::forward, std::pair and std::swap come with every standard container and utility header that
# uses them in its own interface, so any standard header counts for them.
ANY_STANDARD = {"move", "forward", "pair", "swap", "declval", "in_place"}

STD_USE = re.compile(r"\bstd::([a-z_0-9]+)\b")
BARE_INT = re.compile(r"(?<![:\w])(u?int(?:8|16|32|64|ptr|max)_t)\b")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"')


def strip(text):
    text = COMMENT.sub(" ", text)
    lines = [line for line in text.splitlines() if not line.lstrip().startswith("#")]
    return STRING.sub('""', "\n".join(lines))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check_headers.py SOURCE_DIR")
    src = os.path.join(sys.argv[1], "src")
    headers = {}
    for root, _, files in os.walk(src):
        for name in files:
            if name.endswith(".h"):
                path = os.path.join(root, name)
                headers[os.path.relpath(path, src).replace(os.sep, "/")] = open(path, encoding="utf-8").read()

    direct_std = {}
    direct_project = {}
    for name, text in headers.items():
        stds, projects = set(), []
        for kind, target in INCLUDE.findall(text):
            if kind == "<":
                stds.add(target)
            elif target in headers:
                projects.append(target)
        direct_std[name] = stds
        direct_project[name] = projects

    closure = {}

    def reach(name, stack=()):
        if name in closure:
            return closure[name]
        if name in stack:
            return set()
        result = set(direct_std[name])
        for included in direct_project[name]:
            result |= reach(included, stack + (name,))
        closure[name] = result
        return result

    problems = []
    for name in sorted(headers):
        available = reach(name)
        code = strip(headers[name])
        used = set(STD_USE.findall(code)) | set(BARE_INT.findall(code))
        missing = set()
        for symbol in used:
            if symbol in ANY_STANDARD:
                if not available:
                    missing.add(f"a standard header for {symbol}")
                continue
            home = NAME_TO_HEADER.get(symbol)
            if home is None or home in available:
                continue
            missing.add(f"<{home}> for {symbol}")
        if missing:
            problems.append(f"src/{name}: include {', '.join(sorted(missing))}")

    if problems:
        print("Headers that compile only thanks to the precompiled header:")
        print("\n".join(problems))
        print(f"{len(problems)} of {len(headers)} headers")
        return 1
    print(f"{len(headers)} headers include the standard headers they use")
    return 0


if __name__ == "__main__":
    sys.exit(main())
