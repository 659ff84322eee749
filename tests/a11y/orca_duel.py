#!/usr/bin/python3
"""A duel heard through Orca, Debian's screen reader, really running: Orca's speech goes to a
speech-dispatcher whose only voice writes text, and Orca's debug log lists every utterance.
The game deals from a fixed seed (a recording with nothing but its seed, replayed), so that
the first hand holds a monster and a magic card. As a player who cannot see the mat, by the
keys alone, the test places a monster, plays the magic card and attacks, ends the turn, and
then plays on until the game ends. Every announcement the game makes must be spoken by Orca
once, in the order made, none lost; and the announcements must tell each event of the turns.

Every wait is for an event: an AT-SPI event of the game or a change of Orca's log; a step that
sees nothing for PATIENCE seconds fails.

usage: orca_duel.py GAME CARD_DATABASE
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import Gio

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_mat import Failure, Session, check, focus_on, focus_window, press, run, showing  # noqa: E402

# A seed whose first hand holds a monster and a magic card of the card list heard_duel.txt.
SEED = 7
MAGIC = ("Emberfall", "Stormcall", "Azure Tonic")
MOST_TURNS = 20
# Orca as Debian starts it (/usr/bin/orca), with two changes for a test: its log is written line
# by line, so that each utterance can be read as it is made, and an Orca of another session
# (another test's, the desktop's) does not keep it from starting.
LAUNCH_ORCA = """
import importlib.machinery, importlib.util, sys
loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
orca = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(orca)
orca.otherOrcas = lambda: []
orca.open = lambda *args, **kwargs: open(*args, buffering=1, **kwargs)
sys.argv[0] = "orca"
sys.exit(orca.main())
"""
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\{[^{}]*\})?\s*$")


class Orca:
    """Orca on the session's bus, with speech written as text into its folder."""

    def __init__(self, folder):
        config = os.path.join(folder, "config")
        modules = os.path.join(config, "speech-dispatcher", "modules")
        os.makedirs(modules)
        os.makedirs(os.path.join(folder, "prefs"))
        run = os.path.join(folder, "run")
        os.makedirs(run, mode=0o700)
        self.log = os.path.join(folder, "orca-debug.txt")
        self.spoken = os.path.join(folder, "spoken.txt")
        open(self.log, "w").close()
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write('LogLevel 3\nLogDir "%s"\nTimeout 2\n'
                       'AddModule "textlog" "sd_generic" "textlog.conf"\n'
                       'DefaultModule textlog\nAudioOutputMethod "libao"\n' % folder)
        with open(os.path.join(modules, "textlog.conf"), "w") as conf:
            conf.write("GenericExecuteSynth \"echo \\'$DATA\\' >> %s\"\n"
                       'AddVoice "en" "MALE1" "x"\nGenericLanguage "en" "english" "utf-8"\n'
                       % self.spoken)
        env = dict(os.environ, HOME=folder, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=run,
                   XDG_DATA_HOME=os.path.join(folder, "data"))
        self.process = subprocess.Popen(
            ["/usr/bin/python3", "-c", LAUNCH_ORCA, "-u", os.path.join(folder, "prefs"),
             "--debug-file", self.log],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.monitor = Gio.File.new_for_path(self.log).monitor_file(Gio.FileMonitorFlags.NONE)

    def said(self):
        """Every utterance Orca has handed to speech, in order, without the full stop it adds."""
        with open(self.log, errors="replace") as log:
            return [m.group(1).removesuffix(".") for m in map(SPOKEN.search, log) if m]

    def stop(self):
        # Orca may hang as it shuts down on a bus that is going away: it gets a moment, no more.
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def hand(s):
    """The cards of the hand by place: name, or None for an empty place."""
    cards = {}
    for n in range(1, 6):
        card = s.node("Your hand %d: " % n).name.split(": ", 1)[1]
        cards[n] = None if card == "empty" else card
    return cards


def heard_since(s, orca, start, what, holds):
    """Waits until the game has announced something that `holds`, and Orca has said it."""
    def spoken():
        line = next((line for line in s.news[start:] if holds(line)), None)
        return line if line is not None and plain(line) in orca.said() else None
    try:
        return s.wait(what, spoken)
    except Failure:
        raise Failure("waited in vain for %s; announced:\n%s" % (what, "\n".join(s.news[start:])))


def quiet(s, orca):
    """Waits until Orca has said every announcement made so far, once each, in order."""
    try:
        s.wait("Orca to say every announcement", lambda: all_said(s, orca))
    except Failure:
        raise Failure("Orca did not say every announcement once, in order:\n%s\n--- said:\n%s"
                      % ("\n".join(s.news), "\n".join(announcements_said(s, orca))))


def plain(line):
    return line.removesuffix(".")


def all_said(s, orca):
    return announcements_said(s, orca) == [plain(line) for line in s.news] or None


def announcements_said(s, orca):
    """What Orca said of the announcements, in the order it said it."""
    made = {plain(line) for line in s.news}
    return [line for line in orca.said() if line in made]


def place(s, number, row):
    """Carries the hand card to the slot of its row that the frame jumps to; gives that slot."""
    name = hand(s)[number].split(",")[0]
    focus_on(s, "Your hand", number)
    press("Return")
    s.wait("a slot for the card", lambda: s.focus.startswith(row))
    press("Return")
    return s.wait("the card down", lambda: next(
        (n for n in range(1, 6) if name in s.node("%s%d: " % (row, n)).name.split(": ", 1)[1]
         or (row == "Your magic card " and "face down" in s.node("%s%d: " % (row, n)).name)),
        None))


def human_turn(s, orca):
    """A monster placed, the magic card played, an attack on the computer's card."""
    cards = hand(s)
    monster = next((n for n, c in cards.items() if c and ", attack " in c), None)
    magic = next((n for n, c in cards.items() if c and c.split(",")[0] in MAGIC), None)
    check(monster and magic, "the seed's first hand holds a monster and a magic card: %s" % cards)
    name = cards[monster].split(",")[0]
    spell = cards[magic].split(",")[0]
    ours = place(s, monster, "Your monster ")
    quiet(s, orca)
    start = len(s.news)
    said = len(orca.said())
    # The frame on the magic card: Orca reads it with its effect, before the card moves on.
    focus_on(s, "Your hand", magic)
    s.wait("Orca to read the card", lambda: any(
        line.startswith(plain(s.focus)) for line in orca.said()[said:]))
    spot = place(s, magic, "Your magic card ")
    # Shown through its pop-up menu, which opens on the current mode, then played.
    press("shift+F10")
    mode = s.wait("the menu on the current mode", lambda: s.focus if s.focus in (
        "Show Card", "Hide Card") else None)
    if mode == "Hide Card":
        press("Up")
        s.wait("Show Card", lambda: s.focus == "Show Card")
    press("Return")
    s.wait("its Initiate! button, the keys back on the card", lambda: showing(
        s.node("Initiate! your magic card %d" % spot)) and s.focus.startswith(
        "Your magic card %d: " % spot))
    press("Return")
    heard_since(s, orca, start, "the magic card gone", lambda line: line.startswith(
        "Your magic card %d, %s, goes to the graveyard" % (spot, spell)))
    heard_since(s, orca, start, "the magic card's effect", lambda line: "life points: " in line)
    # The frame stood on the magic card in the hand and on the mat: its effect was read once.
    effect = plain(cards[magic].split(", magic card: ", 1)[1])
    moves = [line for line in orca.said() if line.startswith(("Your hand", "Your magic card"))]
    check(sum(effect in line for line in moves) == 1,
          "the effect read once as the frame moved:\n" + "\n".join(moves))
    target = next(n for n in range(1, 6)
                  if "empty" not in s.node("Computer's monster %d: " % n).name)
    quiet(s, orca)
    start = len(s.news)
    focus_on(s, "Computer's monster", target)
    press("Return")
    heard_since(s, orca, start, "the target", lambda line: line.startswith(
        "Your target: Computer's monster %d: " % target))
    focus_on(s, "Your monster", ours)
    press("Return")
    battle = heard_since(s, orca, start, "the battle", lambda line: " attacks with %s" % name
                         in line)
    heard_since(s, orca, start, "the battle's outcome", lambda line: "goes to the graveyard"
                in line and s.news.index(line, start) > s.news.index(battle, start))


def read_status_bar(s, orca):
    """Orca's "read status bar" (Insert and the keypad's Enter twice) says where the duel stands:
    whose turn, the life points, the last announcement."""
    quiet(s, orca)
    bar = plain(s.node("", pyatspi.ROLE_STATUS_BAR).name)
    start = len(orca.said())
    subprocess.run(["xdotool", "keydown", "Insert", "key", "--delay", "80", "KP_Enter",
                    "KP_Enter", "keyup", "Insert"], check=True)
    said = s.wait("Orca to read the status bar", lambda: next(
        (line for line in orca.said()[start:] if line.startswith(bar)), None))
    check(re.match(r"Your turn\. Your life points: \d+\. Computer's life points: \d+\. Last: ",
                   said), "the status bar says where the duel stands: " + said)


def computer_turn(s, orca, keys=("t",)):
    """T ends the turn: the computer's turn, what it does, then the human's turn and his draw."""
    quiet(s, orca)
    start = len(s.news)
    press(*keys)
    heard_since(s, orca, start, "the computer's turn", lambda line: line == "The computer's turn")
    heard_since(s, orca, start, "the turn back", lambda line: line == "Your turn"
                or line.startswith("The game is over: "))
    return start


def play_on(s, orca):
    """A monster placed each turn until the game ends."""
    for _ in range(MOST_TURNS):
        if any(line.startswith("The game is over: ") for line in s.news):
            return
        free = any("empty" in s.node("Your monster %d: " % n).name for n in range(1, 6))
        monster = next((n for n, c in hand(s).items() if c and ", attack " in c), None)
        if free and monster:
            place(s, monster, "Your monster ")
        # With Caps Lock on, as with Shift, the turn key is a capital T.
        computer_turn(s, orca, ("Caps_Lock", "t", "Caps_Lock"))
    raise Failure("the game did not end in %d turns" % MOST_TURNS)


def deal(s):
    focus_window(s, "Zarnok!")
    # The panel opens as the replay of the seed ends; a button pressed before is not there yet.
    s.wait("the set-up panel", lambda: showing(s.node("Set-up panel")))
    duel = s.named("Duel", pyatspi.ROLE_PUSH_BUTTON)
    s.wait("Duel ! shown and enabled", lambda: showing(duel) and duel.getState().contains(
        pyatspi.STATE_ENABLED))
    duel.queryAction().doAction(0)
    s.wait("the panel closed", lambda: not showing(s.node("Set-up panel")))
    s.named("Deal!", pyatspi.ROLE_PUSH_BUTTON).queryAction().doAction(0)
    s.wait("the dealt hand", lambda: s.news and s.news[-1].startswith("You draw: "))


def main(game, cards):
    folder = tempfile.mkdtemp(prefix="zarnok-orca-")
    orca = Orca(os.path.join(folder, "orca"))
    seed = os.path.join(folder, "seed.zdr")
    with open(seed, "w") as recording:
        recording.write("seed %d\n" % SEED)
    s = None
    try:
        orca.monitor.connect("changed", lambda *_: s and s.check())
        s = Session(game, cards, ["--replay", seed])
        s.wait("Orca to start", lambda: "Screen reader on" in orca.said())
        deal(s)
        human_turn(s, orca)
        read_status_bar(s, orca)
        computer_turn(s, orca)
        play_on(s, orca)
        quiet(s, orca)
    finally:
        if s:
            s.stop()
        orca.stop()
        if os.environ.get("ZARNOK_KEEP_SPEECH"):
            shutil.copy(orca.log, os.environ["ZARNOK_KEEP_SPEECH"])
        shutil.rmtree(folder, ignore_errors=True)
        if s:
            shutil.rmtree(s.home, ignore_errors=True)
    print("Orca said the whole duel: %d announcements" % len(s.news))


if __name__ == "__main__":
    run(main)
