#!/usr/bin/python3
"""Prints what the accessibility bus shows of one running program.

Usage: atspi_dump.py PID

One line per object, fields separated by tabs:
  N  depth  role  name  states  x,y,w,h  text
and for every table (a report list) its header and cells:
  H  column  caption  x,y,w,h
  C  row  column  text  selected(0/1)  x,y,w,h
The program is looked for on the bus for a few seconds; exit status 2 when it
never shows up.
"""
import sys
import time

import pyatspi

STATES = {
    pyatspi.STATE_SHOWING: "showing",
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_SELECTED: "selected",
    pyatspi.STATE_EDITABLE: "editable",
    pyatspi.STATE_ENABLED: "enabled",
}


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", "\\n")


def extents(acc):
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return "%d,%d,%d,%d" % (e.x, e.y, e.width, e.height)
    except NotImplementedError:
        return ""


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return ""


def states_of(acc):
    s = acc.getState()
    return ",".join(name for state, name in STATES.items() if s.contains(state))


def dump_table(acc, out):
    table = acc.queryTable()
    for c in range(table.nColumns):
        header = table.getColumnHeader(c)
        caption = header.name if header is not None else ""
        out.append("H\t%d\t%s\t%s" % (c, clean(caption), extents(header) if header is not None else ""))
    for r in range(table.nRows):
        selected = 1 if table.isRowSelected(r) else 0
        for c in range(table.nColumns):
            cell = table.getAccessibleAt(r, c)
            text = cell.name if cell is not None else ""
            out.append("C\t%d\t%d\t%s\t%d\t%s" % (r, c, clean(text), selected,
                                                   extents(cell) if cell is not None else ""))


def walk(acc, depth, out):
    role = acc.getRoleName()
    out.append("N\t%d\t%s\t%s\t%s\t%s\t%s" % (depth, role, clean(acc.name), states_of(acc), extents(acc),
                                            clean(text_of(acc))))
    try:
        acc.queryTable()
        dump_table(acc, out)
        return
    except NotImplementedError:
        pass
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)


def find_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def main():
    pid = int(sys.argv[1])
    deadline = time.time() + 10
    app = find_app(pid)
    while app is None and time.time() < deadline:
        time.sleep(0.2)
        app = find_app(pid)
    if app is None:
        print("the program %d is not on the accessibility bus" % pid, file=sys.stderr)
        return 2
    out = []
    walk(app, 0, out)
    sys.stdout.write("\n".join(out) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
