#!/usr/bin/env python3
"""Plays a new game in the headless driver and takes the README's pictures.

    tools/screenshots.py [--drive build/palvoro-drive] [--out docs/screenshots]

It agrees to the terms, skips the prologue's pictures, spells its words, and photographs a stage half played,
the stage's result and the map of the journey, by nothing but the taps and drags that a player would make.
"""

import argparse
import json
import pathlib
import subprocess
import sys
import tempfile

DIRECTIONS = ((0, 1), (0, -1), (1, 0), (-1, 0))


class Driver:
    def __init__(self, program, data, size):
        self.process = subprocess.Popen([program, "--data-dir", data, "--size", size], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        reply = json.loads(self.process.stdout.readline())
        if not reply.get("ok"):
            raise RuntimeError(f"{command}: {reply.get('error')}")
        return reply

    def wait(self, seconds):
        self.send(f"wait {seconds}")

    def buttons(self):
        return {button["action"]: button for button in self.send("ui")["buttons"]}

    def tap(self, action, patience=10):
        for _ in range(int(patience / 0.5)):
            button = self.buttons().get(action)
            if button:
                self.send(f"tap {button['x']} {button['y']}")
                return
            self.wait(0.5)
        raise RuntimeError(f"no button {action}; there are {sorted(self.buttons())}")

    def board(self, patience=20):
        for _ in range(int(patience / 0.5)):
            board = self.send("board")
            if board["ready"]:
                return board
            self.wait(0.5)
        raise RuntimeError("the board never became ready")

    def spell(self, count=None):
        """Drags unfound answers, as many as asked or all that the board has left."""
        spelt = 0
        while count is None or spelt < count:
            if count is None and not self.send("board")["unfound"]:
                return
            board = self.board()
            run = find_run(board["tiles"], board["unfound"])
            if not run:
                raise RuntimeError(f"no answer of {board['unfound']} lies straight on the board")
            first, last = run
            self.send(f"drag {first['x']} {first['y']} {last['x']} {last['y']}")
            self.wait(1.5)
            spelt += 1

    def shot(self, path):
        self.send(f"shot {path}")

    def quit(self):
        self.send("quit")
        self.process.wait()


def find_run(tiles, words):
    """The first and last tile of a straight run that spells one of the words, or None."""
    at = {(tile["row"], tile["col"]): tile for tile in tiles}
    for word in words:
        for (row, col), tile in at.items():
            for dr, dc in DIRECTIONS:
                cells = [at.get((row + dr * i, col + dc * i)) for i in range(len(word))]
                if all(cells) and "".join(cell["letter"] for cell in cells) == word:
                    return cells[0], cells[-1]
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", default="build/palvoro-drive")
    parser.add_argument("--out", default="docs/screenshots")
    parser.add_argument("--size", default="720x1280")
    options = parser.parse_args()
    out = pathlib.Path(options.out)
    out.mkdir(parents=True, exist_ok=True)

    with tempfile.TemporaryDirectory() as data:
        game = Driver(options.drive, data, options.size)
        game.wait(3)
        game.tap("OnClickAgreeAll")
        game.tap("OnClickSkip")
        game.spell(4)  # the prologue's own board, which leads to the first stage
        game.spell(1)
        game.wait(2)
        game.shot(out / "stage.png")
        game.spell()
        game.wait(4)
        game.shot(out / "result.png")
        game.tap("OnClickNextStage")
        game.tap("OnClickButton_Close")  # the second stage explains the shuffle first
        game.board()
        game.tap("OnClickStageList")
        game.tap("OnClickOneBtn")  # yes, leave the stage
        game.wait(3)
        game.shot(out / "map.png")
        game.quit()
    print(f"pictures in {out}")


if __name__ == "__main__":
    sys.exit(main())
