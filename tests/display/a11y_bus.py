#!/usr/bin/python3
# The program as a screen reader reads it, through the desktop's accessibility bus (AT-SPI):
# run by a11y_bus.sh with the program already started. Debian's own python3 runs it, with
# Debian's python3-pyatspi. Presses "Generuj náhodné" through its action, reads the three
# tables through their table interface, walks the city table with real keys, and reads the
# names and descriptions of the count arrows (and their tab stop's value), the map and the
# commands of "Řeš optimální" added for the paces. Exits non-zero at the first fault.
import math
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

HEADERS = ["Město", "X", "Y", "Vzdálenost"]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def pump(seconds=0.0):
    """Lets the bus deliver what it has; for a while when asked."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(what, probe, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        try:
            found = probe()
        except Exception:  # an object may go away while the program changes
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail("timed out waiting for " + what)


def walk(acc, depth=0):
    yield acc
    if depth > 12:
        return
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        # A table's cells are read through the table; the walk stays out of them.
        if child is not None and child.getRole() not in (
            pyatspi.ROLE_TABLE_CELL,
            pyatspi.ROLE_TABLE_COLUMN_HEADER,
            pyatspi.ROLE_TABLE_ROW_HEADER,
        ):
            yield from walk(child, depth + 1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        # The application reads by the program's name, as its windows' titles do.
        if app is not None and app.name == "Trasimo":
            return app
    return None


def frame(app, title):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRole() == pyatspi.ROLE_FRAME and child.name == title:
            return child
    return None


def find(root, role, name=None):
    for acc in walk(root):
        if acc.getRole() == role and (name is None or acc.name == name):
            return acc
    return None


def press(acc, what):
    actions = acc.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check(names, what + " offers no action")
    actions.doAction(0)


def table_of(app, title):
    window = wait_for("the window " + title, lambda: frame(app, title))
    return wait_for("a table in " + title, lambda: find(window, pyatspi.ROLE_TABLE)).queryTable()


def cell(table, row, col):
    return table.getAccessibleAt(row, col).name


def distance(x1, y1, x2, y2):
    return int(math.floor(math.sqrt((x1 - x2) ** 2 + (y1 - y2) ** 2) + 0.5))


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def main():
    app = wait_for("the program on the bus", application)
    main_window = wait_for("the main window", lambda: frame(app, "Trasimo"))
    count_edit = wait_for("the count edit", lambda: find(main_window, pyatspi.ROLE_TEXT))
    n = int(text_of(count_edit))
    check(n == 6, "the count control starts at 6, reads %d" % n)

    # The count arrows: named for the step they make, telling the count they step.
    up = find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Zvýšit počet měst")
    down = find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Snížit počet měst")
    check(up is not None and down is not None, "the count arrows are named")
    check(up.description == "Počet měst: 6", "the up arrow tells: %r" % up.description)
    check(down.description == "Počet měst: 6", "the down arrow tells: %r" % down.description)
    # The arrows' stop of the tab order holds the count as a value, within its bounds.
    pair = find(main_window, pyatspi.ROLE_SPIN_BUTTON, "Počet měst:")
    check(pair is not None, "the arrows' tab stop is a spin button named for the count")
    value = pair.queryValue()
    check((value.currentValue, value.minimumValue, value.maximumValue) == (6, 0, 100),
          "the count's value and bounds read %r" % (
              (value.currentValue, value.minimumValue, value.maximumValue),))
    # The commands added to "Řeš optimální" are read by name; "Zastavit" is unavailable
    # while no run goes on.
    for name in ["Plné tempo", "Pomalé tempo", "Po krocích", "Další krok", "Zastavit"]:
        check(find(main_window, pyatspi.ROLE_MENU_ITEM, name) is not None
              or find(main_window, pyatspi.ROLE_RADIO_MENU_ITEM, name) is not None
              or find(main_window, pyatspi.ROLE_CHECK_MENU_ITEM, name) is not None,
              "the menu item %s is read by name" % name)
    stop_item = find(main_window, pyatspi.ROLE_MENU_ITEM, "Zastavit")
    check(not stop_item.getState().contains(pyatspi.STATE_ENABLED),
          "Zastavit is unavailable while no run goes on")

    # The labels' hints are their descriptions.
    hints = {acc.description for acc in walk(main_window) if acc.getRole() == pyatspi.ROLE_LABEL}
    check("Nalezený minimální součet spojů - brutální silou" in hints, "hints as descriptions")

    press(find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Generuj náhodné"), "Generuj náhodné")
    cities = table_of(app, "Souřadnice")
    wait_for("N + 1 rows in the city table", lambda: cities.nRows == n + 1)
    check(cities.nColumns == 4, "4 columns, not %d" % cities.nColumns)
    headers = [cities.getColumnHeader(c).name for c in range(4)]
    check(headers == HEADERS, "column headers %r" % headers)
    check([cell(cities, 0, c) for c in range(4)] == HEADERS, "row 0 reads the headers")

    def read_cities():
        rows = []
        for r in range(1, n + 1):
            rows.append((cell(cities, r, 0), int(cell(cities, r, 1)), int(cell(cities, r, 2)),
                         int(cell(cities, r, 3))))
        return rows

    rows = read_cities()
    check([row[0] for row in rows] == ["A", "B", "C", "D", "E", "F"], "names %r" % rows)
    for i, (name, x, y, leg) in enumerate(rows):
        _, nx, ny, _ = rows[(i + 1) % n]
        check(leg == distance(x, y, nx, ny), "the leg of %s is %d" % (name, leg))
    row_header = cities.getRowHeader(2)
    check(row_header is not None and row_header.name == "B", "row 2's header names city B")

    # The map: named, and described by what it shows.
    map_window = wait_for("the map window", lambda: frame(app, "Mapa"))
    picture = wait_for("the map image", lambda: find(map_window, pyatspi.ROLE_IMAGE, "Mapa"))
    check(picture.description == "6 měst a okružní cesta",
          "the map is described as %r" % picture.description)

    # One distance and one link, read from their tables once they are shown.
    menu = lambda name: find(main_window, pyatspi.ROLE_MENU_ITEM, name)
    press(menu("Tabulka vzdálenosti měst - pro náhodné"), "the distance table's menu item")
    distances = table_of(app, "Vzdálenosti měst")
    check(distances.nRows == n + 1 and distances.nColumns == n + 1, "the distance table's size")
    a, b = rows[1], rows[4]
    check(cell(distances, 2, 5) == str(distance(a[1], a[2], b[1], b[2])),
          "distance B-E reads %r" % cell(distances, 2, 5))
    check(distances.getColumnHeader(5).name == "E", "the distance column's header")
    press(menu("Tabulka vzdálenosti měst - pro ruční zadání"), "the link table's menu item")
    links = table_of(app, "Ruční spoje")
    check(links.nRows == n + 1, "the link table has a row for each city")
    check(cell(links, 3, 3) == "0" and cell(links, 3, 0) == "C", "link table's row of city C")

    # The brute-force search ends with the shortest round trip in the table and its length
    # in its label: the legs read there add up to it.
    press(menu("Řešení brutální silou"), "the brute-force menu item")
    shown = wait_for("the search's length", lambda: [
        acc.name for acc in walk(main_window)
        if acc.getRole() == pyatspi.ROLE_LABEL
        and acc.description == "Nalezený minimální součet spojů - brutální silou"
        and acc.name != "0000"])
    rows = read_cities()
    check(sum(row[3] for row in rows) == int(shown[0]),
          "legs %r add up to the length shown, %s" % ([r[3] for r in rows], shown[0]))

    # The keyboard walk: every key moves the current cell, which is reported as the focus.
    focused = []
    pyatspi.Registry.registerEventListener(
        lambda event: focused.append(event.source) if event.detail1 == 1 else None,
        "object:state-changed:focused")
    pump(0.2)
    window_id = subprocess.run(["xdotool", "search", "--name", "^Souřadnice$"],
                               capture_output=True, text=True).stdout.split()
    check(window_id, "the city table's window on the X server")
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id[0]], check=True)
    table_object = find(frame(app, "Souřadnice"), pyatspi.ROLE_TABLE)

    def reported(row, col):
        for source in reversed(focused):
            try:
                index = source.getIndexInParent()
                return (cities.getRowAtIndex(index), cities.getColumnAtIndex(index),
                        source.name) == (row, col, cell(cities, row, col))
            except Exception:
                return False
        return False

    wait_for("the grid taking the keyboard", lambda: reported(1, 1))
    steps = [("Down", 2, 1), ("Right", 2, 2), ("End", 2, 3), ("ctrl+End", n, 3),
             ("Home", n, 1), ("ctrl+Home", 1, 1), ("Next", n, 1), ("Prior", 1, 1),
             ("shift+Right", 1, 2), ("Up", 1, 2)]
    for key, row, col in steps:
        focused.clear()
        subprocess.run(["xdotool", "key", key], check=True)
        wait_for("%s reported at (%d, %d)" % (key, row, col), lambda: reported(row, col), 3)
        state = cities.getAccessibleAt(row, col).getState()
        check(state.contains(pyatspi.STATE_FOCUSED), "%s: the cell is focused" % key)
    check(table_object.getState().contains(pyatspi.STATE_FOCUSED), "the table keeps the focus")
    print("a11y bus: %d cities read, %d keys walked" % (n, len(steps)))


main()
