#!/usr/bin/env python3
"""Writes the hand-made seed inputs of every fuzz target into fuzz/corpus/<target>/seed_*.

Run from anywhere: python3 fuzz/seeds/make_seeds.py. Files the fuzzer added (other names) are left alone. The
image seeds are tiny PNG and JPEG files made by fuzz/seeds/make_images.c (see its header) and are not rewritten
here.
"""
import json
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "corpus")


def write(target, name, data):
    folder = os.path.join(ROOT, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, "seed_" + name), "wb") as f:
        f.write(data)


def frame(payload):
    if isinstance(payload, str):
        payload = payload.encode("utf-8")
    return b"\x21" + struct.pack("<i", len(payload)) + payload


def header(length):
    return b"\x21" + struct.pack("<i", length)


# ---- frame_codec: first byte picks the piece size, the rest is the stream ----
write("frame_codec", "one_frame", b"\x03" + frame('{"a":1}'))
write("frame_codec", "three_frames", b"\x01" + frame('{"n":1}') + frame('{"n":2}') + frame('{"n":3}'))
write("frame_codec", "garbage_first", b"\x05" + b"noise\x00\xff" + frame("x"))
write("frame_codec", "empty_payload", b"\x02" + frame(b"") + frame(b"!"))
write("frame_codec", "partial", b"\x04" + frame("complete") + header(100) + b"only part")
write("frame_codec", "negative", b"\x01" + header(-1) + b"abc")
write("frame_codec", "over_limit", b"\x07" + header(8 * 1024 * 1024 + 1))
write("frame_codec", "marker_in_payload", b"\x09" + frame(b"!!!!\x21\x21") + frame(b"\x21"))

# ---- polling_receive: raw bytes from the server ----
write("polling_receive", "one", frame('{"Cmd":"Move","X":1}'))
write("polling_receive", "batch", frame('{"Cmd":"A","#sd":[{"Cmd":"B"},{"Cmd":"C","SessionID":"s"}]}'))
write("polling_receive", "batch_odd", frame('{"Cmd":"A","#sd":[1,"x",null,{"Cmd":"B","#sd":[{"Cmd":"C"}]}]}'))
write("polling_receive", "batch_object", frame('{"#sd":{"Cmd":"B"}}'))
write("polling_receive", "not_object", frame("[1,2,3]") + frame('{"late":true}'))
write("polling_receive", "bad_json", frame('{"a":') + frame('{"b":1}'))
write("polling_receive", "split", frame('{"a":"' + "x" * 9000 + '"}') + frame('{"b":2}'))
write("polling_receive", "negative", header(-5) + b"{}")
write("polling_receive", "masked", frame('{"SessionID":"secret","Inner":{"SessionID":"also"}}'))

# ---- field_json / settings: values of every kind ----
all_kinds = {
    "flag": True, "i8": -128, "u8": 255, "i16": -32768, "u16": 65535, "i32": -7, "u32": 4000000000,
    "i64": -9223372036854775808, "u64": 18446744073709551615, "f": 0.1, "d": "-inf", "s": "h\u00e9llo",
    "maybe": None, "mood": "angry", "flags": "Red, Blue", "when": "2024-02-29T23:59:58.1230000",
    "v2": [1.5, -2], "v3": {"x": 1, "z": 3}, "v4": [4, 3, 2, 1], "q": [0, 0.7071, 0, 0.7071],
    "color": [0.25, 0.5, 0.75], "list": [3, 1, 2], "grid": [["a"], [], ["b", "c"]], "fixed": [7, 8, 9],
    "dict": {"b": 2, "a": 1}, "byMood": {"Angry": 9, "Calm": 1}, "byNumber": {"-3": "x", "10": "y"},
    "set": [5, -1, 5], "names": ["z", "a"], "inner": {"a": 4, "b": "four", "next": [{"a": 5}, None]},
    "ptr": {"a": 6, "b": "six"}, "poly": {"$type": "Derived", "level": 2, "extra": "x"},
    "records": [{"a": 1}, {"b": "two"}], "registry": {"k": {"$type": "Base", "level": 1}, "n": None},
    "any": {"free": [1, "json", {"n": None}]}, "hidden": 5,
}
write("field_json", "all_kinds", json.dumps(all_kinds))
write("field_json", "wrong_types", json.dumps({
    "flag": 1, "i8": 300, "u8": -1, "u32": -1, "u64": 1.5, "f": 1e300, "s": 5, "mood": 99, "flags": "Red,Pink",
    "when": "not a date", "v2": [1], "v3": [1, 2, 3, 4], "color": {"r": "x"}, "fixed": [1, 2], "dict": [1],
    "byMood": {"Happy": 1}, "byNumber": {"x": "y"}, "set": {}, "poly": {"$type": "Inner"}, "ptr": 5,
    "registry": {"k": {"$type": "Nowhere"}}, "unknown": True}))
