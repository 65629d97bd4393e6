"""Small additive synthesizer shared by the music and effect generators.

Standard library only, so the resource build needs nothing beyond python3.
Buffers are plain lists of floats; a buffer may be circular (loop=True), in which
case a note that runs past the end continues at the start, so a looped stream
flows from its last bar into its first without a seam.
"""
import math
import random
import struct
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi


def midiToHz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def envelope(i, n, attack, release, decay):
    """Amplitude at sample i of n: linear attack, exponential decay, linear release."""
    t = i / RATE
    a = 1.0 if attack <= 0 else min(1.0, t / attack)
    d = math.exp(-decay * t) if decay > 0 else 1.0
    left = (n - i) / RATE
    r = 1.0 if release <= 0 else min(1.0, left / release)
    return a * d * r


def addTone(buf, start, dur, freq, gain, partials=((1, 1.0),), attack=0.005,
            release=0.05, decay=0.0, glideTo=None, vibrato=0.0, loop=False):
    """Adds one note (sum of harmonic partials) into buf at sample start."""
    n = int(dur * RATE)
    size = len(buf)
    phase = 0.0
    for i in range(n):
        f = freq if glideTo is None else freq * (glideTo / freq) ** (i / max(1, n - 1))
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TWO_PI * 5.0 * i / RATE)
        phase += TWO_PI * f / RATE
        s = 0.0
        for mult, amp in partials:
            s += amp * math.sin(phase * mult)
        v = gain * envelope(i, n, attack, release, decay) * s
        j = start + i
        if loop:
            buf[j % size] += v
        elif j < size:
            buf[j] += v


def addNoise(buf, start, dur, gain, attack=0.002, release=0.02, decay=30.0,
             smooth=0.5, seed=1, loop=False):
    """Adds a burst of softened noise (a one-pole low-pass; smooth near 1 is darker)."""
    rng = random.Random(seed)
    n = int(dur * RATE)
    size = len(buf)
    y = 0.0
    for i in range(n):
        y = smooth * y + (1.0 - smooth) * rng.uniform(-1.0, 1.0)
        v = gain * envelope(i, n, attack, release, decay) * y
        j = start + i
        if loop:
            buf[j % size] += v
        elif j < size:
            buf[j] += v


def normalize(buf, peak):
    mean = sum(buf) / max(1, len(buf))
    buf = [v - mean for v in buf]
    top = max(1e-9, max(abs(v) for v in buf))
    k = peak / top
    return [v * k for v in buf]


def writeWav(path, buf):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = bytearray()
        for v in buf:
            s = int(round(max(-1.0, min(1.0, v)) * 32767))
            frames += struct.pack("<h", s)
        w.writeframes(bytes(frames))
