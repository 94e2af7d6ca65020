#!/usr/bin/python3
"""Holds the ALSA file sink's FIFO open and never reads it: a sound device
that hangs. Once the pipe has no room left, so that the writer blocks, it
writes "full" to the status file. Runs until it is killed.

Usage: hung_sink.py <fifo> <status file>
"""
import os
import select
import sys
import time


def main(fifo, status):
    # Opened for reading and writing, the FIFO never reports an end between writers.
    held = os.open(fifo, os.O_RDWR)
    room = select.poll()
    room.register(held, select.POLLOUT)
    while room.poll(0):
        time.sleep(0.05)
    with open(status + ".new", "w") as out:
        out.write("full\n")
    os.replace(status + ".new", status)
    while True:
        time.sleep(3600)


if __name__ == "__main__":
    main(*sys.argv[1:3])
