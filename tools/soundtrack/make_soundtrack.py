#!/usr/bin/python3
"""Composes the default soundtrack, calm space music, and writes it as a WAV file.

Deterministic: a fixed seed and fixed design constants always give the same
samples, so the build makes the music instead of keeping an audio file. The piece
is built on a circle of LENGTH_SECONDS: every note that runs past the end goes on
at the start, and the reverb and the tone filter are circular convolutions, so
the last sample leads into the first. A short breath at the joint brings both
ends to silence, because the player restarts the track after a pause.

Layers: slow pads on eight chords with a bass under them, a gentle line of
pentatonic bell notes with a ping-pong echo, and a soft shimmer high above, all
in one long reverb; highs above a few kilohertz are rolled off.
"""
import argparse
import wave

import numpy as np

RATE = 44100
CHORD_SECONDS = 24.0
# MIDI notes of the eight chords, a slow walk in D major.
CHORDS = (
    (50, 57, 61, 64, 66),  # Dmaj9
    (47, 54, 57, 61, 62),  # Bm9
    (43, 50, 54, 59, 61),  # Gmaj7#11
    (45, 52, 59, 62, 64),  # Asus4 add9
    (52, 59, 62, 66, 67),  # Em9
    (42, 49, 52, 57, 61),  # F#m7
    (43, 50, 57, 59, 66),  # Gmaj9
    (45, 52, 54, 59, 62),  # A6sus4
)
LENGTH_SECONDS = CHORD_SECONDS * len(CHORDS)
SEED = 20261218

PAD_LEVEL = 0.10
PAD_HARMONICS = (1.0, 0.45, 0.22, 0.12, 0.06, 0.03)
PAD_DETUNE = 0.0012  # the two channels' oscillators drift apart by this ratio
PAD_SWELL_SECONDS = 8.0
BASS_LEVEL = 0.09

MELODY_LEVEL = 0.16
MELODY_SCALE = (62, 64, 66, 69, 71, 74, 76, 78, 81)  # D major pentatonic, D4 to A5
MELODY_BEATS = (0.0, 3.0, 4.5, 9.0, 12.0, 15.0, 16.5, 19.5)  # seconds into each chord
MELODY_HARMONICS = (1.0, 0.25, 0.08)
MELODY_DECAY_SECONDS = 1.6
MELODY_NOTE_SECONDS = 6.0
ECHO_SECONDS = 0.75
ECHO_FEEDBACK = 0.42
ECHO_TAPS = 6

SHIMMER_LEVEL = 0.03
SHIMMER_OCTAVES = (2, 2, 3)  # above the chord tone
SHIMMER_PER_CHORD = 10
SHIMMER_SECONDS = 5.0

REVERB_SECONDS = 4.5
REVERB_WET = 0.55
REVERB_BRIGHTNESS_HZ = 5000.0
ROLL_OFF_HZ = 7000.0
LOW_CUT_HZ = 30.0
JOINT_BREATH_SECONDS = 2.5
PEAK_DBFS = -3.0


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def total_samples():
    return int(round(LENGTH_SECONDS * RATE))


def place(bus, start_seconds, signal):
    """Adds a (frames, 2) signal to the circular bus from a time on, wrapping at the end."""
    n = bus.shape[0]
    start = int(round(start_seconds * RATE)) % n
    frames = signal.shape[0]
    first = min(frames, n - start)
    bus[start:start + first] += signal[:first]
    rest = signal[first:]
    while rest.shape[0]:
        chunk = rest[:n]
        bus[:chunk.shape[0]] += chunk
        rest = rest[n:]


def swell(frames, rise_frames):
    """Raised-cosine rise and fall over rise_frames at each end, flat between."""
    envelope = np.ones(frames)
    ramp = 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, rise_frames))
    envelope[:rise_frames] = ramp
    envelope[-rise_frames:] = ramp[::-1]
    return envelope


