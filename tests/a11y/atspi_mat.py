#!/usr/bin/python3
"""The mat as an assistive tool sees it: the game runs on the X display with accessibility on,
on a D-Bus session of its own (dbus-run-session starts the AT-SPI bus on demand); this script
reads its accessible tree with pyatspi, presses the set-up panel's and the turn button's
actions, and checks the names, roles and states before and after the deal, and that the
computer's placements are announced. Then, as a player who cannot see the mat, it places a
monster and attacks with the keys alone, following the focus the game reports, and hears the
battle announced.

Every wait is for an AT-SPI event: the condition is checked again whenever the game tells the
bus of a change, and a step that sees nothing for PATIENCE seconds fails.

usage: atspi_mat.py GAME CARD_DATABASE
"""
import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import GLib

PATIENCE = 30


class Failure(Exception):
    pass


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def is_notice(node):
    """An announcement: a notification under the news line (the mat's status bar)."""
    try:
        return (node.getRole() == pyatspi.ROLE_NOTIFICATION
                and node.parent.getRole() == pyatspi.ROLE_STATUS_BAR)
    except Exception:  # a control that went away meanwhile
        return False


EVENTS = ("object:property-change:accessible-name", "object:state-changed",
          "object:children-changed", "focus:", "window:create")


class Session:
    def __init__(self, game, cards, args=()):
        self.home = tempfile.mkdtemp(prefix="zarnok-a11y-")
        config = os.path.join(self.home, "config", "Zarnok Game")
        os.makedirs(config)
        run = os.path.join(self.home, "run")
        os.makedirs(run, mode=0o700)
        database = os.path.join(self.home, "cards.zdb")
        shutil.copy(cards, database)
        with open(os.path.join(config, "Zarnok.conf"), "w") as conf:
            conf.write("[Options]\nDataPath=%s\nBattleSpeed=instant\n" % database)
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.dirname(config), XDG_RUNTIME_DIR=run,
                   XDG_DATA_HOME=os.path.join(self.home, "data"),
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_QPA_PLATFORM", None)
        self.command, self.env = [game, *args], env
        self.starts = 0
        self.stopping = False
        self.ended = False  # the game is gone: nothing waited for will come
        self.news = []  # every announcement, as the notices that appear under the news line
        self.focus = ""  # the name of what the game last put the focus on
        self.loop = GLib.MainLoop()
        self.holds = None
        self.result = None
        for kind in EVENTS:
            pyatspi.Registry.registerEventListener(self.on_event, kind)
        self.start()
        self.wait("the game on the accessibility bus", self.app)

    def on_event(self, event):
        if event.type == "object:state-changed:showing" and event.detail1 and is_notice(event.source):
            self.news.append(event.source.name)
        if event.type.startswith("focus:") or (
                event.type == "object:state-changed:focused" and event.detail1):
            self.focus = event.source.name
        self.check()

    def start(self):
        self.starts += 1
        self.game = subprocess.Popen(self.command, env=self.env, stdout=subprocess.DEVNULL)
        GLib.child_watch_add(GLib.PRIORITY_DEFAULT, self.game.pid, self.on_end)

    def stop(self):
        self.stopping = True
        self.game.kill()
        self.game.wait()

    def on_end(self, *_):
        # On a busy machine Qt now and then fails to connect to the display the test run has
        # just started; a game that ends before it shows anything is started again.
        if not self.stopping and self.starts < 3 and self.app() is None:
            self.start()
            return
        self.ended = True
        self.give_up()

    def check(self):
        if self.holds is None:
            return False
        try:
            value = self.holds()
        except Exception:  # a node that went away while we looked
            value = None
        if value:
            self.result, self.holds = value, None
            self.loop.quit()
        return False

    def give_up(self):
        self.holds = None
        self.loop.quit()
        return False

    def wait(self, what, holds, patience=PATIENCE):
        """Runs the main loop until holds() gives something, checked at each event of the game."""
        if self.ended:
            raise Failure("the game ended before " + what)
        self.holds, self.result = holds, None
        GLib.idle_add(self.check)
        timer = GLib.timeout_add_seconds(patience, self.give_up)
        self.loop.run()
        if self.result is None:
            raise Failure(("the game ended while waiting for " if self.ended
                           else "waited in vain for ") + what)
        GLib.source_remove(timer)
        return self.result

    def app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower() == "zarnok":
                return app
        return None

    def node(self, name_start, role=None):
        app = self.app()
        if app is None:
            return None
        for node in walk(app):
            if node.name.startswith(name_start) and (role is None or node.getRole() == role):
                return node
        return None

    def named(self, name_start, role=None):
        return self.wait(name_start, lambda: self.node(name_start, role))


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def check(condition, message):
    if not condition:
        raise Failure(message)


def press(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def focus_window(s, title):
    """The keys go to the game's shown window whose title holds `title`, once Qt says it is the
    active window. A window just mapped may refuse the focus, or lose it as it is mapped again:
    a few tries."""
    def active():
        app = s.app()
        return app and any(w.getState().contains(pyatspi.STATE_ACTIVE) and title in w.name
                           for w in app if w is not None)
    for _ in range(5):
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(s.game.pid),
                        "--name", title, "windowfocus"], timeout=PATIENCE)
        try:
            return s.wait("the window " + title + " active", active, patience=3)
        except Failure:
            pass
    raise Failure("the window %s never became active" % title)


