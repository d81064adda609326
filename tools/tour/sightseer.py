"""One launch of the game under lanefall-drive, and the checks made on every screen that it is shown."""

import json
import subprocess

CANVAS_WIDTH, CANVAS_HEIGHT = 1080, 1920
SMALLEST_TARGET = 96
SMALLEST_TEXT = 20


class Lost(Exception):
    """The game refused a command: the way through it has changed."""


class Sightseer:
    def __init__(self, process, screen, resized, folder, keys, report):
        self.process = process
        self.width, self.height = screen
        self.resized = resized
        self.folder = folder
        self.keys = keys
        self.report = report

    @staticmethod
    def launch(program, settings):
        command = [program] + [word for key, value in settings.items() for word in ("--set", f"{key}={value}")]
        return subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                encoding="utf-8")

    def do(self, *commands):
        for command in commands:
            print(command, file=self.process.stdin, flush=True)
            answer = json.loads(self.process.stdout.readline() or '{"ok": false, "error": "the game has stopped"}')
            if not answer["ok"]:
                raise Lost(f"{command}: {answer['error']}")
        return answer

    def save(self, **records):
        for key, value in records.items():
            self.do(f"set {key} {'int' if isinstance(value, int) else 'text'} {value}")

    def find(self, path):
        return next((node for node in self.do("tree")["nodes"] if node["path"].endswith("/" + path)), None)

    def tap(self, *paths):
        for path in paths:
            self.do(f"until {path}", "step 0.3", f"tap {path}")

    def close_ad(self):
        self.do("step 0.6")
        if self.find("HouseAd"):
            self.tap("HouseAd/Close")

    def drag(self, start, end):
        """Drags between two points, given as fractions of the screen, and lets go at rest."""
        (x0, y0), (x1, y1) = [(x * self.width, y * self.height) for x, y in (start, end)]
        self.do(f"down 1 {x0} {y0}", "step 0", f"move 1 {(x0 * 9 + x1) / 10} {(y0 * 9 + y1) / 10}", "step 0",
                f"move 1 {x1} {y1}", "step 0.5", "up 1", "step 0.1")

    def scroll_to(self, path, above=0.86):
        for _ in range(30):
            node = self.find(path)
            if node and node["rect"][1] + node["rect"][3] < self.height * above:
                return
            self.drag((0.5, 0.7), (0.5, 0.45))
        raise Lost(f"{path} is not in the list")

    def play_until(self, path, step=0.5):
        for _ in range(int(240 / step)):
            if self.find(path):
                return
            self.do(f"play {step}", "step 0")
        raise Lost(f"{path} never showed")

    def look(self, name, settle=0.7):
        width, height = self.resized or (self.width, self.height)
        self.do(f"step {settle}", f"resize {width} {height}", "step 0.05", f"shot {self.folder / name}.png")
        for node in self.do("tree")["nodes"]:
            for fault in self.faults(node, unit=min(width / CANVAS_WIDTH, height / CANVAS_HEIGHT)):
                self.report(name, "/".join(node["path"].split("/")[-4:]), fault)
        self.do(f"resize {self.width} {self.height}", "step 0")

    def faults(self, node, unit):
        text = node.get("text", "").strip("\u200e\u200f")
        if node.get("overflow"):
            yield f"overflows: {text}"
        if text in self.keys or "{0}" in text:
            yield f"raw key: {text}"
        if text and node["fontSize"] < SMALLEST_TEXT:
            yield f"shrunk to {node['fontSize']:.0f}: {text}"
        # A few per cent are allowed for a button that is caught pulsing.
        units = min(node["rect"][2:]) / unit + 2 * node.get("reach", 0)
        if node.get("button") and units < SMALLEST_TARGET * 0.97:
            yield f"a target of {units:.0f} units"