def tone(frequencies, harmonics, frames, phases):
    """Stereo additive tone: one fundamental per channel, harmonics above it."""
    t = np.arange(frames) / RATE
    out = np.zeros((frames, 2))
    for channel, frequency in enumerate(frequencies):
        for number, weight in enumerate(harmonics, start=1):
            hz = frequency * number
            if hz > ROLL_OFF_HZ:
                break
            out[:, channel] += weight * np.sin(2 * np.pi * hz * t + phases[channel, number - 1])
    return out


def add_pads(bus, bass_bus, rng):
    span = CHORD_SECONDS + PAD_SWELL_SECONDS
    frames = int(span * RATE)
    envelope = swell(frames, int(PAD_SWELL_SECONDS * RATE))[:, None]
    for index, chord in enumerate(CHORDS):
        start = index * CHORD_SECONDS - PAD_SWELL_SECONDS / 2
        voices = np.zeros((frames, 2))
        for note in chord:
            hz = midi_hz(note)
            phases = rng.uniform(0, 2 * np.pi, (2, len(PAD_HARMONICS)))
            pair = (hz * (1 - PAD_DETUNE), hz * (1 + PAD_DETUNE))
            voices += tone(pair, PAD_HARMONICS, frames, phases) / len(chord)
        bass_hz = midi_hz(chord[0] - 12)
        bass = tone((bass_hz, bass_hz), (1.0, 0.2), frames, np.zeros((2, 2)))
        place(bus, start, PAD_LEVEL * voices * envelope)
        place(bass_bus, start, BASS_LEVEL * bass * envelope)


def bell(hz, pan, rng):
    frames = int(MELODY_NOTE_SECONDS * RATE)
    t = np.arange(frames) / RATE
    attack = np.minimum(t / 0.06, 1.0)
    decay = np.exp(-t / MELODY_DECAY_SECONDS)
    tail = swell(frames, int(0.5 * RATE))  # both ends of the note at zero
    phases = rng.uniform(0, 2 * np.pi, (2, len(MELODY_HARMONICS)))
    mono = tone((hz, hz), MELODY_HARMONICS, frames, phases)[:, 0] * attack * decay * tail
    return np.stack((mono * (1 - pan), mono * pan), axis=1)


def melody_notes(rng):
    """(seconds, MIDI note) of the melody: a random walk that leans to chord tones."""
    position = 3
    notes = []
    for index, chord in enumerate(CHORDS):
        pitch_classes = {note % 12 for note in chord}
        for beat in MELODY_BEATS:
            if rng.random() < 0.2:
                continue  # a rest now and then
            step = int(rng.choice((-2, -1, -1, 0, 1, 1, 2)))
            position = int(np.clip(position + step, 0, len(MELODY_SCALE) - 1))
            if MELODY_SCALE[position] % 12 not in pitch_classes and position > 0:
                position -= 1
            notes.append((index * CHORD_SECONDS + beat, MELODY_SCALE[position]))
    return notes


def add_melody(bus, rng):
    line = np.zeros_like(bus)
    for seconds, note in melody_notes(rng):
        place(line, seconds, bell(midi_hz(note), rng.uniform(0.35, 0.65), rng))
    echoed = line.copy()
    step = int(ECHO_SECONDS * RATE)
    for tap in range(1, ECHO_TAPS + 1):
        delayed = np.roll(line, tap * step, axis=0) * ECHO_FEEDBACK ** tap
        if tap % 2:
            delayed = delayed[:, ::-1]  # ping-pong between the channels
        echoed += delayed
    bus += MELODY_LEVEL * echoed


