#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
"""Whole-process CPU time (user + system) of `brevant-cli diagram` against a C++ hello world.

    bench/cli_process_cpu.py build/bin/brevant-cli build/bin/brevant-hello-world [runs]

Start-up counts here: the libraries a process loads cost CPU before main runs, so a command
that loads no GUI library stays within a few times the floor of any C++ program.
"""
import resource
import subprocess
import sys


def cpu_seconds(command, runs):
    """The children's CPU seconds per run of `command`, output discarded."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    for _ in range(runs):
        subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    used = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return used / runs


def main():
    cli, hello = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    diagram = [cli, "diagram", "--system", "Ethanol-Water", "--pressure", "760"]
    cpu_seconds(diagram, 5)  # page cache and the dynamic loader's caches warm
    floor = cpu_seconds([hello], runs)
    command = cpu_seconds(diagram, runs)
    print(f"hello world:            {floor * 1e3:.3f} ms CPU per process")
    print(f"brevant-cli diagram:    {command * 1e3:.3f} ms CPU per process")
    print(f"ratio:                  {command / floor:.1f} x")


if __name__ == "__main__":
    main()
