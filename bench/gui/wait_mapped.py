#!/usr/bin/python3
"""Starts a program and prints how long its first top-level window took to be
mapped: mapped_ms=<milliseconds>. One X connection listens for MapNotify on the
root window, set up before the program starts, instead of asking the server
again and again (a flood of new X clients can make the server refuse the
program that is starting). The program is ended once its window is mapped.

Usage: wait_mapped.py <program> [arguments...]
(Debian's python3 with python3-xlib, hence /usr/bin/python3.)
"""
import select
import subprocess
import sys
import time

from Xlib import X, display

TIMEOUT_S = 30


def main():
    d = display.Display()
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    start = time.monotonic()
    program = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    try:
        while mapped is None and time.monotonic() - start < TIMEOUT_S and program.poll() is None:
            while d.pending_events():
                if d.next_event().type == X.MapNotify:
                    mapped = time.monotonic()
                    break
            if mapped is None:
                select.select([d.fileno()], [], [], 0.05)
    finally:
        program.terminate()
        program.wait()
    if mapped is None:
        print("mapped_ms=nan (no window mapped)")
        return 1
    print(f"mapped_ms={(mapped - start) * 1000:.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
