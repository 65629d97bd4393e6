"""Builds narration, music, effect sounds, fonts and the small data files: build.py OUTDIR.

Every output has a key (a hash of what it is made from: its text or recipe, the
settings and the program that makes it). A file whose key is unchanged since the
last build is kept, so a second build does nothing. Work runs in parallel.
"""
import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(REPO, "assets")
PYTHON = "/usr/bin/python3"

sys.path.insert(0, HERE)
import loudness  # noqa: E402
import narration  # noqa: E402

# Clips lose the voice's own leading and trailing silence (under VOICE_EDGE of full scale) and
# fade in and out over a few ms where the voice starts and stops: espeak-ng starts a clip on a
# full sample and the trim cuts its tail, so clips played one after another would click at each
# join. Then each is levelled to the narration's loudness and gets a short breath of silence at
# each end. (The tail's fade is a fade-in of the reversed clip.)
VOICE_EDGE = "0.3%"
CLIP_EDGES = ["silence", "1", "0.02", VOICE_EDGE, "reverse",
              "silence", "1", "0.02", VOICE_EDGE, "fade", "h", "0.012", "reverse",
              "fade", "h", "0.006"]
CLIP_PAD = ["pad", "0.04", "0.12"]
# sox dithers a changed level with random noise and numbers an Ogg stream at random; with its
# fixed seed a clip comes out the same at every build.
SOX = ["-R"]


def readFile(path):
    with open(path, "rb") as f:
        return f.read()


def digest(*parts):
    h = hashlib.sha256()
    for p in parts:
        h.update(p if isinstance(p, bytes) else str(p).encode("utf-8"))
        h.update(b"\0")
    return h.hexdigest()


def run(cmd):
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError(f"{' '.join(cmd[:2])} failed: {r.stderr.strip()[:400]}")


class Job:
    def __init__(self, target, key, make, extras=()):
        self.target, self.key, self.make = target, key, make
        self.extras = list(extras)  # further files the same job writes


def levelled(wav, target, out, effects=()):
    """Writes the clip at the target loudness (sox effects after the gain, like padding)."""
    gain = loudness.levelGain(wav, target)
    run(["sox", *SOX, wav, *(["-C", "5"] if out.endswith(".ogg") else []), out,
         "gain", f"{gain:.3f}", *effects])


def ownCode(*names):
    return b"".join(readFile(os.path.join(HERE, n)) for n in names)


def narrationJobs():
    jobs = []
    code = ownCode("build.py", "loudness.py", "narration.py")
    entries = narration.loadList()
    for path, text, _meaning in narration.readTsv(narration.SCRIPT):
        said = narration.spoken(text, entries)

        def make(out, tmp, said=said):
            voice = os.path.join(tmp, "voice.wav")
            edged = os.path.join(tmp, "edged.wav")
            run(["espeak-ng", *narration.VOICE, "-w", voice, said])
            run(["sox", *SOX, voice, edged, *CLIP_EDGES])
            levelled(edged, loudness.NARRATION_RMS_DB, out, CLIP_PAD)
        jobs.append(Job(path, digest(said, narration.VOICE, CLIP_EDGES, CLIP_PAD,
                                     loudness.NARRATION_RMS_DB, code), make))
    return jobs


def synthJobs(script, recipes, group, encode, *encodeKey):
    jobs = []
    data = readFile(recipes)
    code = ownCode(script, "synth.py")
    for path, recipe in json.loads(data)[group].items():
        def make(out, tmp, path=path):
            wav = os.path.join(tmp, "synth.wav")
            run([PYTHON, os.path.join(HERE, script), recipes, path, wav])
            encode(wav, out, tmp)
        jobs.append(Job(path, digest(json.dumps(recipe, sort_keys=True), code, encode.__name__,
                                     *encodeKey), make))
    return jobs


def oggMusic(wav, out, tmp):
    run(["oggenc", "-Q", "-q", "4", "-o", out, wav])


def mp3Effect(wav, out, tmp):
    # Every effect at one loudness, so that no answer sounds louder than another.
    level = os.path.join(tmp, "level.wav")
    levelled(wav, loudness.EFFECT_RMS_DB, level)
    run(["lame", "--quiet", "-b", "128", level, out])


def fontJob(out):
    recipe = os.path.join(ASSETS, "misc", "fonts.json")
    key = digest(readFile(recipe), readFile(os.path.join(HERE, "fonts.py")))
    names = list(json.loads(readFile(recipe))["fonts"])
    extras = names[1:] + ["licenses/" + n.rsplit(".", 1)[0] + ".txt" for n in names]

    def make(part, tmp):
        # fonts.py writes every face and licence in place, each atomically.
        run([PYTHON, os.path.join(HERE, "fonts.py"), recipe, out])
    return Job(names[0], key, make, extras)


def copyJobs():
    jobs = []
    for name in ("im_seeing_stars.json", "userInfo.json", "readme.txt"):
        src = os.path.join(ASSETS, "misc", name)

        def make(out, tmp, src=src):
            shutil.copyfile(src, out)
        jobs.append(Job(name, digest(readFile(src)), make))
    return jobs


def main():
    out = os.path.abspath(sys.argv[1])
    cache = os.path.join(out, ".sound-cache")
    os.makedirs(cache, exist_ok=True)
    jobs = (narrationJobs()
            + synthJobs("music.py", os.path.join(ASSETS, "music", "tracks.json"), "tracks", oggMusic)
            + synthJobs("sfx.py", os.path.join(ASSETS, "sfx", "effects.json"), "effects", mp3Effect,
                        ownCode("build.py", "loudness.py"), loudness.EFFECT_RMS_DB)
            + [fontJob(out)] + copyJobs())

    def stampOf(job):
        return os.path.join(cache, hashlib.sha1(job.target.encode("utf-8")).hexdigest())

    def fresh(job):
        stamp = stampOf(job)
        return (all(os.path.isfile(os.path.join(out, t)) for t in [job.target] + job.extras)
                and os.path.isfile(stamp)
                and readFile(stamp).decode() == job.key)

    def build(job):
        target = os.path.join(out, job.target)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with tempfile.TemporaryDirectory(prefix=".sound-", dir=out) as tmp:
            part = os.path.join(tmp, "out" + os.path.splitext(job.target)[1])
            job.make(part, tmp)
            if os.path.isfile(part):
                os.replace(part, target)
        with open(stampOf(job), "w") as f:
            f.write(job.key)
        return job.target

    todo = [j for j in jobs if not fresh(j)]
    failed = []
    # Slow jobs (music) go first so they overlap the many short ones.
    todo.sort(key=lambda j: 0 if j.target.startswith("sounds/") and j.target.count("/") == 1 else 1)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        for job, fut in [(j, pool.submit(build, j)) for j in todo]:
            try:
                fut.result()
            except Exception as e:  # report every failure, then fail the build
                failed.append(f"{job.target}: {e}")
    print(f"sound: {len(jobs)} outputs, {len(todo) - len(failed)} rebuilt, {len(jobs) - len(todo)} cached")
    if failed:
        print("sound: failed:\n  " + "\n  ".join(failed), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