def focus_on(s, row, number):
    """Tab to the row (the start of its slots' names), then the slot's number."""
    for _ in range(6):
        if s.focus.startswith(row):
            break
        before = s.focus
        press("Tab")
        s.wait("the focus to move on from " + before, lambda: s.focus != before)
    slot = "%s %d: " % (row, number)
    if not s.focus.startswith(slot):
        press(str(number))
    s.wait("the focus on " + slot, lambda: s.focus.startswith(slot))


def battle_by_keys(s):
    """A monster of the hand onto the mat and an attack on the computer's card, keys only."""
    focus_window(s, "Zarnok!")
    monster = next(n for n in range(1, 6)
                   if ", attack " in s.node("Your hand %d: " % n).name)
    name = s.node("Your hand %d: " % monster).name.split(": ", 1)[1].split(",", 1)[0]
    focus_on(s, "Your hand", monster)
    press("Return")  # picked up: the focus goes to a slot that takes it
    s.wait("a slot for the card", lambda: s.focus.startswith("Your monster "))
    press("Return")
    placed = s.wait("the card placed", lambda: next(
        (n for n in range(1, 6) if s.node("Your monster %d: %s" % (n, name))), None))
    target = s.wait("a computer card", lambda: next(
        (n for n in range(1, 6) if "empty" not in s.node("Computer's monster %d: " % n).name),
        None))
    heard = len(s.news)
    focus_on(s, "Computer's monster", target)
    press("Return")  # the target
    focus_on(s, "Your monster", placed)
    press("Return")  # the attack
    return s.wait("a battle announced", lambda: next(
        (line for line in s.news[heard:] if " attacks with " in line), None))


def main(game, cards):
    session = Session(game, cards)
    try:
        play(session)
    finally:
        session.stop()
        shutil.rmtree(session.home, ignore_errors=True)
    print("the mat read through AT-SPI as expected")


def play(s):
    # The splash is the program's only window: any key sends it away.
    # A window just mapped may refuse the focus for a moment: a few tries.
    for _ in range(5):
        if subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                           str(s.game.pid), "--name", "^Zarnok$", "windowfocus", "--sync",
                           "key", "space"], timeout=PATIENCE).returncode == 0:
            break
    mat = s.named("The mat")
    check(mat.getRole() == pyatspi.ROLE_PANEL, "the mat is a panel: " + mat.getRoleName())
    # Before the deal: an empty hand, the turn button enabled with its key in the description.
    hand = s.named("Your hand 3: ")
    check(hand.name == "Your hand 3: empty", "before the deal: " + hand.name)
    check(hand.getRole() == pyatspi.ROLE_IMAGE, "a hand slot is an image: %s" % hand.getRoleName())
    deal = s.named("Deal!", pyatspi.ROLE_PUSH_BUTTON)
    check("key T" in deal.description, "the turn key in: " + deal.description)
    check(s.node("Computer's monster 4: empty") is not None, "the computer's row empty")
    check(s.node("Your life points: 8000") is not None, "the life points")
    # The set-up panel's "Duel !" and the turn button pressed through their AT-SPI actions.
    s.wait("the set-up panel", lambda: showing(s.node("Set-up panel")))
    # Controls a player can only tell apart by their names: each named once, in words.
    button, slider = pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_SLIDER
    for name, role in (("Halvard", button), ("Mirel", button), ("Korin", button),
                       ("Dorran", button), ("Sevrik", button), ("Next song", button),
                       ("Stop the music", button), ("Music volume", slider)):
        found = [n for n in walk(s.app()) if n.name == name]
        check(len(found) == 1 and found[0].getRole() == role,
              "one %s named %s: %s" % (role, name, [n.getRoleName() for n in found]))
    # The name box and the slider show inside the mat: they are not windows of their own.
    windows = [(w.getRoleName(), w.name) for w in s.app()]
    check(all(role == "frame" for role, _ in windows), "only windows at the top: %s" % windows)
    duel = s.named("Duel", pyatspi.ROLE_PUSH_BUTTON)
    s.wait("Duel ! enabled", lambda: duel.getState().contains(pyatspi.STATE_ENABLED))
    duel.queryAction().doAction(0)
    s.wait("the panel closed", lambda: not showing(s.node("Set-up panel")))
    check(deal.getState().contains(pyatspi.STATE_ENABLED), "Deal! enabled")
    heard = len(s.news)
    deal.queryAction().doAction(0)
    first = s.wait("the dealt hand", lambda: s.node("Your hand 1: ") if ", attack " in
                   s.node("Your hand 1: ").name else None)
    check(first.getRole() == pyatspi.ROLE_IMAGE, "a hand slot is an image")
    s.wait("Your Turn", lambda: s.node("Your Turn", pyatspi.ROLE_PUSH_BUTTON))
    # The computer places its cards as the deal ends: each placement is announced.
    said = s.wait("a placement announced", lambda: next(
        (line for line in s.news[heard:] if line.startswith("The computer places a card: ")),
        None))
    place = said.split(": ", 1)[1].split(":", 1)[0]
    check(s.node(place + ": ") is not None and "empty" not in s.node(place + ": ").name,
          "the announced slot shows its card: " + said)
    print("heard:", battle_by_keys(s))

def run(main):
    """Runs a test's main with the game and the card database of the command line."""
    if not os.environ.get("DISPLAY"):
        print("needs an X display (scripts/test provides one)")
        sys.exit(0)
    try:
        main(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print("FAIL:", failure)
        sys.exit(1)


if __name__ == "__main__":
    run(main)
