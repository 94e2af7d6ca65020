#!/usr/bin/python3
"""Drains the ALSA file sink's FIFO and keeps count of what sounded.

GStreamer writes to the clockless null slave as fast as it can, silence
included, so the recording is counted as it streams instead of kept: the
status file holds "<bytes> <sounding seconds>", rewritten after every read.
Runs until it is killed.

Usage: sound_drain.py <fifo> <status file>
"""
import os
import sys

import numpy as np

RATE = 44100
FRAME_BYTES = 4  # 16-bit stereo
CHUNK = 1 << 20


def main(fifo, status):
    # Opened for reading and writing, the FIFO never reports an end between writers.
    source = os.open(fifo, os.O_RDWR)
    total = sounding = 0
    left = b""
    while True:
        data = left + os.read(source, CHUNK)
        whole = len(data) - len(data) % FRAME_BYTES
        frames = np.frombuffer(data[:whole], "<i2").reshape(-1, 2)
        left = data[whole:]
        total += whole
        sounding += int(np.count_nonzero(frames.any(axis=1)))
        with open(status + ".new", "w") as out:
            out.write(f"{total} {sounding / RATE:.3f}\n")
        os.replace(status + ".new", status)


if __name__ == "__main__":
    main(*sys.argv[1:3])
