"""The input window as a user meets it: where its buttons and boxes are on
the screen, and typing an aircraft into it with real keys.

Places are the window's design in twips (1440 to the inch) from the top-left
corner of the area under the window's menu bar, turned into pixels by the
screen's resolution, as the application places them.
"""

from desktop import E2EFailure, log, pixels_from_twips, wait_for

INPUT_TITLE = "PaveChart"
CHART_TITLE = "PaveChart - Design Chart"
ABOUT_TITLE = "About PaveChart"
COUNT_TITLE = "Incorrect Number of Tires"
PRINT_TITLE = "Print Design Chart"
FLEXIBLE_TITLE = "Flexible Design Chart"
RIGID_TITLE = "Rigid Design Chart"
UNSAVED_TITLE = "Save Changes"
LIBRARY_TITLE = "Open from Library"
SAVE_CHART_TITLE = "Save Chart As"

# Command buttons: left, top, width, height (twips).
BUTTONS = {
    "cmdFlexCht": (8880, 3120, 2055, 495),
    "cmdRigidCht": (8880, 3840, 2055, 495),
    "cmdPrintFlexCht": (8880, 4560, 2055, 495),
    "cmdPrintRigidCht": (8880, 5280, 2055, 495),
    "cmdExit": (8880, 6000, 2055, 495),
    "cmdAbout": (8880, 6720, 2055, 495),
}

# The About window's Close button, in the About window's client area.
CLOSE_BUTTON = (6720, 5760, 1215, 495)

# Designed outer size of the chart window (twips).
CHART_WINDOW_SIZE = (7380, 8604)


def box_rect(number):
    """Text1 to Text6: the aircraft rows; Text7 on: the tire coordinates."""
    if 1 <= number <= 6:
        return (3360, 480 * number, 3255, 285)
    if 7 <= number <= 46:
        tire = (number - 5) // 2
        is_y = number % 2 == 0
        if tire <= 10:
            left = 840 + 720 * (tire - 1)
            top = 5640 if is_y else 5280
        else:
            left = 840 + 720 * (tire - 11)
            top = 6960 if is_y else 6600
        return (left, top, 615, 285)
    raise ValueError(f"no box Text{number}")


def centre(rect, dpi):
    left, top, width, height = rect
    return (
        pixels_from_twips(left + width / 2, dpi),
        pixels_from_twips(top + height / 2, dpi),
    )


class Aircraft:
    """What a user types: name, weights (kN), percentage on the main gear,
    tire pressure (MPa), tire count and tire centres (cm)."""

    def __init__(self, name, max_weight, min_weight, percent, pressure, count, tires):
        self.name = name
        self.max_weight = max_weight
        self.min_weight = min_weight
        self.percent = percent
        self.pressure = pressure
        self.count = count
        self.tires = tires


# A twin-tandem gear: four tires, 147 cm apart along the travel and 140 cm
# across it.
TWIN_TANDEM = Aircraft("E2E Twin Tandem", "1700", "900", "47.5", "1.38", "4",
                       [("0", "0"), ("0", "140"), ("147", "0"), ("147", "140")])

# One tire far too heavily loaded for either chart's scales.
HEAVY_SINGLE = Aircraft("E2E Heavy Single", "5000", "4000", "100", "2", "1", [("0", "0")])


