"""The Next steps dialog as a screen reader meets it over AT-SPI.

Run by tests/atspi/run.sh against atspi_next_steps_window, the main window
with the dialog open over it on a fake desk of both Outlooks. The window
wrote what must be heard to the file given second: "heading=N. title" for
each step and "button=label" for each of its actions. Checks that the
dialog comes as a dialog named with its title (and its activation is
announced so), that its headings are the hero's "Next steps" and then each
step's "N. title" in order, each with the heading role, and that every
button in it has a name, the steps' actions and the bottom row's among them.
Exits 0 when every check holds, 1 with the failures listed otherwise.
"""

import sys
import time

import pyatspi
from listening import listening_then_pid
from gi.repository import GLib

PID = None  # the program's, once run.sh has started it
EXPECTED_FILE = sys.argv[3]
TITLE = "Next steps - Kelvara Outlook by ZORVIK"
SUBTITLE = "When a restart does not help: what to try next."
BOTTOM_ROW = ["Save a report for your help desk", "Close"]
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, role_name, name=None):
    for node in walk(root):
        if node.getRoleName() == role_name and (name is None or node.name == name):
            return node
    return None


def wait_for(predicate, timeout=15):
    end = time.time() + timeout
    while time.time() < end:
        pump()
        found = predicate()
        if found:
            return found
        time.sleep(0.1)
    return None


def the_app():
    for i in range(pyatspi.Registry.getDesktop(0).childCount):
        app = pyatspi.Registry.getDesktop(0).getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == PID:
                return app
        except Exception:
            pass
    return None


activated = []  # (role, name) of each window announced as activated


def on_window(event):
    try:
        if event.type == "window:activate":
            activated.append((event.source.getRoleName(), event.source.name))
    except Exception:
        pass


pyatspi.Registry.registerEventListener(on_window, "window:activate")
# Only now does run.sh start the program (listening.py says why).
PID = listening_then_pid(sys.argv[1], sys.argv[2])

app = wait_for(the_app, 30)
check(app is not None, "the window is on the accessibility bus")
if app is None:
    sys.exit(1)
# Written before the window shows.
with open(EXPECTED_FILE, encoding="utf-8") as f:
    lines = [line.rstrip("\n") for line in f if line.strip()]
step_headings = [line[len("heading="):] for line in lines if line.startswith("heading=")]
step_buttons = [line[len("button="):] for line in lines if line.startswith("button=")]
check(len(step_headings) == 9 and len(step_buttons) >= 5,
      "the desk has the classic and the new Outlook's steps (%d steps, %d actions)"
      % (len(step_headings), len(step_buttons)))
dialog = wait_for(lambda: find(app, "dialog", TITLE))
check(dialog is not None, "a dialog named %r is there" % TITLE)
if dialog is None:
    for node in walk(app):
        if node.getRoleName() in ("frame", "dialog", "window"):
            print("     top-level: %s %r" % (node.getRoleName(), node.name))
    sys.exit(1)
check(dialog.description == SUBTITLE, "its description is the subtitle: %r" % dialog.description)
check(pyatspi.STATE_ACTIVE in dialog.getState().getStates(), "the dialog is the active window")
check(bool(wait_for(lambda: ("dialog", TITLE) in activated, 10)),
      "its activation is announced as a dialog with its title: %r" % activated)

# The cards are built right after the dialog; let the tree settle.
wait_for(lambda: len([n for n in walk(dialog) if n.getRoleName() == "heading"])
         >= 1 + len(step_headings), 10)
headings = [n.name for n in walk(dialog) if n.getRoleName() == "heading"]
check(headings == ["Next steps"] + step_headings,
      "the headings are 'Next steps' and each step's 'N. title' in order: %r" % headings)
titles = [n for n in walk(dialog)
          if n.name in step_headings and n.getRoleName() != "heading"]
check(not titles, "no step title comes in another role: %r"
      % [(n.getRoleName(), n.name) for n in titles])

buttons = [n for n in walk(dialog) if n.getRoleName() == "push button"]
unnamed = [n.description for n in buttons if not n.name]
check(buttons and not unnamed,
      "every button has a name (%d buttons; unnamed: %r)" % (len(buttons), unnamed))
names = [n.name for n in buttons]
missing = [b for b in step_buttons + BOTTOM_ROW if b not in names]
check(not missing, "each step's action and the bottom row are buttons: missing %r" % missing)
undescribed = [n.name for n in buttons if not n.description]
check(not undescribed, "every button says what it does: %r" % undescribed)

print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