write("field_json", "floats", json.dumps({"f": "nan", "d": "inf", "i32": 3.0, "i64": 1e19, "u16": 65535.0,
                                          "q": {"w": 1}, "when": "2001/1/2 3:04:05"}))
write("field_json", "deep", '{"inner":' + '{"next":[' * 40 + "{}" + "]}" * 40 + "}")
write("field_json", "not_object", "[1, 2, 3]")

write("settings", "all_kinds", json.dumps(all_kinds))
write("settings", "partial", '{"i32": 5, "s": "text", "list": [1, 2]}')
write("settings", "template_doc", '{"name": "Panel", "children": [{"name": "A"}]}')
write("settings", "scene_doc", '{"objects": [{"name": "Ground"}]}')
write("settings", "broken", '{"i32": ')
write("settings", "empty", "")

# ---- template: templates and scenes ----
holder = {"type": "Holder", "fields": {
    "values": {"i32": 3, "s": "x", "v3": [1, 2, 3], "mood": "Sleepy", "list": [1]},
    "count": 2, "label": "L", "target": {"ref": "Body/Title"}, "peer": {"ref": "", "component": "Holder"},
    "doors": [{"ref": ""}, {"ref": "Body"}, None], "named": {"a": {"ref": "Body"}, "b": None}}}
template = {"name": "Panel", "layer": "UI", "tag": "Menu", "position": [1, 2, 3], "rotation": [0, 90, 0],
            "components": [holder, {"type": "Plain", "enabled": False, "fields": {"speed": 1.5}}],
            "children": [{"name": "Body", "active": False, "children": [
                {"name": "Title", "scale": {"x": 2, "y": 2, "z": 2},
                 "components": [{"type": "Plain"}, {"type": "Transform"}, {"type": "Unknown"}]}]}]}
write("template", "panel", json.dumps(template))
write("template", "scene", json.dumps({"objects": [
    {"name": "Ground", "children": [{"name": "Spawn"}]},
    {"name": "Spawner", "components": [{"type": "Holder", "fields": {"target": {"ref": "Ground/Spawn"},
                                                                    "peer": {"ref": "Spawner"}}}]}],
    "builder": "Plain"}))
write("template", "bad_refs", json.dumps({"name": "R", "components": [{"type": "Holder", "fields": {
    "target": {"ref": "No/Such"}, "peer": {"ref": "", "component": "Plain"}, "doors": [{"ref": 5}, {}],
    "named": {"x": {"ref": "R"}}}}]}))
write("template", "wrong_values", json.dumps({"name": 5, "active": "yes", "layer": "NoLayer", "tag": None,
                                              "position": [1], "rotation": "x", "scale": [0, 0, 0, 0],
                                              "components": {"type": "Plain"}, "children": [1, "a", {}],
                                              "extra": True}))
write("template", "deep", '{"name":"d","children":[' * 140 + "{}" + "]}" * 140)
write("template", "builtin", json.dumps({"name": "UI", "layer": 5, "components": [
    {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "Image", "fields": {"color": [1, 0, 0, 1]}},
    {"type": "Text", "fields": {"text": "hi", "fontSize": 12}}, {"type": "Button"}, {"type": "Camera"},
    {"type": "Animator"}, {"type": "AudioSource"}, {"type": "BoxCollider"}]}))
write("template", "not_json", "{name: Panel")

