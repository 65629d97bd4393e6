#!/usr/bin/env python3
"""Walks every menu, level and lesson step through the headless driver and writes what is on
screen at fixed points of the virtual clock, one JSON line per point, so that two builds can be
compared object by object (names, fields, pictures, texts, places).

  tools/tree/walk.py build/pebblehop out.jsonl [--screen 960x540]
  tools/tree/walk.py --diff before.jsonl after.jsonl
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
POINTS = [0, 500, 3000, 10000]  # ms after the start, cumulative


def scenes():
    table = open(os.path.join(ROOT, "game/frame/level_table.cpp"), encoding="utf-8").read()
    levels = sorted(set(re.findall(r'"(game\d-\d)"', table)))
    return ["mainmenu", "edumenu", "gamemenu", "edu1", "edu3", "edu4"] + levels


def rounded(v):
    if isinstance(v, float):
        return round(v, 2)
    if isinstance(v, list):
        return [rounded(x) for x in v]
    if isinstance(v, dict):
        return {k: rounded(x) for k, x in v.items()}
    return v


def walk_scene(program, scene, screen):
    with tempfile.TemporaryDirectory() as data:
        p = subprocess.Popen([program, "--headless", "--start-scene", scene, "--screen", screen,
                              "--data-dir", data, "--epoch", "1700000000"],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

        def ask(cmd):
            p.stdin.write(json.dumps(cmd) + "\n")
            p.stdin.flush()
            return json.loads(p.stdout.readline())

        out, now = [], 0
        for t in POINTS:
            if t > now:
                ask({"cmd": "advance", "ms": t - now})
                now = t
            tree = ask({"cmd": "tree"})
            objects = [rounded({k: o.get(k) for k in ("kind", "layer", "image", "text", "font", "size", "x", "y",
                                                        "bounds", "alpha", "visible", "fields")})
                       for o in tree.get("objects", [])]
            out.append({"start": scene, "t": t, "scene": tree.get("scene"), "overlay": tree.get("overlay"),
                        "objects": objects})
        ask({"cmd": "quit"})
        p.wait(timeout=30)
        return out


def diff(a_path, b_path):
    def load(path):
        return {(r["start"], r["t"]): r for r in map(json.loads, open(path, encoding="utf-8"))}
    a, b = load(a_path), load(b_path)
    differ = 0
    for key in sorted(set(a) | set(b)):
        ra, rb = a.get(key), b.get(key)
        if ra == rb:
            continue
        differ += 1
        print(f"{key[0]} at {key[1]} ms:")
        if ra is None or rb is None:
            print("  only in", a_path if rb is None else b_path)
            continue
        for field in ("scene", "overlay"):
            if ra[field] != rb[field]:
                print(f"  {field}: {ra[field]} -> {rb[field]}")
        oa, ob = ra["objects"], rb["objects"]
        if len(oa) != len(ob):
            print(f"  {len(oa)} objects -> {len(ob)}")
        for i, (x, y) in enumerate(zip(oa, ob)):
            if x != y:
                changed = {k: (x.get(k), y.get(k)) for k in set(x) | set(y) if x.get(k) != y.get(k)}
                print(f"  object {i} ({x.get('fields', {}).get('name') or x.get('image') or x.get('text')}): {changed}")
    print(f"{differ} of {len(set(a) | set(b))} points differ")
    return differ


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--diff", nargs=2)
    ap.add_argument("program", nargs="?")
    ap.add_argument("out", nargs="?")
    ap.add_argument("--screen", default="960x540")
    args = ap.parse_args()
    if args.diff:
        sys.exit(1 if diff(*args.diff) else 0)
    with open(args.out, "w", encoding="utf-8") as f:
        for s in scenes():
            for row in walk_scene(args.program, s, args.screen):
                f.write(json.dumps(row, ensure_ascii=False, sort_keys=True) + "\n")


if __name__ == "__main__":
    main()
