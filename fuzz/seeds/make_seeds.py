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
