"""The running program as a screen reader meets it over AT-SPI.

Run by tests/atspi/run.sh inside its own D-Bus session with the
accessibility bus up and the program started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. Makes the file named by its first argument once it
listens, then reads the tree of the application whose process id run.sh
writes to the file named by its second argument, presses Help through its accessible
action, and checks what Orca would read: roles, names, states, that opening
Help says the dialog and its selected tab but not the guide, the guide
cards that carry each guide, and the actions of the links.
Exits 0 when every check holds, 1 with the failures listed otherwise.
"""

import sys
import time

import pyatspi
from listening import listening_then_pid
from gi.repository import GLib

PID = None  # the program's, once run.sh has started it
failures = []




def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def the_app(timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == PID:
                    return app
            except Exception:
                pass
        time.sleep(0.3)
    return None


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def role(node):
    return node.getRoleName()


def states(node):
    return node.getState().getStates()


def find(root, role_name, name=None, prefix=False):
    for node, _ in walk(root):
        if role(node) != role_name:
            continue
        if name is None or node.name == name or (prefix and node.name.startswith(name)):
            return node
    return None


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return {}
    return {action.getName(i).lower(): i for i in range(action.nActions)}


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


focus_events = []  # (role, name) of each node that gained the focus


def on_focus(event):
    try:
        if event.detail1 == 1:
            focus_events.append((event.source.getRoleName(), event.source.name))
    except Exception:
        pass


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

# Only now does run.sh start the program (listening.py says why).
PID = listening_then_pid(sys.argv[1], sys.argv[2])


def wait_for(predicate, timeout=15):
    end = time.time() + timeout
    while time.time() < end:
        pump()
        found = predicate()
        if found:
            return found
        time.sleep(0.3)
    return None


app = the_app()
check(app is not None, "the program is on the accessibility bus")
if app is None:
    sys.exit(1)

window = wait_for(lambda: find(app, "frame", "Kelvara Outlook by ZORVIK"))
check(window is not None, "its window is a frame named 'Kelvara Outlook by ZORVIK'")
if window is None:
    sys.exit(1)

tree = list(walk(window))
frames = [n for n, d in tree if d > 0 and role(n) == "frame"]
check(not frames, "no part of the window poses as a frame (%d do)" % len(frames))

restart = find(window, "push button", "Restart Outlook")
# The window is on the bus before it is shown and active; on a loaded machine
# the focus arrives a moment later, with nothing pressed in between.
check(restart is not None and
      wait_for(lambda: pyatspi.STATE_FOCUSED in states(restart)) is not None,
      "'Restart Outlook' is a push button and has the focus from the start")
card = restart.parent if restart is not None else None
check(card is not None and role(card) == "panel" and card.name == "Kelvara Outlook",
      "its card is a panel named 'Kelvara Outlook'")
check(restart is not None and "Kelvara Outlook" not in restart.description,
      "the button does not repeat its card's title")
check(find(window, "heading", "Kelvara Outlook") is not None,
      "the header title is a heading")
website = find(window, "link", "https://www.zorvik.com")
check(website is not None and "press" in actions(website),
      "the footer address is a link with a press action")

help_button = find(window, "push button", "Help")
check(help_button is not None and "press" in actions(help_button), "Help can be pressed")
del focus_events[:]
help_button.queryAction().doAction(actions(help_button)["press"])

dialog = wait_for(lambda: find(app, "dialog", "How to Use - Kelvara Outlook", prefix=True))
check(dialog is not None, "pressing Help opens the 'How to Use' dialog")
if dialog is None:
    sys.exit(1)
tabs = find(dialog, "page tab list")
check(tabs is not None and tabs.name == "Guide tabs", "the tab list is named 'Guide tabs'")
pages = [tabs.getChildAtIndex(i) for i in range(tabs.childCount)] if tabs else []
check([p.name for p in pages] == ["Kelvara Outlook", "Safe Mode", "Support"],
      "it holds the three guide tabs")
check(len(pages) == 3 and pyatspi.STATE_SELECTED in states(pages[0])
      and pyatspi.STATE_SELECTED not in states(pages[1]),
      "the first tab is selected, the second not")

# Opening Help names the dialog and the selected tab, not the guide: the
# focus is on the tab ("Kelvara Outlook", page tab, "tab 1 of 3", selected),
# no name or description on the way there holds the guide, and no label of
# the dialog (what a screen reader reads out with a dialog that opens) does.
first_guide = ["Use this when Outlook is frozen", "force-closes any running Outlook",
               "Wait a second", "Unsent emails in the Outbox"]
# The innermost focused node: the tab, inside the focused tab list.
focused = wait_for(lambda: ([n for n, _ in walk(dialog)
                             if pyatspi.STATE_FOCUSED in states(n)] or [None])[-1])
check(focused is not None and role(focused) == "page tab" and focused.name == "Kelvara Outlook"
      and focused.description == "tab 1 of 3" and pyatspi.STATE_SELECTED in states(focused),
      "the focus opens on the selected tab 'Kelvara Outlook', 'tab 1 of 3'")
check(bool(wait_for(lambda: ("page tab", "Kelvara Outlook") in focus_events, 5)),
      "opening Help tells screen readers the focus is on the tab 'Kelvara Outlook' (%r)"
      % focus_events)
said_on_opening = [dialog.name, dialog.description]
if tabs is not None:
    said_on_opening += [tabs.name, tabs.description]
if focused is not None:
    said_on_opening += [focused.name, focused.description]
check(not any(part in said for part in first_guide for said in said_on_opening),
      "neither the dialog, the tab list nor the tab says the guide")
labels = [n for n, _ in walk(dialog) if role(n) == "label"
          and pyatspi.STATE_SHOWING in states(n) and len(n.name.split()) >= 3]
check(not any(part in n.name for part in first_guide for n in labels),
      "no label of the dialog holds the guide (%d labels of 3 words or more)" % len(labels))
card = wait_for(lambda: next((n for n, _ in walk(dialog) if n.name == "Kelvara Outlook guide"
                              and pyatspi.STATE_SHOWING in states(n)), None))
check(card is not None and all(part in card.description for part in
                               ["When to use 'Restart Outlook'", "1. Click 'Restart Outlook'",
                                "Good to know", "'End Outlook now' closes it without saving"]),
      "the guide's card reads the guide with its headings and step numbers")
in_card = [n for n, _ in walk(card)] if card is not None else []
check(any(role(n) == "heading" and n.name == "Good to know" for n in in_card),
      "inside the card, 'Good to know' is a heading")
check(any(role(n) == "paragraph" and n.name == "Step 2: Wait a second" for n in in_card),
      "inside the card, a step is read with its number: 'Step 2: Wait a second'")
check(any(role(n) == "paragraph" and n.name.startswith("- Unsent emails") for n in in_card),
      "inside the card, the guide's text is paragraphs")


def check_next_steps_link(links, name):
    check(len(links) == 1 and links[0].name == name and "press" in actions(links[0])
          and links[0].description == "Closes this guide and opens the Next steps window",
          "the guide ends in the link '%s', with a press action and what it does" % name)


check_next_steps_link([n for n, _ in walk(dialog) if role(n) == "link"
                       and pyatspi.STATE_SHOWING in states(n)],
                      "Restart did not help? Open the next steps")

guides = {
    1: ["/safe switch", "File > Options > Add-ins", "resume normal mode", "--safe"],
    2: ["Mon - Sat, 10:00 - 18:00 IST", "%LOCALAPPDATA%\\ZORVIK\\KelvaraOutlook\\app.log"],
}
for index, parts in guides.items():
    if len(pages) != 3:
        break
    page = pages[index]
    page.queryAction().doAction(actions(page)["press"])
    selected = wait_for(lambda: pyatspi.STATE_SELECTED in states(page))
    check(bool(selected), "pressing '%s' selects it" % page.name)
    check(page.description == "tab %d of 3" % (index + 1),
          "the '%s' tab says 'tab %d of 3', not its guide" % (page.name, index + 1))
    scroll = wait_for(lambda: next(
        (n for n, _ in walk(dialog) if n.name == page.name + " guide"
         and pyatspi.STATE_SHOWING in states(n)), None))
    check(scroll is not None and all(p in scroll.description for p in parts),
          "the '%s' guide's card reads out the whole guide" % page.name)
    links = [n for n, _ in walk(dialog) if role(n) == "link"
             and pyatspi.STATE_SHOWING in states(n)]
    if index == 2:
        check(len(links) == 2 and all("press" in actions(n) for n in links),
              "both contact links have a press action")
    else:
        check_next_steps_link(links, "Safe Mode did not help? Open the next steps")

print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
