#!/usr/bin/python3
"""Plays the real program in a real window: from launch through a new game and a save to Exit.

An X server of its own (Xvfb) holds the window; the clicks are real pointer clicks (xdotool), and the
sound goes to SDL's disk driver. The driver, run beside it at the same screen size, says where each
button is and what the screen should look like before each click: the window must show the same.

    tests/window/through_a_game.py BUILD_FOLDER [PROGRAM]

PROGRAM is the game to play, BUILD_FOLDER/tarnwick unless it is given (an installed one, say); the
driver is BUILD_FOLDER/tarnwick-drive. On a failure it keeps the screenshots, the game's output and its
sound in BUILD_FOLDER/window-test/.
"""

import array
import json
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
SCREEN = (1280, 768)
STEP_TIMEOUT = 90  # seconds for the window to come to what the driver shows; the sanitizers are slow
EXIT_TIMEOUT = 60
POLL_PAUSE = 0.25

# How far screens may differ (root mean square, 0 to 1). Around the button to click, the window must show
# what the driver shows. Over the whole screen it may differ more, as the hints are chosen at random and
# the candles flicker, but another screen differs by 0.15 or more. Two pages of the wizard differ less,
# so each click also waits for the window to change by more than the flicker: ticking the tutorial box
# changes it by 0.012.
TARGET_LIMIT = 0.03
SCREEN_LIMIT = 0.1
CHANGE = 0.004

SAVED_SLOT = "tarnwick_s_1.json.zst"  # the first on the save page
ZSTD_FRAME = bytes([0x28, 0xB5, 0x2F, 0xFD])  # how a zstd frame starts

# A sixteen-bit sample larger than this is sound, not silence.
AUDIBLE = 64


class Failure(Exception):
    pass


def run(*command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=60, **options)


def start_x_server():
    """Starts Xvfb on a free display, and gives the process and the display's name."""
    reading, writing = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(writing), "-screen", "0", "{}x{}x24".format(*SCREEN), "-nolisten", "tcp"],
        pass_fds=[writing], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(writing)
    with os.fdopen(reading) as announced:
        number = announced.readline().strip()
    if not number.isdigit():
        server.kill()
        raise Failure("Xvfb did not start")
    return server, f":{number}"


