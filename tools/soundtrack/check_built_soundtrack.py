#!/usr/bin/python3
"""Checks the MP3 the Windows build encoded: decoded with lame, it is the piece.

Usage: check_built_soundtrack.py <orbivane-soundtrack.mp3>
"""
import os
import subprocess
import sys
import tempfile
import unittest
import wave

import numpy as np

import make_soundtrack as st

MP3_PATH = ""
LENGTH_TOLERANCE_SECONDS = 0.05


def decode(path):
    with tempfile.TemporaryDirectory() as scratch:
        decoded = os.path.join(scratch, "decoded.wav")
        subprocess.run(["lame", "--quiet", "--decode", path, decoded], check=True)
        with wave.open(decoded, "rb") as source:
            frames = source.readframes(source.getnframes())
            return source.getframerate(), source.getnchannels(), np.frombuffer(frames, "<i2")


class BuiltSoundtrackTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rate, cls.channels, samples = decode(MP3_PATH)
        cls.samples = samples.reshape(-1, cls.channels) / 32768.0

    def test_is_cd_stereo_of_the_composed_length(self):
        self.assertEqual((self.rate, self.channels), (st.RATE, 2))
        seconds = self.samples.shape[0] / self.rate
        self.assertAlmostEqual(seconds, st.LENGTH_SECONDS, delta=LENGTH_TOLERANCE_SECONDS)

    def test_encoding_kept_the_peak_below_minus_one_dbfs(self):
        self.assertLess(20 * np.log10(np.max(np.abs(self.samples))), -1.0)

    def test_sounds(self):
        middle = self.samples[self.samples.shape[0] // 2:][: 10 * self.rate]
        self.assertGreater(20 * np.log10(np.sqrt(np.mean(middle ** 2))), -30)

    def test_ends_in_silence(self):
        for end in (self.samples[:64], self.samples[-64:]):
            self.assertLess(np.max(np.abs(end)), 0.002)


if __name__ == "__main__":
    MP3_PATH = sys.argv.pop(1)
    unittest.main()
