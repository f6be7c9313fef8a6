"""What a screenshot of the chart window must show for it to hold a chart.

The chart window draws its designed area (7380 x 8604 twips) scaled to fit
its client area with one scale for both directions, centred. The plot square
lies at 840, 2760 twips in that area with a side of 5175 twips. A chart is
there when, at the place the plot square must have at the window's present
size, the screenshot shows the square's dark outline, several grey grid
lines across it each way, and dark curves inside it.
"""

DESIGN_WIDTH = 7380.0
DESIGN_HEIGHT = 8604.0
PLOT_LEFT = 840.0
PLOT_TOP = 2760.0
PLOT_SIDE = 5175.0


def plot_square(width, height):
    """(left, top, side) of the plot square in client pixels."""
    scale = min(width / DESIGN_WIDTH, height / DESIGN_HEIGHT)
    ox = (width - DESIGN_WIDTH * scale) / 2
    oy = (height - DESIGN_HEIGHT * scale) / 2
    return (ox + PLOT_LEFT * scale, oy + PLOT_TOP * scale, PLOT_SIDE * scale)


def _dark(r, g, b):
    return r + g + b < 3 * 110


def _grey(r, g, b):
    # The grid's grey (128, 128, 128), lightened where smoothing spreads a
    # line over two pixel rows; neutral, unlike any coloured pixel.
    return 96 <= r <= 215 and abs(r - g) <= 10 and abs(r - b) <= 10


def _line_rows(image, x0, x1, y0, y1, predicate, min_run):
    """Rows y0..y1 that hold a run of at least min_run pixels between x0 and
    x1 meeting `predicate`, grouped into lines (adjacent rows are one line)."""
    lines = []
    previous = None
    for y in range(y0, y1 + 1):
        best = run = 0
        for x in range(x0, x1 + 1):
            if predicate(*image.pixel(x, y)):
                run += 1
                if run > best:
                    best = run
            else:
                run = 0
        if best >= min_run:
            if previous is None or y != previous + 1:
                lines.append(y)
            previous = y
    return lines


def _line_columns(image, x0, x1, y0, y1, predicate, min_run):
    lines = []
    previous = None
    for x in range(x0, x1 + 1):
        best = run = 0
        for y in range(y0, y1 + 1):
            if predicate(*image.pixel(x, y)):
                run += 1
                if run > best:
                    best = run
            else:
                run = 0
        if best >= min_run:
            if previous is None or x != previous + 1:
                lines.append(x)
            previous = x
    return lines


def below_menu(image, menu_height):
    """The window's picture without the menu bar on top: its chart area."""
    start = 3 * image.width * menu_height
    return type(image)(image.width, image.height - menu_height, image.pixels[start:])


def _white(r, g, b):
    return r + g + b >= 3 * 250


def status_line_height(image, chrome):
    """The height of the status line along the bottom of the window's
    picture: the rows there, at most `chrome`, whose left pixel is not the
    chart area's white."""
    rows = 0
    while rows < chrome and not _white(*image.pixel(0, image.height - 1 - rows)):
        rows += 1
    return rows


def chart_problems(image, chrome=0):
    """Why the screenshot of the chart window, whose menu bar on top and
    status line below take `chrome` pixel rows together, does not show a
    chart; empty when it does."""
    status = status_line_height(image, chrome)
    image = below_menu(image, chrome - status)
    image = type(image)(image.width, image.height - status,
                        image.pixels[: 3 * image.width * (image.height - status)])
    left, top, side = plot_square(image.width, image.height)
    l, t, s = int(round(left)), int(round(top)), int(round(side))
    r, b = l + s, t + s
    if s < 100 or r >= image.width or b >= image.height:
        return [f"window {image.width}x{image.height} too small for a plot square"]
    problems = []

    # The outline: each edge a dark line over nearly its whole length, found
    # within two pixels of where it must be.
    edge = int(0.9 * s)
    inner = (l + 3, r - 3)
    if not _line_rows(image, *inner, t - 2, t + 2, _dark, edge):
        problems.append(f"no dark top edge of the plot square near y={t}")
    if not _line_rows(image, *inner, b - 2, b + 2, _dark, edge):
        problems.append(f"no dark bottom edge of the plot square near y={b}")
    if not _line_columns(image, l - 2, l + 2, t + 3, b - 3, _dark, edge):
        problems.append(f"no dark left edge of the plot square near x={l}")
    if not _line_columns(image, r - 2, r + 2, t + 3, b - 3, _dark, edge):
        problems.append(f"no dark right edge of the plot square near x={r}")

    # The grid: curves, weight lines and labels cut the grid lines into
    # pieces; an eighth of the side is still far longer than any stroke of a
    # letter.
    run = s // 8
    rows = _line_rows(image, l + 3, r - 3, t + 4, b - 4, _grey, run)
    columns = _line_columns(image, l + 4, r - 4, t + 3, b - 3, _grey, run)
    if len(rows) < 3:
        problems.append(f"{len(rows)} grey horizontal grid lines in the plot, expected several")
    if len(columns) < 3:
        problems.append(f"{len(columns)} grey vertical grid lines in the plot, expected several")

    # Curves and weight lines: dark pixels inside the square, well away from
    # its outline.
    dark = 0
    for y in range(t + 5, b - 4):
        for x in range(l + 5, r - 4):
            if _dark(*image.pixel(x, y)):
                dark += 1
    if dark < 4 * s:
        problems.append(f"only {dark} dark pixels inside the plot, no curves")
    return problems


def share_different(first, second):
    """Share of the pixels that differ between two pictures of one size."""
    if (first.width, first.height) != (second.width, second.height):
        return 1.0
    a, b = first.pixels, second.pixels
    differing = sum(1 for i in range(0, len(a), 3) if a[i : i + 3] != b[i : i + 3])
    return differing / (first.width * first.height)
