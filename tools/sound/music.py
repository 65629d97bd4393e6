"""Writes one looped music stream as WAV: music.py TRACKS_JSON RESOURCE_PATH OUT_WAV.

The stream is a whole number of bars and every note is written into a circular
buffer, so the tails of the last bar sound over the first one and the loop has no seam.
"""
import json
import random
import sys

import synth

MAJOR = [0, 2, 4, 5, 7, 9, 11]
TIMBRES = {
    # partials (multiple, amplitude), decay per second, attack
    "marimba": (((1, 1.0), (4, 0.12), (10, 0.02)), 7.0, 0.003),
    "bell": (((1, 1.0), (2, 0.25), (3, 0.08), (4.2, 0.05)), 3.5, 0.004),
    "flute": (((1, 1.0), (2, 0.18), (3, 0.05)), 1.2, 0.04),
}


def scaleNote(root, degree):
    """MIDI note of a scale degree (1-based, may pass 7 or go below 1)."""
    d = degree - 1
    octave, step = divmod(d, 7)
    return root + 12 * octave + MAJOR[step]


def chordDegrees(degree):
    return [degree, degree + 2, degree + 4]


def makeMotif(rng, bars):
    """A rhythm-and-contour motif for `bars` bars: (beat offset, length in beats, chord-tone index or step)."""
    patterns = [
        [(0, 1), (1, 0.5), (1.5, 0.5), (2, 1), (3, 1)],
        [(0, 0.5), (0.5, 0.5), (1, 1), (2, 0.5), (2.5, 0.5), (3, 1)],
        [(0, 1.5), (1.5, 0.5), (2, 2)],
        [(0, 1), (1, 1), (2, 0.5), (2.5, 0.5), (3, 1)],
    ]
    motif = []
    for b in range(bars):
        pat = rng.choice(patterns)
        for off, length in pat:
            motif.append((b * 4 + off, length, rng.choice([0, 1, 2, 2, 3, 4])))
    return motif


def render(track):
    rng = random.Random(track["seed"])
    bpm = track["bpm"]
    bars = track["bars"]
    beat = 60.0 / bpm
    total = int(round(bars * 4 * beat * synth.RATE))
    buf = [0.0] * total
    prog = track["progression"]
    root = track["root"]

    def at(beats):
        return int(round(beats * beat * synth.RATE)) % total

    # Melody: two motifs of two bars, arranged A A' B A so the tune comes home before the loop.
    partials, decay, attack = TIMBRES[track["melody"]]
    motifs = [makeMotif(rng, 2), makeMotif(rng, 2)]
    form = [0, 0, 1, 0]
    swing = track.get("swing", 0.0)
    for phrase in range(bars // 2):
        motif = motifs[form[phrase % len(form)]]
        variation = (phrase % 4) == 1
        for off, length, idx in motif:
            bar = phrase * 2 + int(off // 4)
            chord = chordDegrees(prog[bar % len(prog)])
            tones = chord + [chord[0] + 7, chord[1] + 7]
            deg = tones[idx % len(tones)]
            if variation and idx in (1, 3):
                deg += 1
            # The last note of every fourth bar lands on the chord's root, as a cadence.
            if bar % 4 == 3 and off % 4 >= 3:
                deg = chord[0] + 7
            note = scaleNote(root, deg) + 12
            frac = off % 1.0
            start = phrase * 8 + off + (swing * 0.5 if abs(frac - 0.5) < 1e-6 else 0.0)
            synth.addTone(buf, at(start), length * beat * 1.6, synth.midiToHz(note), 0.22,
                          partials, attack=attack, release=0.08, decay=decay,
                          vibrato=0.004 if track["melody"] == "flute" else 0.0, loop=True)

    # Pad: soft sustained chords, one per bar, overlapping a little into the next bar.
    for bar in range(bars):
        chord = chordDegrees(prog[bar % len(prog)])
        for deg in chord:
            synth.addTone(buf, at(bar * 4), 4 * beat * 1.15, synth.midiToHz(scaleNote(root, deg)),
                          track["pad"], ((1, 1.0), (2, 0.15)), attack=0.35, release=0.5, loop=True)

    # Bass: root on beats 1 and 3, fifth on the "and" of 4.
    for bar in range(bars):
        d = prog[bar % len(prog)]
        low = scaleNote(root - 24, d)
        for b, n in ((0, low), (2, low), (3.5, scaleNote(root - 24, d + 4))):
            synth.addTone(buf, at(bar * 4 + b), beat * 0.9, synth.midiToHz(n), track["bass"],
                          ((1, 1.0), (2, 0.3)), attack=0.01, release=0.08, decay=2.5, loop=True)

    # Light drums: a soft kick on 1 and 3, a shaker on the off-beats.
    if track.get("drums"):
        for bar in range(bars):
            for b in (0, 2):
                synth.addTone(buf, at(bar * 4 + b), 0.18, 110.0, 0.30, attack=0.002,
                              release=0.03, decay=18.0, glideTo=48.0, loop=True)
            for k in range(4):
                off = k + 0.5 + swing * 0.5
                synth.addNoise(buf, at(bar * 4 + off), 0.07, 0.05, decay=45.0, smooth=0.2,
                               seed=bar * 8 + k, loop=True)
    return synth.normalize(buf, 0.7)


def main():
    tracks, path, out = sys.argv[1], sys.argv[2], sys.argv[3]
    with open(tracks, encoding="utf-8") as f:
        track = json.load(f)["tracks"][path]
    synth.writeWav(out, render(track))


if __name__ == "__main__":
    main()
