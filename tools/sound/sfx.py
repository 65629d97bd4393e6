"""Writes one effect sound as WAV: sfx.py EFFECTS_JSON RESOURCE_PATH OUT_WAV."""
import json
import sys

import synth


def render(voices):
    # A short lead-in keeps the attack clear of the MP3 encoder's first frame.
    lead = 0.01
    length = max(v["start"] + v["dur"] for v in voices) + lead + 0.05
    buf = [0.0] * int(length * synth.RATE)
    for k, v in enumerate(voices):
        start = int((v["start"] + lead) * synth.RATE)
        common = dict(attack=v.get("attack", 0.004), release=v.get("release", 0.06),
                      decay=v.get("decay", 0.0))
        if v.get("noise"):
            synth.addNoise(buf, start, v["dur"], v["gain"], smooth=v.get("smooth", 0.5),
                           seed=k + 7, **common)
        else:
            partials = tuple((m, a) for m, a in v.get("partials", [[1, 1.0]]))
            synth.addTone(buf, start, v["dur"], v["freq"], v["gain"], partials,
                          glideTo=v.get("glideTo"), vibrato=v.get("vibrato", 0.0), **common)
    return synth.normalize(buf, 0.8)


def main():
    effects, path, out = sys.argv[1], sys.argv[2], sys.argv[3]
    with open(effects, encoding="utf-8") as f:
        voices = json.load(f)["effects"][path]
    synth.writeWav(out, render(voices))


if __name__ == "__main__":
    main()
