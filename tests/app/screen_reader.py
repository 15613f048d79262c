"""What a screen reader hears of the running program over AT-SPI.

Run by screen_reader.sh while the program shows the parameters dialog of a project: accepts the
disclaimer if it is up, then checks that every frame of the dialog is heard by its own title,
never by the frame around it, and that a list box is labelled by its own frame.
Usage: screen_reader.py English|metric
"""
import sys
import time

import pyatspi

TIMEOUT = 30  # seconds for the program and its dialog to reach the bus
UNITS = {"English": ("in", "ksi"), "metric": ("mm", "MPa")}


def safe(read, default=None):
    """A node may go while it is read (a window closing): it then reads as Default."""
    try:
        return read()
    except Exception:  # pylint: disable=broad-except
        return default


def children(node):
    count = safe(lambda: node.childCount, 0)
    return [c for c in (safe(lambda i=i: node.getChildAtIndex(i)) for i in range(count)) if c is not None]


def walk(node, frame=None):
    """Every node under Node, with the title of the frame around it."""
    yield node, frame
    inner = node.name if safe(node.getRole) == pyatspi.ROLE_PANEL and safe(lambda: node.name) else frame
    for child in children(node):
        yield from walk(child, inner)


def wait_for(find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    return None


def program():
    return next((a for a in children(pyatspi.Registry.getDesktop(0)) if safe(lambda: a.name) in ("delk", "Brindlecap")), None)


def button(app, name):
    return next((n for n, _ in walk(app) if safe(n.getRole) == pyatspi.ROLE_PUSH_BUTTON and n.name == name), None)


def window(app, name):
    return next((w for w in children(app) if safe(lambda: w.name) == name), None)


def labels_of(node):
    return [r.getTarget(k).name for r in node.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for k in range(r.getNTargets())]


def main():
    length, strength = UNITS[sys.argv[1]]
    app = wait_for(program)
    if app is None:
        sys.exit("the program never came on the accessibility bus")
    accept = wait_for(lambda: button(app, "Accept and Continue") or window(app, "Parameters"))
    if accept is not None and safe(accept.getRole) == pyatspi.ROLE_PUSH_BUTTON:
        accept.queryAction().doAction(0)
    dialog = wait_for(lambda: window(app, "Parameters"))
    if dialog is None:
        sys.exit("no parameters dialog among " + str([safe(lambda: w.name) for w in children(app)]))
    # The pages are built as the dialog shows: heard once the last frame's title has its unit.
    grade = "Roof Bolt Yield Grade (%s)" % strength
    wait_for(lambda: next((True for n, _ in walk(dialog) if safe(lambda: n.name) == grade), None))

    faults = []
    frames = []  # (title of the frame around, frame)
    lists = {}  # frame: labels of the list boxes it holds
    for node, around in walk(dialog):
        role = safe(node.getRole)
        if role == pyatspi.ROLE_PANEL and node.name:
            frames.append((around, node.name))
            if node.name == around:
                faults.append("a frame in %r is heard by its title" % around)
        elif role == pyatspi.ROLE_COMBO_BOX:
            lists.setdefault(around, []).append(labels_of(node))
    for around, title in [("Geology", "Coal Mine Roof Rating"),
                          ("Roof Bolt Manual Selection", "Roof Bolt Diameter (%s)" % length),
                          ("Roof Bolt Manual Selection", grade),
                          ("Support Parameters", "Capacity Determination"),
                          ("Support Parameters", "Support Type")]:
        if (around, title) not in frames:
            faults.append("no frame %r heard in %r" % (title, around))
    for title in ("Roof Bolt Diameter (%s)" % length, grade, "Support Type"):
        if [title] not in lists.get(title, []):
            faults.append("no list box in %r labelled by it: %s" % (title, lists.get(title)))
    if faults:
        print("\n".join(faults + ["frames heard (title, in):"] + ["  %r in %r" % (t, a) for a, t in frames]), file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