class Driver:
    """The harness's game, one command and one answer at a time."""

    def __init__(self, executable, saves):
        self.process = subprocess.Popen(
            [executable, "--seed", "1", "--screen", f"{SCREEN[0]}x{SCREEN[1]}", "--locale", "en", "--saves",
             str(saves)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.answers = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.answers.put(line)
        self.answers.put(None)

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        try:
            line = self.answers.get(timeout=STEP_TIMEOUT)
        except queue.Empty:
            line = None
        answer = json.loads(line) if line else {"ok": False, "error": "no answer"}
        if not answer["ok"]:
            raise Failure(f"the driver refused '{command}': {answer['error']}")
        return answer

    def place_of(self, target):
        """The rectangle of the topmost shown object with that display name or picture file."""
        objects = self("tree")["objects"]
        for shown in reversed(objects):
            if target in (shown.get("name"), shown.get("picture")):
                return shown["x"], shown["y"], shown["w"], shown["h"]
        raise Failure(f"the driver does not show {target}")


def difference(expected, actual, area=None):
    """The root mean square difference of two screenshots, or of one area of them."""
    extract = ["-extract", "{2}x{3}+{0}+{1}".format(*area)] if area else []
    compared = subprocess.run(["compare", "-metric", "RMSE", *extract, str(expected), str(actual), "null:"],
                              capture_output=True, text=True, timeout=60)
    found = re.search(r"\(([0-9.e+-]+)\)", compared.stderr)
    if not found:
        raise Failure(f"compare failed: {compared.stderr.strip()}")
    return float(found.group(1))


class Window:
    """The real program in its window."""

    def __init__(self, executable, display, scratch):
        self.sound = scratch / "sound.raw"
        self.saves = scratch / "data" / "tarnwick"
        self.output = open(scratch / "game.log", "w")
        environment = {name: value for name, value in os.environ.items()
                       if not name.startswith(("LC_", "SDL_"))}
        environment.update({
            "DISPLAY": display,
            "HOME": str(scratch / "home"),
            "XDG_DATA_HOME": str(scratch / "data"),
            "LANG": "en_US.UTF-8",
            "SDL_AUDIODRIVER": "disk",
            "SDL_DISKAUDIOFILE": str(self.sound),
            # Drawn and shown without OpenGL: Mesa's software OpenGL compiles code at run time, which the
            # leak checker cannot trace, and the driver draws by the same software renderer.
            "SDL_RENDER_DRIVER": "software",
            "SDL_FRAMEBUFFER_ACCELERATION": "0",
            "LSAN_OPTIONS": f"suppressions={HERE / 'library_leaks.supp'}:print_suppressions=0",
        })
        (scratch / "home").mkdir()
        self.display = display
        self.process = subprocess.Popen([executable], env=environment, stdout=self.output,
                                        stderr=subprocess.STDOUT)

    def screenshot(self, path):
        run("import", "-display", self.display, "-window", "root", str(path))

    def click(self, x, y):
        on_display = {**os.environ, "DISPLAY": self.display}
        # Waiting for the pointer to arrive where it already is would wait for ever.
        pointer = run("xdotool", "getmouselocation", "--shell", env=on_display).stdout
        moved = [] if f"X={x}\nY={y}\n" in pointer else ["mousemove", "--sync", str(x), str(y)]
        run("xdotool", *moved, "click", "1", env=on_display)

    def check_running(self):
        if self.process.poll() is not None:
            raise Failure(f"the game stopped early, with status {self.process.returncode}")


class Walk:
    """Leads the window and the driver through the same clicks."""

    def __init__(self, window, driver, scratch):
        self.window = window
        self.driver = driver
        self.expected = scratch / "expected.png"
        self.actual = scratch / "actual.png"
        self.before = scratch / "before.png"
        self.mismatch = ""

    def wait_until(self, condition, failure):
        deadline = time.monotonic() + STEP_TIMEOUT
        while True:
            self.window.check_running()
            self.window.screenshot(self.actual)
            if condition():
                return
            if time.monotonic() > deadline:
                raise Failure(failure())
            time.sleep(POLL_PAUSE)

    def click(self, target, settle_ticks=10, whole_screen=True):
        """Clicks the target once the window shows what the driver shows after `settle_ticks`.
        Without `whole_screen`, only the target has to look alike."""
        print(f"   {target}", flush=True)
        self.driver(f"tick {settle_ticks}")
        x, y, width, height = self.driver.place_of(target)
        self.driver(f"shot {self.expected}")

        def alike():
            on_target = difference(self.expected, self.actual, (x, y, width, height))
            on_screen = difference(self.expected, self.actual) if whole_screen else 0
            self.mismatch = f"{on_target:.3f} around the target and {on_screen:.3f} over the screen"
            return on_target <= TARGET_LIMIT and on_screen <= SCREEN_LIMIT

        self.wait_until(alike, lambda: f"the window does not show what the driver shows ({self.mismatch})")
        shutil.copy(self.actual, self.before)
        centre = (x + width // 2, y + height // 2)
        self.window.click(*centre)
        self.driver("click {} {}".format(*centre))

    def click_and_see(self, target, **options):
        """Clicks, and waits for the window to answer: the next page may have a button in the same place."""
        self.click(target, **options)
        self.wait_until(lambda: difference(self.before, self.actual) > CHANGE,
                        lambda: f"clicking {target} changed nothing in the window")


def sound_heard(path):
    """Whether a recording of sixteen-bit samples holds anything above silence."""
    recorded = path.read_bytes()
    samples = array.array("h", recorded[:len(recorded) // 2 * 2])
    return any(abs(sample) > AUDIBLE for sample in samples)


def play(walk, window, driver_saves):
    title_ticks = 200  # until the title is up
    story_ticks = 100  # into the story
    game_ticks = 21  # for the story to fade out

    walk.click_and_see("btn_1", settle_ticks=title_ticks)
    sound_at_title = window.sound.stat().st_size
    walk.click_and_see("btn_ok.png")
    walk.click_and_see("btn_newbie.jpg")  # no tutorial over the game
    walk.click_and_see("btn_ok.png")
    walk.click_and_see("btn_ok.png")
    # The story moves on by itself, so the window is a little ahead of the driver there.
    walk.click_and_see("arrow_right.jpg", settle_ticks=story_ticks, whole_screen=False)

    walk.click_and_see("btn_menu.jpg", settle_ticks=game_ticks)
    walk.click_and_see("btn_save.jpg")
    walk.click_and_see("data1")
    walk.click_and_see("btn_cancel.png")
    walk.click_and_see("btn_exit.jpg")
    walk.click("btn_ok.png")

    try:
        status = window.process.wait(timeout=EXIT_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the game did not exit")
    if status != 0:
        raise Failure(f"the game exited with status {status}")

    slot = window.saves / SAVED_SLOT
    if not slot.exists() or slot.read_bytes()[:4] != ZSTD_FRAME:
        raise Failure(f"the game did not save a packed game in {slot.name}")
    found = sorted(path.name for path in window.saves.iterdir())
    saved = sorted(path.name for path in driver_saves.iterdir())
    if found != saved:
        raise Failure(f"the window's game saved {found}, the driver's {saved}")
    if window.sound.stat().st_size <= sound_at_title:
        raise Failure("no sound reached the disk driver after the title")
    if not sound_heard(window.sound):
        raise Failure("the disk driver got only silence")


def stop(window, driver, server):
    for started in (window, driver):
        if started and started.process.poll() is None:
            started.process.kill()
        if started:
            started.process.wait()
    if window:
        window.output.close()
    if server.poll() is None:
        server.terminate()
        server.wait()


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    # Stopped from outside, it still stops the X server and the game that it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    build = Path(sys.argv[1]).resolve()
    program = Path(sys.argv[2]).resolve() if len(sys.argv) == 3 else build / "tarnwick"
    kept = build / "window-test"
    shutil.rmtree(kept, ignore_errors=True)
    scratch = Path(tempfile.mkdtemp(prefix="tarnwick-window-"))
    (scratch / "driver-saves").mkdir()

    server, display = start_x_server()
    window = driver = None
    try:
        window = Window(program, display, scratch)
        driver = Driver(build / "tarnwick-drive", scratch / "driver-saves")
        play(Walk(window, driver, scratch), window, scratch / "driver-saves")
    except (Failure, subprocess.SubprocessError, OSError) as failure:
        if window and window.process.poll() is None:
            try:
                window.screenshot(scratch / "actual.png")
            except subprocess.SubprocessError:
                pass
        stop(window, driver, server)
        shutil.copytree(scratch, kept)
        print(f"through_a_game: {failure}\n  see {kept}", file=sys.stderr)
        return 1
    finally:
        stop(window, driver, server)
    shutil.rmtree(scratch)
    return 0


if __name__ == "__main__":
    sys.exit(main())
