#!/usr/bin/env python3
"""Makes the sounds shipped with Horvel: python3 make-sounds.py [folder]

Everything is synthesised here, so the files can be remade exactly (no randomness).
Mono, 22050 Hz, 16-bit: small files that any player takes.
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
FULL = 32767


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def bell(fundamental, seconds, partials, decay):
    """A struck bell: inharmonic partials that die away, the high ones sooner."""
    out = []
    count = int(seconds * RATE)
    for n in range(count):
        t = n / RATE
        # No click at the strike, nor where the file ends before the ringing does.
        attack = min(1.0, t / 0.002, (count - n) / RATE / 0.1)
        v = 0.0
        for ratio, level in partials:
            v += level * math.exp(-t * decay * ratio) * math.sin(2 * math.pi * fundamental * ratio * t)
        out.append(attack * v)
    return out


# Ratios of a church-bell-like strike (hum, prime, minor third, fifth, nominal, ...).
BELL_PARTIALS = [(0.5, 0.35), (1.0, 0.6), (1.19, 0.3), (1.5, 0.2), (2.0, 0.45), (2.52, 0.15),
                 (3.0, 0.1), (4.07, 0.06)]


def tone(frequency, seconds, harmonics=((1, 1.0),), attack=0.01, release=0.02):
    out = []
    count = int(seconds * RATE)
    for n in range(count):
        t = n / RATE
        envelope = min(1.0, t / attack, (count - n) / RATE / release)
        v = sum(level * math.sin(2 * math.pi * frequency * k * t) for k, level in harmonics)
        out.append(envelope * v)
    return out


def mix(*parts):
    length = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(length)]


def at(seconds, samples):
    return silence(seconds) + samples


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def write(folder, name, samples, peak=0.85):
    data = normalise(samples, peak)
    with wave.open(os.path.join(folder, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(s * FULL))) for s in data))


def car():
    """The alarm: a two-tone horn, on and off, about three seconds."""
    horn = ((1, 1.0), (2, 0.5), (3, 0.35), (4, 0.2), (5, 0.12))
    out = []
    for i in range(6):
        out += tone(440 if i % 2 == 0 else 554, 0.32, horn, attack=0.015, release=0.03)
        out += silence(0.16)
    return out


def chime():
    """One strike, under a second."""
    return bell(660, 0.9, BELL_PARTIALS, 4.0)


def half_hour():
    """Two strikes, high then low."""
    return mix(bell(784, 1.4, BELL_PARTIALS, 3.0), at(0.45, bell(587, 0.95, BELL_PARTIALS, 3.0)))


def cuckoo():
    """The call: a falling third, soft and hollow."""
    voice = ((1, 1.0), (2, 0.15), (3, 0.08))
    call = tone(740, 0.22, voice, attack=0.02, release=0.08) + silence(0.06)
    call += tone(587, 0.38, voice, attack=0.02, release=0.2)
    return call + silence(0.05)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write(folder, "CAR.WAV", car())
    write(folder, "CHIME.WAV", chime())
    write(folder, "HALFHOUR.WAV", half_hour())
    write(folder, "CUCKOO.WAV", cuckoo())


if __name__ == "__main__":
    main()
