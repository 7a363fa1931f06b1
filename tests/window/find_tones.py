"""Finds the square-wave tones in raw audio (signed 16-bit little-endian mono) and prints them,
one line each: frequency in Hz and duration in timer ticks (1/18.20648 s).

usage: find_tones.py FILE RATE"""
import struct
import sys

TICKS_PER_SECOND = 18.20648


def tones(samples, rate):
    # Rising zero crossings mark the periods; a new tone starts where the period length jumps.
    edges = [i for i in range(1, len(samples)) if samples[i - 1] <= 0 < samples[i]]
    found = []
    group = []
    for e in edges:
        if group:
            period = e - group[-1]
            ref = (group[-1] - group[0]) / (len(group) - 1) if len(group) > 1 else period
            if abs(period - ref) > 0.1 * ref:
                found.append(group)
                group = []
        group.append(e)
    if group:
        found.append(group)
    result = []
    for g in found:
        if len(g) < 3:
            continue
        period = (g[-1] - g[0]) / (len(g) - 1)
        # The tone runs from its first edge to where the wave falls silent or the next begins.
        start = g[0]
        end = g[-1] + period
        result.append((rate / period, (end - start) / rate * TICKS_PER_SECOND))
    return result


def main(argv):
    path, rate = argv[1], int(argv[2])
    with open(path, "rb") as f:
        data = f.read()
    samples = struct.unpack(f"<{len(data) // 2}h", data[: len(data) // 2 * 2])
    for hz, ticks in tones(samples, rate):
        print(f"{hz:.1f} {ticks:.2f}")


if __name__ == "__main__":
    main(sys.argv)
