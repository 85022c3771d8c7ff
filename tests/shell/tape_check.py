#!/usr/bin/env python3
"""Compares the day's tape file after a SIGKILL with the one before the run.

    tape_check.py BEFORE AFTER N1 N2 ...

BEFORE and AFTER are files ('-' or a missing file: none); N1... the totals
typed in the run, in order, each as "N plus equal". The file after must be
the one before, byte for byte, or a whole record whose tape is the tape before
followed by whole blocks of the first j totals, with the display showing the
last (or, after them, the next number's "+" line of a calculation still open,
with the state fields of that calculation). Prints j, and "open" after it
for an open calculation; on anything else prints why and exits 1.
"""
import os
import re
import sys

RECORD = re.compile(rb'"([^"]*)","([^"]*)","([^"]*)","([^"]*)","([^"]*)","([^"]*)","([^"]*)"\r\n', re.S)
HEADER = re.compile(r' *\d\d/\d\d/\d{4} =+$')
TOTAL = re.compile(r' *([\d,]+)\.00 T$')
SEPARATOR = re.compile(r' *=+$')
OPEN = re.compile(r' *([\d,]+)\.00 \+$')


def read(path):
    if path == '-' or not os.path.exists(path):
        return None
    with open(path, 'rb') as f:
        return f.read()


def record(data, what):
    m = RECORD.fullmatch(data)
    if not m:
        sys.exit(f'{what} is no whole record: {len(data)} bytes, ends {data[-40:]!r}')
    return [g.decode('cp1252') for g in m.groups()]


def main():
    before, after = read(sys.argv[1]), read(sys.argv[2])
    typed = [int(n) for n in sys.argv[3:]]
    if after is None:
        if before is None:
            print(0)
            return
        sys.exit('the file is gone')
    if after == before:
        print(0)
        return
    new = record(after, 'the file after')
    old = record(before, 'the file before') if before is not None else None
    old_tape = old[1] if old else ''
    if old and new[0] != old[0]:
        sys.exit(f'the date changed from {old[0]!r} to {new[0]!r}')
    if not new[1].startswith(old_tape):
        sys.exit('the tape before is not whole at the start of the tape after')
    added = new[1][len(old_tape):]
    if not added.endswith('\r\n'):
        sys.exit(f'the tape ends in the middle of a line: {added[-40:]!r}')
    lines = added[:-2].split('\r\n')
    if not old_tape and lines and HEADER.match(lines[0]):
        lines = lines[1:]
    # Whole blocks, each closed by its total line and the separator.
    found, block = [], []
    for line in lines:
        block.append(line)
        if SEPARATOR.match(line):
            totals = [TOTAL.match(l) for l in block]
            totals = [int(t.group(1).replace(',', '')) for t in totals if t]
            if len(totals) != 1:
                sys.exit(f'a block without one total: {block!r}')
            found.append(totals[0])
            block = []
    if found != typed[:len(found)] or not found:
        sys.exit(f'the totals saved are {found}, typed were {typed}')
    last = found[-1]
    if block:
        # Saved with the next calculation open: its one line, and the state
        # fields of that open calculation.
        nxt = typed[len(found)] if len(found) < len(typed) else None
        m = OPEN.match(block[0]) if len(block) == 1 else None
        if not m or nxt is None or int(m.group(1).replace(',', '')) != nxt:
            sys.exit(f'a block cut short: {block!r}, typed were {typed}')
        if new[2] != f'{nxt:,}.00' or new[3] != '+':
            sys.exit(f'the open {nxt} + on the tape, yet total {new[2]!r} and operator {new[3]!r}')
        last = nxt
        print(len(found), 'open')
        return
    if new[5] != f'{last:,}.00':
        sys.exit(f'the display {new[5]!r} is not the last number on the tape, {last}')
    print(len(found))


main()
