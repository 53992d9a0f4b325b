"""A restart's steps and choices as a screen reader meets them over AT-SPI.

Run by tests/atspi/run.sh against atspi_restart_window, the main window with
a stand-in restart that reports its steps a moment apart. Presses "Restart
Outlook" and then "Start Safe Mode" through their accessible actions and
reads the busy indicator while each runs: its description must say each
step in order, with a description-change event for each, and while Outlook
asks, "End Outlook now" (focused) and "Cancel" must be in the tree under it.
Exits 0 when every check holds, 1 with the failures listed otherwise.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

PID = int(sys.argv[1])
failures = []

ASKING = "Asking Outlook to close\u2026"
ASKS = "Outlook is asking you something. Answer it in Outlook's window."
ENDING = "Ending Outlook\u2026"
STARTING = "Starting Outlook\u2026"
STARTING_SAFE = "Starting Outlook in Safe Mode\u2026"
CHECKING = "Checking that Outlook started\u2026"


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


def states(node):
    return node.getState().getStates()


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


heard = []  # (source name, new description) of each description change


def on_description(event):
    try:
        heard.append((event.source.name, event.source.description))
    except Exception:
        pass


pyatspi.Registry.registerEventListener(on_description,
                                       "object:property-change:accessible-description")

app = wait_for(the_app, 30)
check(app is not None, "the restart window is on the accessibility bus")
if app is None:
    sys.exit(1)
window = wait_for(lambda: find(app, "frame", "Kelvara Outlook by ZORVIK"))
check(window is not None, "its window is there")
if window is None:
    sys.exit(1)


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return


def follow(button_name, busy_name, expected):
    """Presses the button and reads the busy indicator until it goes."""
    button = wait_for(lambda: find(window, "push button", button_name))
    check(button is not None, "'%s' is there" % button_name)
    if button is None:
        return
    del heard[:]
    press(button)
    indicator = wait_for(lambda: find(window, "progress bar", busy_name))
    check(indicator is not None, "a busy indicator named %r appears" % busy_name)
    if indicator is None:
        return
    seen = []
    choices_checked = False
    end = time.time() + 5 + 2 * len(expected)
    while time.time() < end:
        pump()
        try:
            showing = pyatspi.STATE_SHOWING in states(indicator)
            said = indicator.description
        except Exception:
            break
        if not showing and seen:
            break
        if said and (not seen or seen[-1] != said):
            seen.append(said)
        if said == ASKS and not choices_checked:
            end_now = wait_for(lambda: find(indicator, "push button", "End Outlook now"), 1)
            cancel = find(indicator, "push button", "Cancel")
            check(end_now is not None and cancel is not None,
                  "while Outlook asks, 'End Outlook now' and 'Cancel' are under the indicator")
            check(end_now is not None and "Unsaved changes" in end_now.description,
                  "'End Outlook now' says that unsaved changes are lost")
            check(end_now is not None and bool(wait_for(
                lambda: pyatspi.STATE_FOCUSED in states(end_now), 2)),
                "'End Outlook now' has the focus")
            choices_checked = True
        time.sleep(0.1)
    check(seen == expected, "the indicator says each step in order: %r" % seen)
    pump()
    told = [d for n, d in heard if n == busy_name and d]
    check(all(step in told for step in expected),
          "each step comes with a description-change event (%d events)" % len(told))
    if ASKS in expected:
        check(choices_checked, "the choices were read while Outlook asked")
        gone = wait_for(lambda: find(indicator, "push button", "End Outlook now") is None, 3)
        check(bool(gone), "the choices leave the tree when Outlook no longer asks")


follow("Restart Outlook", "Restoring Outlook...", [ASKING, ASKS, ENDING, STARTING, CHECKING])
follow("Start Safe Mode", "Starting Outlook in Safe Mode...", [ASKING, STARTING_SAFE, CHECKING])

print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
