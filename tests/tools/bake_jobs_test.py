"""The baker runs its jobs side by side, in no more processes than JOBS allows."""

import os
import tempfile
import time
import unittest
from pathlib import Path
from unittest import mock

from tools.bake.jobs import Job, run_jobs


def note_process(output):
    output.write_text(str(os.getpid()))
    time.sleep(0.2)  # long enough for the others to need a process of their own


class JobsTest(unittest.TestCase):
    def test_jobs_keep_to_the_number_of_processes_allowed(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        outputs = [folder / f"{number}.txt" for number in range(8)]
        jobs = [Job(output.name, note_process, (output,), [], [output]) for output in outputs]
        with mock.patch.dict(os.environ, {"JOBS": "2"}):
            self.assertEqual(run_jobs(jobs, folder / "stamps.json"), [])
        self.assertLessEqual(len({output.read_text() for output in outputs}), 2)


if __name__ == "__main__":
    unittest.main()
