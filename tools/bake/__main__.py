"""Turns the sources under assets/ into what the game loads: python3 -m tools.bake OUT [STEP ...]"""

import importlib
import importlib.util
import sys
from pathlib import Path

from .jobs import BakeError, run_jobs

# Each step is a module whose `jobs(out)` lists its work. A step may read what the earlier ones wrote, so a step that
# is asked for brings the later ones along; those whose sources did not change cost only a look at their stamps.
STEPS = ["files", "art", "skeletons", "sound", "words", "tables"]


def main(out, *steps):
    out = Path(out).resolve()
    unknown = [step for step in steps if step not in STEPS]
    if unknown:
        sys.exit(f"error: no step {', '.join(unknown)}; the steps are {', '.join(STEPS)}")
    first = min((STEPS.index(step) for step in steps), default=0)
    for step in STEPS[first:]:
        if not importlib.util.find_spec(f"{__package__}.{step}"):
            continue
        try:
            jobs = list(importlib.import_module(f"{__package__}.{step}").jobs(out))
            errors = run_jobs(jobs, out / ".stamps" / f"{step}.json")
        except BakeError as error:
            errors = [str(error)]
        if errors:
            sys.exit("\n".join(f"error: {error}" for error in errors))


if __name__ == "__main__":
    main(*sys.argv[1:])
