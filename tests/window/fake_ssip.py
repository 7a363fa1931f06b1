#!/usr/bin/env python3
"""A speech service for the window tests: listens where SPEECHD_ADDRESS points
(unix_socket:PATH), answers SSIP as speech-dispatcher does, well enough for libspeechd,
and writes what its clients ask for to a log, a line each:

    language CODE      SET self LANGUAGE
    say PRIORITY TEXT  SET self PRIORITY, then SPEAK (the lines of TEXT joined by blanks)
    cancel             CANCEL self
    quit               QUIT

usage: fake_ssip.py SOCKET LOG
"""
import os
import socket
import sys
import threading

# The answers to the commands libspeechd sends; SET answers by what it sets.
SET_ANSWERS = {
    "CLIENT_NAME": "208 OK CLIENT NAME SET",
    "PRIORITY": "202 OK PRIORITY SET",
    "LANGUAGE": "201 OK LANGUAGE SET",
}


def serve(conn, log, lock):
    priority = "text"
    buffer = b""
    receiving = None  # the lines of a message while SPEAK receives its data

    def reply(*lines):
        conn.sendall("".join(line + "\r\n" for line in lines).encode())

    def note(line):
        with lock:
            log.write(line + "\n")
            log.flush()

    next_id = [0]
    while True:
        while b"\r\n" not in buffer:
            data = conn.recv(4096)
            if not data:
                return
            buffer += data
        raw, buffer = buffer.split(b"\r\n", 1)
        line = raw.decode("utf-8", "replace")
        if receiving is not None:
            if line == ".":
                next_id[0] += 1
                note(f"say {priority} {' '.join(receiving).replace(chr(10), ' ')}")
                receiving = None
                reply(f"225-{next_id[0]}", "225 OK MESSAGE QUEUED")
            else:
                receiving.append(line[1:] if line.startswith("..") else line)
            continue
        words = line.split()
        command = words[0].upper() if words else ""
        if command == "SET" and len(words) >= 4:
            what = words[2].upper()
            if what == "PRIORITY":
                priority = words[3].lower()
            elif what == "LANGUAGE":
                note(f"language {words[3]}")
            reply(SET_ANSWERS.get(what, "200 OK SET"))
        elif command == "SPEAK":
            receiving = []
            reply("230 OK RECEIVING DATA")
        elif command in ("CANCEL", "STOP"):
            note("cancel")
            reply("210 OK CANCELED")
        elif command == "QUIT":
            note("quit")
            reply("231 HAPPY HACKING")
            return
        else:
            reply("200 OK")


def main():
    path, log_path = sys.argv[1], sys.argv[2]
    if os.path.exists(path):
        os.unlink(path)
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(4)
    lock = threading.Lock()
    with open(log_path, "a", encoding="utf-8") as log:
        while True:
            conn, _ = server.accept()
            threading.Thread(target=serve, args=(conn, log, lock), daemon=True).start()


if __name__ == "__main__":
    main()
