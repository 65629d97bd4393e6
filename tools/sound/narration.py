"""The narrator's voice and its pronunciation list.

espeak-ng misreads a few words of the script (colloquial forms, long compounds). The list
(assets/narration/pronunciation.tsv: word, spoken spelling, phonemes, why) gives each such word
a spelling that espeak-ng reads right, and the phonemes its `-x` must print for it. The build
speaks every clip through `spoken()`; `narration.py --check` runs `-x` over the whole script and
fails where a listed word still comes out with other phonemes.
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
NARRATION = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "narration")
SCRIPT = os.path.join(NARRATION, "script.tsv")
PRONUNCIATION = os.path.join(NARRATION, "pronunciation.tsv")

# espeak-ng's Persian voice, a little slower and brighter than its default, for small children.
# Its own amplitude stays at the default: louder, it flattens the peaks of most clips; the build
# sets each clip's level afterwards.
VOICE = ["-v", "fa+f3", "-s", "140", "-p", "58", "-a", "100", "-g", "1"]

# A word ends where no letter, mark or zero-width non-joiner goes on.
_LETTER = r"\w\u064b-\u065f\u0670\u200c\u200d"


def readTsv(path):
    """Rows after the header line, split at tabs; blank lines are skipped."""
    with open(path, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    return rows[1:]


def loadList(path=PRONUNCIATION):
    entries = []
    for row in readTsv(path):
        word, spoken, phonemes = row[0], row[1], row[2]
        entries.append((word, spoken, phonemes))
    return entries


def _pattern(word):
    return re.compile(f"(?<![{_LETTER}]){re.escape(word)}(?![{_LETTER}])")


def occurrences(text, word):
    return len(_pattern(word).findall(text))


def spoken(text, entries):
    """The text as the synthesizer is given it: every listed word in its spoken spelling."""
    for word, replacement, _ in entries:
        text = _pattern(word).sub(replacement, text)
    return text


def phonemes(text):
    """What espeak-ng's `-x` prints for the text in the narrator's voice, one token a word.

    The voice's gap between words prints as a pause mark ("_") after each word; it is no phoneme
    of the word and is dropped.
    """
    r = subprocess.run(["espeak-ng", *VOICE, "-q", "-x", text], capture_output=True, text=True,
                       check=True)
    words = (re.sub(r"_+:?$", "", w) for w in r.stdout.split())
    return [w for w in words if w]


def check(entries, rows):
    """Every fault: a listed word of the script that comes out with other phonemes."""
    faults = []
    for word, replacement, expected in entries:
        got = phonemes(replacement)
        if got != [expected]:
            faults.append(f"list: {word} spelt {replacement} gives {' '.join(got)}, not {expected}")
    for path, text, *_ in rows:
        listed = [(w, p, occurrences(text, w)) for w, _, p in entries]
        listed = [(w, p, n) for w, p, n in listed if n]
        if not listed:
            continue
        got = phonemes(spoken(text, entries))
        for word, expected, n in listed:
            found = got.count(expected)
            if found < n:
                faults.append(f"{path}: {word} {n} times, {expected} only {found} times in "
                              f"{' '.join(got)}")
    return faults


def main():
    if sys.argv[1:] != ["--check"]:
        print("usage: narration.py --check", file=sys.stderr)
        return 2
    entries = loadList()
    rows = readTsv(SCRIPT)
    faults = check(entries, rows)
    for f in faults:
        print(f, file=sys.stderr)
    checked = sum(1 for _, text, *_ in rows if any(occurrences(text, w) for w, _, _ in entries))
    print(f"pronunciation: {len(entries)} words, {checked} clips that use them, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
