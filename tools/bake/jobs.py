"""What every part of the baker shares: the folders, and jobs that run only when their sources changed."""

import hashlib
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
NODE_MODULES = ROOT / "node_modules"


class BakeError(Exception):
    """A source that cannot be baked. The message names the file and, where there is one, the line."""


@dataclass
class Job:
    """One step: `run(*args)` makes `outputs` from `sources`. List the tools it leans on as sources too."""

    name: str
    run: Callable
    args: tuple
    sources: Sequence[Path]
    outputs: Sequence[Path]

    def fingerprint(self):
        digest = hashlib.sha1(repr(self.args).replace(str(ROOT), "").encode())
        for source in [Path(sys.modules[self.run.__module__].__file__), *self.sources]:
            digest.update(source.read_bytes())
        return digest.hexdigest()


def _run(job):
    for output in job.outputs:
        output.parent.mkdir(parents=True, exist_ok=True)
    try:
        job.run(*job.args)
    except BakeError as error:
        return str(error)
    return None


def workers():
    """As many processes as JOBS allows, like the rest of the build; one a core when it says nothing."""
    try:
        return max(1, int(os.environ["JOBS"]))
    except (KeyError, ValueError):
        return os.cpu_count() or 1


def run_jobs(jobs, stamp_file):
    """Runs the stale jobs side by side. Returns the messages of those that failed."""
    stamps = json.loads(stamp_file.read_text()) if stamp_file.exists() else {}
    prints = {job.name: job.fingerprint() for job in jobs}
    stale = [job for job in jobs
             if stamps.get(job.name) != prints[job.name] or not all(out.exists() for out in job.outputs)]
    if not stale:
        return []
    print(f"  {stamp_file.stem}: {len(stale)} to bake", flush=True)
    with ProcessPoolExecutor(max_workers=min(workers(), len(stale))) as pool:
        errors = list(pool.map(_run, stale))
    for job, error in zip(stale, errors):
        stamps[job.name] = None if error else prints[job.name]
    stamp_file.parent.mkdir(parents=True, exist_ok=True)
    stamp_file.write_text(json.dumps(stamps))
    return [error for error in errors if error]
