"""Loudness of effect and narration clips: loudness.py [--check] RESOURCE_DIR.

A clip's loudness is its RMS level (dB of full scale) over the clip with its leading and
trailing silence (below -60 dBFS) trimmed, so that the breath of silence around a clip and
the encoder's own padding do not count. The build levels every effect and every narration
clip to one such level per group; this prints the table of both groups, and with --check
fails when a group spreads wider than BAND_DB.
"""
import os
import subprocess
import sys

# Everything quieter than this at a clip's ends is silence.
SILENCE = "0.1%"
# The narrator's loudest clips (peaks 19 dB over their RMS) still fit under the peak limit at
# -20 dB; effects stay 2 dB over the narration, about as they were before they were levelled.
EFFECT_RMS_DB = -18.0
NARRATION_RMS_DB = -20.0
# Loudest peak a levelled clip may have.
PEAK_LIMIT_DB = -1.0
# Widest spread of loudness allowed within a group.
BAND_DB = 2.0

GROUPS = (("effects", "sounds/sfx", (".mp3",)), ("narration", "sounds/duble", (".ogg",)))


def measure(path):
    """(RMS dB, peak dB, seconds) of the clip with its silent ends trimmed."""
    trim = ["silence", "1", "0", SILENCE, "reverse", "silence", "1", "0", SILENCE, "reverse"]
    r = subprocess.run(["sox", path, "-n", *trim, "stats"], capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError(f"sox could not measure {path}: {r.stderr.strip()[:300]}")
    stats = {}
    for line in r.stderr.splitlines():
        name, _, value = line.rpartition(" ")
        stats[name.strip()] = value
    try:
        return float(stats["RMS lev dB"]), float(stats["Pk lev dB"]), float(stats["Length s"])
    except (KeyError, ValueError):
        raise RuntimeError(f"{path} is silent or unreadable")


def levelGain(path, target):
    """The gain in dB that brings the clip to the target loudness; refuses to push a peak
    past PEAK_LIMIT_DB rather than clip it."""
    rms, peak, _ = measure(path)
    gain = target - rms
    if peak + gain > PEAK_LIMIT_DB:
        raise RuntimeError(f"levelled to {target} dB its peak would reach {peak + gain:.1f} dB")
    return gain


def clips(root):
    for name, folder, exts in GROUPS:
        found = []
        for d, _, files in os.walk(os.path.join(root, folder)):
            found += [os.path.join(d, f) for f in files if f.endswith(exts)]
        yield name, sorted(found)


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if len(args) != 1:
        print("usage: loudness.py [--check] RESOURCE_DIR", file=sys.stderr)
        return 2
    root = args[0]
    bad = []
    for name, paths in clips(root):
        if not paths:
            bad.append(f"{name}: no clips under {root}")
            continue
        rows = [(os.path.relpath(p, root),) + measure(p) for p in paths]
        levels = [r[1] for r in rows]
        spread = max(levels) - min(levels)
        print(f"| {name} | RMS dB | peak dB | sound s |")
        print("|---|---:|---:|---:|")
        for path, rms, peak, seconds in rows:
            print(f"| {path} | {rms:.2f} | {peak:.2f} | {seconds:.3f} |")
        print(f"{name}: {len(rows)} clips, RMS {min(levels):.2f} to {max(levels):.2f} dB, "
              f"spread {spread:.2f} dB\n")
        if spread > BAND_DB:
            bad.append(f"{name}: spread {spread:.2f} dB is wider than {BAND_DB} dB")
    for b in bad:
        print(b, file=sys.stderr)
    return 1 if check and bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