def add_shimmer(bus, rng):
    frames = int(SHIMMER_SECONDS * RATE)
    envelope = np.sin(np.linspace(0.0, np.pi, frames)) ** 2
    t = np.arange(frames) / RATE
    for index, chord in enumerate(CHORDS):
        for _ in range(SHIMMER_PER_CHORD):
            hz = midi_hz(int(rng.choice(chord)) + 12 * int(rng.choice(SHIMMER_OCTAVES)))
            start = index * CHORD_SECONDS + rng.uniform(0, CHORD_SECONDS)
            wobble = 1 + 0.002 * np.sin(2 * np.pi * rng.uniform(3, 6) * t)
            mono = np.sin(2 * np.pi * hz * t * wobble) * envelope
            pan = rng.uniform(0.15, 0.85)
            place(bus, start, SHIMMER_LEVEL * np.stack((mono * (1 - pan), mono * pan), axis=1))


def low_pass_gain(frequencies, corner):
    return 1.0 / (1.0 + (frequencies / corner) ** 4)


def reverb_response(n, rng):
    """Spectra of two decorrelated, darkened, exponentially decaying noise tails."""
    frames = int(REVERB_SECONDS * RATE)
    t = np.arange(frames) / RATE
    frequencies = np.fft.rfftfreq(n, 1.0 / RATE)
    spectra = []
    for _ in range(2):
        tail = np.zeros(n)
        tail[:frames] = rng.standard_normal(frames) * np.exp(-6.9 * t / REVERB_SECONDS)
        tail[:int(0.02 * RATE)] = 0.0  # a short pre-delay
        spectrum = np.fft.rfft(tail) * low_pass_gain(frequencies, REVERB_BRIGHTNESS_HZ)
        spectra.append(spectrum / np.sqrt(np.sum(np.abs(spectrum) ** 2) / n))
    return spectra


def mix_down(dry, bass, rng):
    """Reverb and tone shaping, both circular convolutions, so the mix stays a loop.

    The bass stays out of the reverb: a steady low sine through one noise tail
    would come out louder or softer by chance, chord by chord.
    """
    n = dry.shape[0]
    frequencies = np.fft.rfftfreq(n, 1.0 / RATE)
    tone_gain = low_pass_gain(frequencies, ROLL_OFF_HZ) * (1 - low_pass_gain(frequencies, LOW_CUT_HZ))
    mix = np.zeros_like(dry)
    for channel, response in enumerate(reverb_response(n, rng)):
        dry_spectrum = np.fft.rfft(dry[:, channel])
        wet = dry_spectrum * response * np.sqrt(REVERB_WET)
        bass_spectrum = np.fft.rfft(bass[:, channel])
        mix[:, channel] = np.fft.irfft((dry_spectrum + wet + bass_spectrum) * tone_gain, n)
    return mix


def compose():
    """The seamless loop before its breath, shape (frames, 2), any level."""
    rng = np.random.default_rng(SEED)
    bus = np.zeros((total_samples(), 2))
    bass = np.zeros_like(bus)
    add_pads(bus, bass, rng)
    add_melody(bus, rng)
    add_shimmer(bus, rng)
    return mix_down(bus, bass, rng)


def breathe(loop):
    """Fades both ends of the loop to silence and sets the peak level.

    The player notices the end of the track only some time later, so the joint
    passes through a pause: arriving there in silence, it cannot click.
    """
    breath = swell(loop.shape[0], int(JOINT_BREATH_SECONDS * RATE))
    shaped = loop * breath[:, None]
    return shaped * (10 ** (PEAK_DBFS / 20) / np.max(np.abs(shaped)))


def render():
    """The whole piece as float samples in [-1, 1], shape (frames, 2)."""
    return breathe(compose())


def to_pcm16(samples, rng):
    """16-bit samples with triangular dither of one step."""
    dither = rng.random(samples.shape) - rng.random(samples.shape)
    return np.clip(np.round(samples * 32767 + dither), -32768, 32767).astype("<i2")


def write_wav(path, pcm):
    with wave.open(path, "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", help="path of the .wav to write")
    args = parser.parse_args()
    write_wav(args.output, to_pcm16(render(), np.random.default_rng(SEED + 1)))


if __name__ == "__main__":
    main()
