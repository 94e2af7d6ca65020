#!/usr/bin/python3
"""Runs a command as the reaper of everything it starts, and fails when any of
those processes is killed by a signal.

Wine starts each Windows process through a double fork, so no shell sees how
it ends; and a process that crashes while it ends has told the Wine server
its exit code already, so the Windows side sees 0. As the child subreaper
this script inherits them and reads their real end.

Usage: signal_deaths.py <command> [arguments]
Exits with the command's status, or 1 when a process it started died by a
signal (each named on stdout).
"""
import ctypes
import os
import signal
import subprocess
import sys

PR_SET_CHILD_SUBREAPER = 36


def main(command):
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        sys.exit("signal_deaths: cannot become the subreaper")
    started = subprocess.Popen(command)
    deaths = []
    status = None
    while status is None:
        pid, code = os.waitpid(-1, 0)
        if os.WIFSIGNALED(code):
            deaths.append((pid, os.WTERMSIG(code)))
        if pid == started.pid:
            status = os.waitstatus_to_exitcode(code)
    # The ones that ended with the command; those still running are not waited for.
    while True:
        try:
            pid, code = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            break
        if pid == 0:
            break
        if os.WIFSIGNALED(code):
            deaths.append((pid, os.WTERMSIG(code)))
    for pid, number in deaths:
        print(f"FAIL: process {pid} was killed by {signal.Signals(number).name}")
    sys.exit(1 if deaths else status)


if __name__ == "__main__":
    main(sys.argv[1:])