class InputWindow:
    """The running application's input window on one desktop."""

    def __init__(self, desktop, window, dpi):
        self.desktop = desktop
        self.window = window
        self.dpi = dpi
        self._menu_height = None

    def menu_height(self):
        """The height of the window's menu bar, pixels: found where the white
        inside of Text1 begins, down the middle of the box."""
        if self._menu_height is None:
            image = self.desktop.screenshot(self.window)
            left, top, width, height = box_rect(1)
            x = pixels_from_twips(left + width / 2, self.dpi)
            inside = pixels_from_twips(height, self.dpi) // 2
            for y in range(image.height - inside):
                if all(image.pixel(x, y + d) == (255, 255, 255) for d in range(inside)):
                    # One pixel of the box's frame lies above its white inside.
                    self._menu_height = max(0, y - 1 - pixels_from_twips(top, self.dpi))
                    break
            else:
                raise E2EFailure("Text1 not found in the input window")
            log(f"menu bar: {self._menu_height} pixels")
        return self._menu_height

    def origin(self):
        x, y, _, _ = self.desktop.geometry(self.window)
        return x, y + self.menu_height()

    def exit(self, app):
        """Exit, discarding the aircraft if the application asks to save it;
        the application must end with status 0."""
        self.click_button("cmdExit")

        def probe():
            if not app.running():
                return "ended"
            return "asked" if self.desktop.windows(UNSAVED_TITLE) else None

        if wait_for("the application to end or ask about its changes", probe, 20.0) == "asked":
            answer(self.desktop, UNSAVED_TITLE, "alt+d")
        status = app.wait_exit()
        if status != 0:
            raise E2EFailure(f"the application ended with status {status} after Exit, expected 0")

    def click_at(self, rect):
        ox, oy = self.origin()
        cx, cy = centre(rect, self.dpi)
        self.desktop.click(ox + cx, oy + cy)

    def click_button(self, name):
        log(f"click {name}")
        self.click_at(BUTTONS[name])

    def click_box(self, number):
        """Clicks into box Textn and waits until the window holds the
        keyboard. The box selects its whole text as it takes the focus, so
        what is typed next replaces it.

        With no window manager, a window that has lost the keyboard (to the
        chart window, or to a closed message box) gets it back only from the
        click itself: keys sent before that would go astray."""
        self.click_at(box_rect(number))
        wait_for(
            f"the input window to take the keyboard after a click in Text{number}",
            lambda: self.desktop.focused_window() == self.window,
            10.0,
        )

    def park_pointer(self):
        """Puts the pointer over an empty part of the window, so that key
        events reach it even while no window holds the keyboard focus."""
        ox, oy = self.origin()
        x, y = centre((9000, 8000, 1000, 500), self.dpi)
        self.desktop.run("xdotool", "mousemove", "--sync", str(ox + x), str(oy + y))

    def type_aircraft(self, aircraft):
        """Types the aircraft from Text1 on, moving with Enter, and with Tab
        from the minimum weight to the percentage. The focus must be in
        Text1 with its text selected (or empty). The last Enter, from the y
        box of the last tire, brings the focus back to Text1."""
        d = self.desktop
        log(f"type aircraft {aircraft.name!r}")
        d.type(aircraft.name)
        d.key("Return")
        d.type(aircraft.max_weight)
        d.key("Return")
        d.type(aircraft.min_weight)
        d.key("Tab")
        d.type(aircraft.percent)
        d.key("Return")
        d.type(aircraft.pressure)
        d.key("Return")
        d.type(aircraft.count)
        d.key("Return")
        self.type_tires(aircraft.tires)

    def type_tires(self, tires):
        """From Text7 on: x, Enter, y, Enter for each tire."""
        for x, y in tires:
            self.desktop.type(x)
            self.desktop.key("Return")
            self.desktop.type(y)
            self.desktop.key("Return")


def answer(desktop, title, key="Return", timeout=30.0):
    """Waits for the modal box titled `title` and answers it with a key; the
    box must go."""
    box = desktop.wait_window(title, timeout)
    log(f"box {title!r} shown; answering with {key}")
    desktop.key(key)
    desktop.wait_no_window(title)
    return box


def wait_for_one_of(desktop, titles, timeout=60.0):
    """The first of the titled windows to appear: (title, id)."""

    def probe():
        for title in titles:
            ids = desktop.windows(title)
            if ids:
                return (title, ids[0])
        return None

    return wait_for(" or ".join(repr(t) for t in titles), probe, timeout)


def expect_no_window(desktop, title):
    ids = desktop.windows(title)
    if ids:
        raise E2EFailure(f"a window titled {title!r} is shown and should not be")
