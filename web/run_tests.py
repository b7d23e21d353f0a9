#!/usr/bin/env python3
"""Runs one suite of the page's tests, as ctest does (web/CMakeLists.txt):

    run_tests.py SUITE --page card24.html [--node NODE] [--chromium CHROMIUM]
                 [--native CARD24] [--outdir DIR] [--only CHECK]

The suites are module and native (module_test.py and play_test.py, under
node), page and dump (page_test.py) and play (play_test.py), in headless
Chromium. Each check reports its faults
and the run goes on; the exit status is 1 if any was found. A suite whose
tools are not given (an empty path counts as none) exits with 77, which
ctest counts as skipped, after saying which tool it lacks.
"""

import argparse
import os
import subprocess
import sys
import time

import module_test  # noqa: F401  (registers its suites)
import page_test  # noqa: F401
import play_test  # noqa: F401
from suite import NEEDS, SUITES, Run

SKIPPED = 77


def run_check(run, name, function):
    """Runs one check; whether the suite can go on."""
    started = time.monotonic()
    run.check = name
    before = run.faults
    going_on = True
    try:
        function(run)
    except (OSError, RuntimeError, ValueError, KeyError, subprocess.SubprocessError) as error:
        # The tools are in a state no one knows: the suite stops here.
        run.fail("stopped: %s" % error)
        for explain in run.on_error:
            explain()
        going_on = False
    for after in run.after_each:
        after()
    print("%s %s (%.1f s)" % ("ok  " if run.faults == before else "FAIL", name,
                              time.monotonic() - started))
    sys.stdout.flush()
    return going_on


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("suite", choices=sorted(SUITES))
    parser.add_argument("--page", required=True)
    parser.add_argument("--node", default="")
    parser.add_argument("--chromium", default="")
    parser.add_argument("--native", default="")
    parser.add_argument("--outdir", default="")
    parser.add_argument("--only", default="")
    options = parser.parse_args()
    options.page = os.path.abspath(options.page)
    missing = [tool for tool in NEEDS[options.suite] if not getattr(options, tool)]
    if missing:
        print("skipped: the %s suite needs %s, which the build was not given (configure with "
              "%s)" % (options.suite, " and ".join(missing), ", ".join(
                  "CARD24_%s_PROGRAM" % tool.upper() for tool in missing)))
        return SKIPPED
    checks = [(name, function) for name, function in SUITES[options.suite]
              if options.only in ("", name)]
    if not checks:
        print("no check %s in the %s suite" % (options.only, options.suite))
        return 1
    run = Run(options)
    try:
        for name, function in checks:
            if not run_check(run, name, function):
                break
    finally:
        run.close()
    if run.faults:
        print("%d faults" % run.faults)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