# ---- animator_controller ----
controller = {
    "name": "Fighter",
    "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "Dead", "type": "Bool", "default": False},
                   {"name": "Combo", "type": "Int", "default": 0},
                   {"name": "AttackSpeed", "type": "Float", "default": 1}],
    "clips": [{"name": "Idle", "length": 1.0, "loop": True,
               "events": [{"time": 0.5, "function": "OnStep", "string": "left"}]},
              {"name": "MotionOnce", "length": 0.5, "events": [{"time": 0.1, "function": "Hit", "int": 3}]}],
    "layers": [{
        "name": "Base Layer", "default": "Idle", "weight": 1,
        "states": [
            {"name": "Idle", "clip": "Idle",
             "transitions": [{"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]}]},
            {"name": "Attack", "clip": "MotionOnce", "speed": 1, "speedParameter": "AttackSpeed", "tag": "Skill",
             "behaviours": [{"type": "PauseOnEnd", "fields": {"seconds": 0.2}}],
             "transitions": [{"to": "Idle", "exitTime": 0.9, "duration": 0.1}]},
            {"name": "Dead", "length": 2}],
        "anyState": [{"to": "Dead", "conditions": [{"parameter": "Dead", "mode": "If"}]}]}]}
write("animator_controller", "fighter", json.dumps(controller))
write("animator_controller", "broken_refs", json.dumps({
    "parameters": [{"name": "P", "type": "Weird"}, {"type": "Int"}, {"name": "Q", "type": "int", "default": "x"}],
    "clips": [{"name": "C", "length": -1}, {"length": 1}, 5],
    "layers": [{"name": "L", "default": "Missing", "states": [
        {"name": "A.b.c", "clip": {"name": "Inline", "length": 0, "loop": True}, "speedParameter": "P",
         "transitions": [{"to": "Nowhere"}, {"to": "L.A.b.c", "conditions": [{"parameter": "Q", "mode": "Greater",
                                                                             "threshold": 1}, {"mode": "If"}]}]},
        {"name": "A.b.c"}, {}], "anyState": [{"to": "c", "canTransitionToSelf": True, "fixedDuration": True,
                                              "duration": 2, "offset": 0.5, "hasExitTime": "yes"}]},
               {"name": "Empty", "states": []}]}))
write("animator_controller", "no_layers", '{"name": "X", "layers": []}')
write("animator_controller", "not_json", '{"layers": [')

# ---- date_parse: pattern, newline, text ----
dates = [
    ("yyyy-MM-dd HH:mm:ss", "2024-02-29 23:59:58"),
    ("yyyy/M/d H:m:s", "2024/2/9 3:4:5"),
    ("dd MMM yyyy hh:mm tt", "09 Feb 2024 03:04 PM"),
    ("dddd, MMMM d, yy", "Friday, February 9, 24"),
    ("yyyyMMddHHmmss.fffffff", "20240209030405.1234567"),
    ("'T'HH\\:mm%d", "T23:591"),
    ("yyyy-MM-dd", "2023-02-29"),
    ("y", "  2001-1-1T01:02:03.5 "),
    ("HH:mm:ss.fff t", "12:00:00.000 A"),
    ("", "20240209"),
]
for i, (pattern, text) in enumerate(dates):
    write("date_parse", "%02d" % i, pattern + "\n" + text)

# ---- reflect_text: one text for every scalar kind ----
for i, text in enumerate(["0", "-128", " 255 ", "65535", "-2147483649", "4294967295", "9223372036854775807",
                          "18446744073709551616", "1e38", "-2.5E-3", ".5", "nan", "-inf", "TRUE", "false",
                          "Angry", "sleepy", "Red,Blue", "red, green", "200", "+7", "\t12\r\n", "1e-45", "0x10",
                          ""]):
    write("reflect_text", "%02d" % i, text)

# ---- json_mapper: key table, NUL, reply ----
reply = {"Ok": True, "Code": 200, "Uid": 9007199254740993, "Rate": 0.1, "Gold": 1e20, "Text": "t", "Note": None,
         "State": "Angry", "EndTime": "2024/2/9 3:4:5", "Position": [1.25, 0.36, -2], "Offset": {"x": 1, "y": 2},
         "Tint": {"r": 1, "g": 0.5, "b": 0, "a": 1}, "Ids": [1, 2, 3],
         "Gems": [{"Id": 1, "Name": "Ruby", "Inside": [{"Id": 2}]}], "Counts": {"1001": 5, "x": 1},
         "ById": {"7": {"Id": 7}}, "Tags": ["b", "a"], "Main": {"Id": 3}, "Extra": {"Name": "e"},
         "Data": {"free": [1, 2]}}
write("json_mapper", "plain", "\0" + json.dumps(reply))
short = {"o": 1, "c": 200, "u": 5, "g": 2.5, "t": "x", "s": "Calm", "e": {"$date": 1700000000000},
         "gm": [{"i": 1, "n": "Ruby"}], "Counts": {"o": 1}, "d": True}
write("json_mapper", "short_keys", "Ok,o\nCode,c\r\nUid,u\rGold,g\nText,t\nState,s\nEndTime,e\nGems,gm\nId,i\n"
      "Name,n\nData,d\nLonely\nBad,1001\nEmpty,\n\0" + json.dumps(short))
write("json_mapper", "both_names", "Code,c\n\0" + '{"c": 1, "Code": 2, "Ids": [1.5, 2.5], "Rate": "3.5",'
      ' "Ok": "True", "Uid": "12"}')
write("json_mapper", "wrong", "\0" + '{"Code": 1e30, "State": "angry", "Ids": {"a": 1}, "Main": 5, '
      '"EndTime": {"ms": 1}, "Gems": [null]}')
write("json_mapper", "deep", "Inside,in\n\0" + '{"Extra":' + '{"in":[' * 120 + "{}" + "]}" * 120 + "}")
write("json_mapper", "not_json", "a,b\n\0{")

# ---- data_table: separator choice byte, then the table ----
write("data_table", "simple", b"\x00" + b"Name,Id,Big,Rate,On,Kind,Mask,Unread,Never\n"
      b"Sword,1,9000000000,0.5,1,Angry,\"Red,Blue\",2.5,1\r\nShield,-2, 7 ,1e3,TRUE,5,3,0,x\rBow,0,0,0,0,0,0\n\n")
write("data_table", "tabs", b"\x01" + b" Name \tId\tId\nA\t1\t2\n\tx\t\n")
write("data_table", "pipes", b"\x02" + b"Id|Name\n1|a|extra|more\n2\n|||\n")
write("data_table", "own_separator", b";" + b"Id;Name\n1;a\n")
write("data_table", "header_only", b"\x00" + b"Id,Name")
write("data_table", "bad_numbers", b"\x00" + b"Id,Big,Rate,Kind\n99999999999,99999999999999999999,1e99,Nope\n"
      b"+,-,.,\n")
write("data_table", "empty", b"\x00")

# ---- language_text: language choice byte, then a text asset ----
write("language_text", "plain", b"\x02" + "Key@Value\nUI_OK@^OK^\nUI_Two@Line one\\nline two@dropped\n"
      "UI_Fmt@{0} won {1:D2} of {2:N1} {{x}}\r\nUI_Bad@{0\rNoValue\n@empty key\nUI_OK@later wins\n".encode())
write("language_text", "compact", b"\x00" + b"ENG_Hello-CHT_\xe4\xbd\xa0\xe5\xa5\xbd-JPN-_-KOR_a_b_c--ENG_twice")
write("language_text", "crlf", b"\x05" + b"h\r\n|^|\r\nA@|x|\r\r\nB@\\\n\\n@\\n")
write("language_text", "format", b"\x01" + b"h\nF@{0:X} {1:F3} {2,-8} {3} {4} {5:N0} {6} {99}\nG@}{\nH@{-1}\n")

# ---- index_files: file choice byte (0 links, 1 MD5, 2 material shaders), then the table ----
write("index_files", "links", b"\x00" + b"Path,AssetBundle\nUI/Icons/a.png,ui/icons\nui/icons/A.PNG,other\n"
      b"Scenes/Lobby.unity,scenes\nBad/Path,../escape\nNo/Bundle,\n")
write("index_files", "md5", b"\x01" + b"Name,MD5,Hash\nui\\icons,12345,abc\nscenes\\lobby,4294967296,\n"
      b"ui\\icons,1,twice\nplain,-1,x\n")
write("index_files", "shaders", b"\x02" + b"Name,Shader\nHero_Body,Custom/Toon\nhero_body,Other\n,Empty\n")
write("index_files", "header_only", b"\x01" + b"Name,MD5,Hash")
write("index_files", "odd_columns", b"\x00" + b"AssetBundle,Path,Extra\nbundle,p\nb2,p2,x,y\n")

# ---- zip_extract: zip archives ----
import io
import zipfile


def zip_bytes(entries, compression=zipfile.ZIP_DEFLATED):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", compression) as z:
        for entry in entries:
            name, data = entry[0], entry[1]
            info = zipfile.ZipInfo(name)
            info.compress_type = compression
            if len(entry) > 2:
                info.external_attr = entry[2] << 16
                info.create_system = 3
            z.writestr(info, data)
    return buffer.getvalue()


write("zip_extract", "plain", zip_bytes([("top.txt", "top"), ("Scenes/", ""), ("Scenes/lobby", "x" * 300),
                                         ("UI/Icons/a.png", b"\x89PNG")]))
write("zip_extract", "stored", zip_bytes([("a.bin", b"\x00\x01\x02"), ("b/c.txt", "c")], zipfile.ZIP_STORED))
write("zip_extract", "escapes", zip_bytes([("../up.txt", "up"), ("a/../../up2.txt", "up"), ("/tmp/gc_fuzz_abs", "x"),
                                           ("C:/drive.txt", "d"), ("..\\back.txt", "b"), ("ok.txt", "ok")]))
write("zip_extract", "link", zip_bytes([("link", "../../../../x", 0o120777), ("link/through.txt", "t"),
                                        ("file.txt", "f", 0o100644)]))
write("zip_extract", "empty", zip_bytes([]))
write("zip_extract", "folders_only", zip_bytes([("a/", ""), ("a/b/", "")]))
write("zip_extract", "file_then_folder", zip_bytes([("x", "file"), ("x/y", "under a file")]))
truncated = zip_bytes([("t.txt", "t" * 1000)])
write("zip_extract", "truncated", truncated[: len(truncated) // 2])

# ---- upk_extract: count, entries (id, start, size, path length, path), bodies ----


def upk(files, ids=None, fix=None):
    head = struct.pack("<i", len(files))
    index_size = 4 + sum(16 + len(p.encode()) for p, _ in files)
    start = index_size
    entries = b""
    bodies = b""
    for i, (path, body) in enumerate(files):
        body = body.encode() if isinstance(body, str) else body
        entry_id = ids[i] if ids else i
        entries += struct.pack("<iiii", entry_id, start, len(body), len(path.encode())) + path.encode()
        bodies += body
        start += len(body)
    data = bytearray(head + entries + bodies)
    if fix:
        fix(data)
    return bytes(data)


write("upk_extract", "plain", upk([("/top.txt", "top"), ("/Scenes/lobby", "lobby" * 20), ("/empty.bin", "")]))
write("upk_extract", "escape", upk([("/../up.txt", "up")]))
write("upk_extract", "backslash", upk([("\\UI\\a.png", "a"), ("/c:/x", "c")]))
write("upk_extract", "repeated_id", upk([("/a", "a"), ("/b", "b")], ids=[7, 7]))
write("upk_extract", "same_path", upk([("/a", "first"), ("/a", "second and longer")]))
write("upk_extract", "past_end", upk([("/a", "abc")], fix=lambda d: d.__setitem__(slice(12, 16), struct.pack("<i", 999))))
write("upk_extract", "negative_count", struct.pack("<i", -1))
write("upk_extract", "huge_count", struct.pack("<i", 0x7FFFFFFF) + b"\x00" * 16)
write("upk_extract", "empty", b"")

# ---- lzma_file: ".lzma" files (5 property bytes, 8-byte length, stream) ----
import lzma

plain = b"the unpacked contents " * 40
alone = lzma.compress(plain, format=lzma.FORMAT_ALONE)
with_length = alone[:5] + struct.pack("<Q", len(plain)) + alone[13:]
write("lzma_file", "unknown_length", alone)
write("lzma_file", "exact_length", with_length)
write("lzma_file", "short_length", alone[:5] + struct.pack("<Q", 10) + alone[13:])
write("lzma_file", "long_length", alone[:5] + struct.pack("<Q", len(plain) + 5) + alone[13:])
write("lzma_file", "truncated", with_length[: len(with_length) // 2])
write("lzma_file", "huge_dictionary", b"\x5d\xff\xff\xff\xff" + struct.pack("<Q", 1) + alone[13:])
write("lzma_file", "header_only", alone[:13])
write("lzma_file", "empty_plain", lzma.compress(b"", format=lzma.FORMAT_ALONE))

# ---- lzma_list: "LZMAList.txt" naming a.lzma (sound) and bad.lzma (damaged) ----
write("lzma_list", "plain", "LZMA,FilePath\na,/UI/a.txt\nmissing,/UI/b.txt\n")
write("lzma_list", "damaged", "LZMA,FilePath\na,/ok.txt\nbad,/bad.txt\n")
write("lzma_list", "escape", "LZMA,FilePath\na,/../../up.txt\n")
write("lzma_list", "escape_source", "LZMA,FilePath\n../a,/x.txt\n")
write("lzma_list", "empty_name", "LZMA,FilePath\n,/x.txt\n")
write("lzma_list", "header_only", "LZMA,FilePath")
write("lzma_list", "same_output", "LZMA,FilePath\na,/same\na,/same\n")

# ---- patch_list: built-in version, applied version, then the reply ----


def patch_list(records):
    return json.dumps({"List": records})


chain = [
    {"Platform": "Android", "Version": "1.0.1", "NextVersion": "1.0.2", "PatchFileName": "full_101.zip",
     "PatchReset": True},
    {"Version": "1.0.2", "NextVersion": "1.0.3", "DiffPatchFileName": "diff_102.zip"},
    {"Version": "1.0.3", "NextVersion": "", "DiffPatchFileName": "diff_103.zip", "IPRedirects": "10.0.0.2:9000",
     "PatchRedirects": "http://patch.example/", "NeedReInstall": False},
]
write("patch_list", "chain", "1.0.3\n1.0.2\n" + patch_list(chain))
loop = [{"Version": "a.1", "NextVersion": "a.2"}, {"Version": "a.2", "NextVersion": "a.1"}]
write("patch_list", "loop", "a.2\na.1\n" + patch_list(loop))
write("patch_list", "self_loop", "x.5\n\n" + patch_list([{"Version": "x.5", "NextVersion": "x.5"}]))
write("patch_list", "repeated", "1.0.9\n1.0.10\n" + patch_list([{"Version": "1.0.9", "PatchReset": True},
                                                               {"Version": "1.0.9"}, None, {}]))
write("patch_list", "wrong_types", "1.x\n1.-2\n" + '{"List": [{"Version": 5, "PatchReset": "yes"}, [1], "s"]}')
write("patch_list", "not_a_list", "1.0.1\n1.0.1\n" + '{"List": {"Version": "1.0.1"}}')

# ---- version_files: file choice byte (even "Version.txt", odd "LastDownload.txt"), then the content ----
write("version_files", "plain", b"\x00" + b"1.0.12")
write("version_files", "last_download", b"\x01" + b"1.0.13\r\n")
write("version_files", "bom", b"\x00" + b"\xef\xbb\xbf1.0.4")
write("version_files", "utf16", b"\x01" + b"\xff\xfe1\x00.\x000\x00.\x005\x00")
write("version_files", "utf16_odd", b"\x00" + b"\xfe\xff\x00\x31\x00")
write("version_files", "too_long", b"\x00" + b"9" * 5000)
write("version_files", "empty", b"\x00")
write("version_files", "binary", b"\x01" + bytes(range(256)))

# ---- figure_bytes: a 16-bit model length, the model, then a motion (the demo figures' own files) ----
SHOW = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Show", "PetCat")


def show_file(name):
    with open(os.path.join(SHOW, name), "rb") as f:
        return f.read()


cat_model = show_file("PetCat.moc.bytes")
for motion_name in ("Idle", "Hello", "Laugh_Face"):
    write("figure_bytes", motion_name.lower(),
          struct.pack("<H", len(cat_model)) + cat_model + show_file(motion_name + ".mtn.bytes"))
write("figure_bytes", "cut", struct.pack("<H", len(cat_model) // 2) + cat_model[: len(cat_model) // 2] + b"FGMO\x01")
write("figure_bytes", "long_length", b"\xff\xff" + cat_model)

# ---- ai_state, level_design, animation_events, story_show: the demo content's own files, and hostile ones ----
RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")


def resource(*parts):
    with open(os.path.join(RESOURCES, *parts), "rb") as f:
        return f.read()


for machine in ("AutoPlay", "Boss", "Helper", "MeleeGrunt", "PatrolGrunt"):
    write("ai_state", machine.lower(), resource("AI", machine + ".json"))
write("ai_state", "odd_names", json.dumps({
    "Name": "Odd", "DefaultState": "A", "AnyState": 3,
    "AIStates": [{"Name": "A", "PollingTime": 1e40, "Rect": [1, 2, 3],
                  "Transfers": [{"Target": "A", "Priority": 99999999999, "Conditions": [{"$type": "Nope"}, 1]},
                                {"Target": "B"}, "x"],
                  "Actions": [{"$type": "FindTargetFSMAction", "FindCondition": 7}, {}]},
                 {"Name": "A"}, {"Name": ""}, 5]}))

for design in ("LD_AI_1", "LD_S1_0", "LD_S1_1", "LD_Story_1", "LD_Transfer"):
    write("level_design", design.lower(), resource("LevelDesign", design + ".json"))


def level_design(waves):
    return json.dumps({"name": "LD_Fuzz", "components": [
        {"type": "LevelDesignControl", "fields": {"PlayerBornPosition": {"ref": "Born"}, "LimitTime": 0}}],
        "children": [{"name": "Born"}] + waves})


def wave(name, fields):
    base = {"WaveName": name, "BeginWaitTime": 0, "EndWaitTime": 0}
    base.update(fields)
    return {"name": name, "components": [{"type": "WaveControl", "fields": base}]}


# An empty wave that names itself as its next wave; two empty waves that name each other; waits out of range.
write("level_design", "wave_names_itself",
      level_design([wave("W1", {"WaveEnable": True, "NextWaveList": [{"ref": "W1"}]})]))
write("level_design", "waves_name_each_other",
      level_design([wave("W1", {"WaveEnable": True, "NextWaveList": [{"ref": "W2"}], "CloseWaveList": [{"ref": "W2"}]}),
                    wave("W2", {"NextWaveList": [{"ref": "W1"}], "MiddleWaveList": [{"ref": "W1"}],
                                "MiddleDeadMonsterCount": 1})]))
write("level_design", "odd_times",
      level_design([wave("W1", {"WaveEnable": True, "BeginWaitTime": -5, "EndWaveTriggerTime": 1e30,
                                "IsFinalWave": True, "BornLimit": -7, "IsUnlimitedRevive": True,
                                "ReviveWaitTime": 0})]))

for asset in ("p1001_power_fire", "p1001_skill_key_fire"):
    write("animation_events", asset, resource("AnimationKeys", "P1001", asset + ".asset"))


def events(entries):
    return json.dumps({"type": "AnimationEventsSaveData", "AnimationEvents": entries})


write("animation_events", "texts_and_numbers", events([
    {"functionName": "OnZoom", "stringParameter": "1e40_-3_x"},
    {"functionName": "OnShake", "stringParameter": "_"},
    {"functionName": "OnWarningEffect", "stringParameter": "99999999999_1_2"},
    {"functionName": "OnSetHidden", "floatParameter": 3e38},
    {"functionName": "OnFireMissile", "intParameter": 1e12},
    {"functionName": "MotionBlur", "floatParameter": -1},
    {"functionName": "OnSound", "stringParameter": ",,,"},
    {"functionName": "OnEffectLink", "objectReferenceParameter": "../../etc/passwd"},
    {"functionName": "OnCallWave", "stringParameter": "NoWave"},
    {"functionName": "OnSetBloodHight", "floatParameter": 1e30},
    {"functionName": "NoSuchFunction"}, {"time": 1}, 5]))

write("story_show", "demo", resource("StaticData", "Dialog.txt"))
DIALOG_HEADER = ("ID,ShowID,Speaker,Dialog,Role1,Monster1Image,Monster1Prefab,Role1Motion,Role1Face,Role1Scale,"
                 "Role1Color,Role1Effect,Role2,Monster2Image,Monster2Prefab,Role2Motion,Role2Face,Role2Scale,"
                 "Role2Color,Role2Effect,Role3,Monster3Image,Monster3Prefab,Role3Motion,Role3Face,Role3Scale,"
                 "Role3Color,Role3Effect,Music,Sound,DialogImagePerfab,Animationkey,CantSkip,DialogType,ShowType,"
                 "HCGLog\n")
write("story_show", "odd_rows", DIALOG_HEADER +
      "1,,Spk,Talk_0,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\n"
      "2,S_A,Spk,Talk_1,R,Img,Monster/None,Run,Face,x,#zz,a--b,,,,,,,,,,,,,,,,,,v1--v2,no,Key,1,7,ShakeAll-Black,UI/None\n"
      "3,0,,,,,,,,1e40,,,,,,,,,,,,,,,,,,,,,,,true,Drama,PicFull,\n"
      "4,S_B,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,InputRole1Name,\n"
      "5,S_A,,Talk_2\n")

# ---- asset_package: 0 and a manifest, or 1, the index, NUL, then files "name\x01bytes" separated by NUL ----
write("asset_package", "manifest", b"\x00" + json.dumps({"packages": [
    {"name": "ui/common", "dependencies": []}, {"name": "UI/Battle/HitValue", "dependencies": ["ui/common"]},
    {"name": "loop/a", "dependencies": ["loop/b"]}, {"name": "loop/b", "dependencies": ["loop/a", "loop/b"]},
    {"name": "../escape", "dependencies": [5]}, {"dependencies": []}]}).encode())
write("asset_package", "manifest_not_object", b"\x02[1, 2]")


def package(index, files):
    out = b"\x01" + json.dumps(index).encode() + b"\x00"
    return out + b"\x00".join(name.encode() + b"\x01" + data for name, data in files)


with open(os.path.join(ROOT, "image_decode", "seed_1x1.png"), "rb") as f:
    TINY_PNG = f.read()
write("asset_package", "every_type", package(
    {"format": 1, "name": "fuzz/every", "assets": [
        {"name": "T", "type": "Text", "file": "assets/T.txt"},
        {"name": "P", "type": "Template", "file": "assets/P.json"},
        {"name": "S", "type": "Scene", "file": "assets/S.json"},
        {"name": "I", "type": "Texture", "file": "assets/I.png"},
        {"name": "I", "type": "Sprite", "file": "assets/I.png"},
        {"name": "A", "type": "AudioClip", "file": "assets/A.json"},
        {"name": "F", "type": "Font", "file": "assets/F.json"},
        {"name": "D", "type": "Data", "file": "assets/D.json"},
        {"name": "M", "type": "Manifest", "file": "assets/M.json"}]},
    [("assets/T.txt", b"\xef\xbb\xbfhello"), ("assets/P.json", b'{"name": "P", "children": [{"name": "c"}]}'),
     ("assets/S.json", b'{"type": "Scene", "roots": [{"name": "r"}]}'), ("assets/I.png", TINY_PNG),
     ("assets/A.json", b'{"length": 1.5}'), ("assets/F.json", b'{"family": "Sans"}'),
     ("assets/D.json", b'{"type": "X", "v": 1}'), ("assets/M.json", b'{"packages": []}')]))
write("asset_package", "odd_index", package(
    {"name": 5, "assets": [{"name": "T", "type": "Text", "file": "missing.txt"},
                           {"name": "T", "type": "Text", "file": "assets/T.txt"}, {"name": "U", "type": "Nope"},
                           {"name": "V", "type": "Template", "file": "../../x.json"}, 7]},
    [("assets/T.txt", b"x")]))
