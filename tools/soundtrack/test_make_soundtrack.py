#!/usr/bin/python3
"""Checks the composed soundtrack: its length, level, joint, tone and loudness."""
import unittest

import numpy as np

import make_soundtrack as st

# How far, as a share of full scale, the slope may bend across the joint: the
# music's own bends between neighbouring samples stay below about 0.015.
JOINT_TOLERANCE = 0.005


def weighted_loudness_db(samples, window_seconds):
    """Level of each window after a gentle high-pass, roughly as an ear weighs it."""
    mono = samples.mean(axis=1)
    frequencies = np.fft.rfftfreq(mono.shape[0], 1.0 / st.RATE)
    corner = frequencies / 150.0
    weighted = np.fft.irfft(np.fft.rfft(mono) * corner / np.sqrt(1 + corner ** 2), mono.shape[0])
    window = int(window_seconds * st.RATE)
    windows = weighted[: weighted.shape[0] // window * window].reshape(-1, window)
    return 20 * np.log10(np.sqrt(np.mean(windows ** 2, axis=1)))


def high_passed(samples, corner_hz):
    """The part of the samples above the corner, by a circular filter."""
    spectrum = np.fft.rfft(samples, axis=0)
    spectrum[np.fft.rfftfreq(samples.shape[0], 1.0 / st.RATE) < corner_hz] = 0
    return np.fft.irfft(spectrum, samples.shape[0], axis=0)


def band_share_db(samples, low_hz, high_hz):
    mono = samples.mean(axis=1)
    power = np.abs(np.fft.rfft(mono)) ** 2
    frequencies = np.fft.rfftfreq(mono.shape[0], 1.0 / st.RATE)
    band = (frequencies >= low_hz) & (frequencies < high_hz)
    return 10 * np.log10(power[band].sum() / power.sum())


class SoundtrackTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.loop = st.compose()
        cls.piece = st.breathe(cls.loop)
        cls.pcm = st.to_pcm16(cls.piece, np.random.default_rng(1))

    def test_lasts_between_two_and_four_minutes_in_cd_stereo(self):
        frames, channels = self.pcm.shape
        self.assertEqual(channels, 2)
        self.assertEqual(self.pcm.dtype, np.dtype("<i2"))
        self.assertTrue(120 <= frames / st.RATE <= 240, frames / st.RATE)
        self.assertEqual(frames, st.total_samples())

    def test_peak_stays_below_minus_one_dbfs(self):
        peak = np.abs(self.pcm.astype(np.int32)).max() / 32768.0
        self.assertLess(20 * np.log10(peak), -1.0)
        self.assertGreater(20 * np.log10(peak), -6.0, "not needlessly quiet")

    def test_the_loop_end_leads_into_its_start(self):
        # Before the breath: the last samples, then the first, continue the music.
        loop = self.loop / np.max(np.abs(self.loop))
        steepest = np.max(np.abs(np.diff(loop, axis=0)))
        around = np.concatenate((loop[-3:], loop[:3]))
        slopes = np.diff(around, axis=0)
        bends = np.diff(around, 2, axis=0)
        self.assertLess(np.max(np.abs(slopes[2])), steepest, "the step from last to first")
        self.assertLess(np.max(np.abs(bends)), JOINT_TOLERANCE, "the slopes on either side")

    def test_no_click_at_the_joint(self):
        # Above 8 kHz the music has next to nothing, and a step is broadband:
        # a click at the joint would stand far out of the rest there.
        highs = high_passed(self.loop / np.max(np.abs(self.loop)), 8000)
        near_joint = np.max(np.abs(np.concatenate((highs[-64:], highs[:64]))))
        elsewhere = np.percentile(np.abs(highs), 99.9)
        self.assertLess(near_joint, 3 * elsewhere)

    def test_both_ends_arrive_at_silence(self):
        for end in (self.piece[:2], self.piece[-2:]):
            self.assertLess(np.max(np.abs(end)), 1e-6)

    def test_no_harsh_highs(self):
        self.assertLess(band_share_db(self.piece, 6000, st.RATE / 2), -60)
        self.assertLess(band_share_db(self.piece, 3000, 6000), -20)

    def test_loudness_stays_steady(self):
        # Ten-second windows, leaving out the breath at each end.
        levels = weighted_loudness_db(self.piece, 10)[1:-1]
        self.assertLess(levels.max() - levels.min(), 4.0, np.round(levels, 1))

    def test_same_seed_same_music(self):
        again = st.melody_notes(np.random.default_rng(st.SEED))
        self.assertEqual(again, st.melody_notes(np.random.default_rng(st.SEED)))
        self.assertGreater(len({note for _, note in again}), 4, "a melody, not one note")


if __name__ == "__main__":
    unittest.main()
