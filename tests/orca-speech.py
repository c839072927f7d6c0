#!/usr/bin/env python3
"""Runs Orca with its debug output on a pseudo-terminal and writes what it says to a file.

Usage: orca-speech.py SPEECH_FILE ORCA_LOG orca [ARG...]

Each utterance that Orca logs ("... - SPEECH OUTPUT: 'Price text.' {...}", or with "None" for
a voice where Orca 48 uses its default one) becomes one line
of SPEECH_FILE as soon as it is spoken: written to a pipe or a file, Orca's debug output comes
in 8 KiB blocks, on a terminal line by line. All that Orca prints goes to ORCA_LOG. Ends Orca,
and waits until it has gone, when it is ended itself.
"""
import os
import re
import signal
import subprocess
import sys

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(\s*(\{.*|None))?$")


def main():
    speech_path, log_path, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    master, slave = os.openpty()
    log = open(log_path, "w", buffering=1)
    orca = subprocess.Popen(command + ["--debug-file", "/dev/stdout"],
                            stdin=subprocess.DEVNULL, stdout=slave, stderr=log)
    os.close(slave)

    # Orca refuses to start while another Orca of the same user runs, dead or alive.
    def end(*_):
        orca.kill()
        orca.wait()
        sys.exit(0)

    signal.signal(signal.SIGTERM, end)
    with open(speech_path, "w", buffering=1) as speech:
        pending = b""
        while True:
            try:
                data = os.read(master, 65536)
            except OSError:  # Orca has gone
                break
            if not data:
                break
            *lines, pending = (pending + data).split(b"\n")
            for line in lines:
                text = line.decode("utf-8", "replace").rstrip("\r")
                log.write(text + "\n")
                match = UTTERANCE.search(text)
                if match:
                    speech.write(match.group(1).rstrip() + "\n")
    orca.wait()


if __name__ == "__main__":
    main()
