/*
 * Lays out the fleet table as a paged landscape report. drawFleetReport turns the device's page to
 * landscape with no margins, then feeds one ReportWriter the title and the pavements, aircraft,
 * ratio, figures and notes sections in that order. Each section builds Columns and Rows of Cells
 * and hands them to the writer. The writer measures them with its own painter in device pixels and
 * moves one vertical position down the page. It draws a page's footer only when leaving that page,
 * so finish must come last. fleetReportPdf runs the same drawing into an in-memory PDF.
 */
#include "charts/qt/fleetreport.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "charts/qt/chartfont.h"
#include "charts/qt/fleettext.h"

namespace pavechart {
namespace {

// The page margin on every side, the padding inside each table cell and the body text size; all
// lengths in millimetres are turned into device pixels by ReportWriter::px.
constexpr double kMarginMm = 12;
constexpr double kPaddingMm = 1.2;
constexpr double kBodyPoints = 8.5;
// Pavements side by side in the ratio table of one page, and their widest
// column.
constexpr std::size_t kPavementsPerTable = 10;
// Upper bound on a ratio-table pavement column; narrower columns are used when ten pavements would
// not fit beside the aircraft column.
constexpr double kWidestPavementMm = 30;

// A table column: its header text, its width in millimetres and how its cells' text is aligned
// horizontally.
struct Column {
    Column(QString h, double w, Qt::Alignment a = Qt::AlignLeft)
        : header(std::move(h)), widthMm(w), align(a) {}
    QString header;
    double widthMm;
    Qt::Alignment align;
};

// One table cell's text, optional fill colour and weight; a default Cell is empty, unfilled and
// regular.
struct Cell {
    Cell(QString t = {}, QColor b = {}, bool strong = false)
        : text(std::move(t)), background(b), bold(strong) {}
    QString text;
    QColor background;  // invalid: none
    bool bold;
};

using Row = std::vector<Cell>;

// Lays text and tables down the pages of the device, a new page where the
// next piece does not fit, each page with the report's title and its number
// at its foot.
class ReportWriter {
public:
    // Begins painting at once, so the painter stays active for the writer's whole life until
    // finish ends it.
    ReportWriter(QPagedPaintDevice& device, QString footer)
        : device_(device), footer_(std::move(footer)) {
        if (!painter_.begin(&device_)) {
            throw std::runtime_error("the report's pages cannot be painted");
        }
        // Device pixels per millimetre; at the PDF's 600 dpi this is about 23.6, so the 12 mm
        // margin is about 283 pixels.
        pxPerMm_ = device_.logicalDpiX() / 25.4;
        // drawFleetReport sets zero margins first, so this rectangle is the whole page and the
        // writer's own margins are the only ones.
        const QRect page = device_.pageLayout().paintRectPixels(device_.logicalDpiX());
        width_ = page.width() - 2 * px(kMarginMm);
        // The last usable y leaves the bottom margin plus 6 mm for the footer, which is drawn 2 mm
        // below this line and 5 mm high.
        bottom_ = page.height() - px(kMarginMm) - px(6);
        top_ = px(kMarginMm);
        y_ = top_;
        body_ = chartFont(kBodyPoints);
    }

    double px(double mm) const { return mm * pxPerMm_; }
    double widthMm() const { return width_ / pxPerMm_; }

    // The big bold title, then a smaller line under it and 3 mm of space.
    void title(const QString& text, const QString& under) {
        QFont big = chartFont(16);
        big.setBold(true);
        paragraph(text, big);
        paragraph(under, chartFont(10));
        y_ += px(3);
    }

    // Asks for the heading's line plus 20 mm, so at least that much of what follows lands on the
    // same page as the heading.
    void heading(const QString& text) {
        QFont font = chartFont(11.5);
        font.setBold(true);
        // A heading is never the last line of a page.
        ensure(lineHeight(font) + px(20));
        y_ += px(3);
        paragraph(text, font);
        y_ += px(1);
    }

    // Measures the wrapped text in a box of almost unlimited height to learn its real height,
    // moves to a new page if that height does not fit, then draws it and leaves 0.8 mm below.
    void paragraph(const QString& text, const QFont& font) {
        painter_.setFont(font);
        const QRectF box(left(), y_, width_, 1e6);
        const QRectF used = painter_.boundingRect(box, Qt::TextWordWrap, text);
        ensure(used.height());
        painter_.drawText(QRectF(left(), y_, width_, used.height()), Qt::TextWordWrap, text);
        y_ += used.height() + px(0.8);
    }

    void paragraph(const QString& text) { paragraph(text, body_); }

    // Starts a new page unless about `lines` lines of the body's text fit.
    void keepWithNext(std::size_t lines) {
        // Each line is counted as a table row of body text: one line height plus top and bottom
        // padding.
        const double needed = static_cast<double>(lines) * (lineHeight(body_) + 2 * px(kPaddingMm));
        // A block taller than a whole page would not fit after a break either, so then no page is
        // started for it.
        if (needed <= bottom_ - top_) ensure(needed);
    }

    // A table whose header is repeated on every page it runs onto. A table
    // that fits on a page is not split: it starts on the next one instead.
    void table(const std::vector<Column>& columns, const std::vector<Row>& rows) {
        QFont header = body_;
        header.setBold(true);
        const auto headerRow = [&] {
            Row row;
            for (const Column& c : columns)
                row.push_back({c.header, QColor(0xec, 0xef, 0xf1), true});
            return row;
        };
        const Row head = headerRow();
        // Sums the header and every row to see whether the whole table fits on an empty page.
        double whole = rowHeight(columns, head);
        for (const Row& row : rows)
            whole += rowHeight(columns, row);
        if (whole <= bottom_ - top_) {
            ensure(whole);
        } else {
            // Too long for any page: it only needs the header and first row to fit before it
            // starts, and then runs onto further pages.
            ensure(rowHeight(columns, head) + rowHeight(columns, rows.front()));
        }
        drawRow(columns, head);
        for (const Row& row : rows) {
            const double height = rowHeight(columns, row);
            // Each page break inside the table repeats the header at the top of the new page.
            if (y_ + height > bottom_) {
                newPage();
                drawRow(columns, head);
            }
            drawRow(columns, row);
        }
        y_ += px(2);
    }

    // One row of cells without a header, as a legend.
    void band(const std::vector<Column>& columns, const Row& row) {
        ensure(rowHeight(columns, row));
        drawRow(columns, row);
        y_ += px(2);
    }

    // Draws the current page's footer, which newPage would otherwise draw, and ends the painter so
    // the device can complete its output.
    void finish() {
        drawFooter();
        painter_.end();
    }

private:
    double left() const { return px(kMarginMm); }

    // Measured against the device so the spacing is in the same pixels as the page.
    double lineHeight(const QFont& font) const {
        return QFontMetricsF(font, &device_).lineSpacing();
    }

    QFont fontOf(const Cell& cell) const {
        QFont font = body_;
        font.setBold(cell.bold);
        return font;
    }

    // A row is as tall as its tallest wrapped cell plus top and bottom padding. Each cell wraps
    // within its column width less padding on both sides. Cells beyond the columns are ignored,
    // and missing cells add nothing. It changes the painter's font as a side effect.
    double rowHeight(const std::vector<Column>& columns, const Row& row) {
        double height = 0;
        for (std::size_t i = 0; i < columns.size() && i < row.size(); ++i) {
            painter_.setFont(fontOf(row[i]));
            const QRectF box(0, 0, px(columns[i].widthMm - 2 * kPaddingMm), 1e6);
            height = std::max(height,
                              painter_.boundingRect(box, Qt::TextWordWrap, row[i].text).height());
        }
        return height + 2 * px(kPaddingMm);
    }

    // Fills and frames each column's box left to right, then advances y by the row's height; a row
    // shorter than the columns gets empty, unfilled cells for the rest.
    void drawRow(const std::vector<Column>& columns, const Row& row) {
        const double height = rowHeight(columns, row);
        double x = left();
        QPen grid(QColor(0x90, 0xa4, 0xae));
        grid.setWidthF(px(0.15));
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const QRectF box(x, y_, px(columns[i].widthMm), height);
            const Cell cell = i < row.size() ? row[i] : Cell{};
            if (cell.background.isValid()) painter_.fillRect(box, cell.background);
            painter_.setPen(grid);
            painter_.drawRect(box);
            painter_.setPen(Qt::black);
            painter_.setFont(fontOf(cell));
            // The text is inset by the padding on all sides and centred vertically, whatever
            // horizontal alignment the column asks for.
            painter_.drawText(
                box.adjusted(px(kPaddingMm), px(kPaddingMm), -px(kPaddingMm), -px(kPaddingMm)),
                static_cast<int>(columns[i].align | Qt::AlignVCenter) | Qt::TextWordWrap,
                cell.text);
            x += box.width();
        }
        y_ += height;
    }

    // Breaks only when the height does not fit and something is already on the page, so a piece
    // taller than a page is drawn from the top instead of breaking again and again.
    void ensure(double height) {
        if (y_ + height > bottom_ && y_ > top_) newPage();
    }

    // The footer goes on the page being left before the device moves on, so every page's footer is
    // drawn exactly once.
    void newPage() {
        drawFooter();
        if (!device_.newPage()) throw std::runtime_error("the report's next page cannot be made");
        y_ = top_;
    }

    void drawFooter() {
        // The page number counts drawn footers, so page 1 is the first one finished.
        ++page_;
        QFont small = chartFont(7.5);
        painter_.setFont(small);
        painter_.setPen(QColor(0x45, 0x5a, 0x64));
        const QRectF foot(left(), bottom_ + px(2), width_, px(5));
        painter_.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, footer_);
        painter_.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                          QStringLiteral("Page %1").arg(page_));
        painter_.setPen(Qt::black);
    }

    QPagedPaintDevice& device_;
    QString footer_;
    QPainter painter_;
    QFont body_;
    double pxPerMm_ = 1;
    double width_ = 0;
    double top_ = 0;
    double bottom_ = 0;
    // Current top of the next piece, in device pixels from the page's top.
    double y_ = 0;
    int page_ = 0;
};

QString name(const std::string& text) {
    return QString::fromStdString(text);
}

QString kindText(ChartKind kind) {
    return kind == ChartKind::Flexible ? QStringLiteral("flexible") : QStringLiteral("rigid");
}

void pavementsSection(ReportWriter& w, const FleetTable& table) {
    w.heading(QStringLiteral("Pavements"));
    std::vector<Row> rows;
    for (const PavementRecord& p : table.pavements) {
        rows.push_back({{name(p.name)},
                        {kindText(p.kind)},
                        {fleetPavementValues(p)},
                        {p.pcr.empty() ? QStringLiteral("—") : name(p.pcr)},
                        {name(p.notes)}});
    }
    // The notes column takes what the fixed columns leave: on A4 landscape, 297 − 24 = 273 mm,
    // less 165 mm, gives 108 mm.
    const double rest = w.widthMm() - 50 - 20 - 50 - 45;
    w.table({{QStringLiteral("Pavement"), 50},
             {QStringLiteral("Kind"), 20},
             {QStringLiteral("Values"), 50},
             {QStringLiteral("Published code"), 45},
             {QStringLiteral("Notes"), rest}},
            rows);
}

void aircraftSection(ReportWriter& w, const FleetTable& table, const FleetReportInfo& info) {
    w.heading(QStringLiteral("Aircraft"));
    std::vector<Row> rows;
    for (std::size_t a = 0; a < table.aircraft.size(); ++a) {
        const FleetRow& row = table.aircraft[a];
        rows.push_back(
            {{name(row.name)},
             {row.problem.empty() ? QString::number(row.weight, 'f', 1) : QStringLiteral("—")},
             {info.aircraftFiles.value(static_cast<qsizetype>(a))},
             {row.source.empty() ? QStringLiteral("—") : name(row.source)}});
    }
    // On A4 landscape the source column gets 273 − 123 = 150 mm.
    const double rest = w.widthMm() - 50 - 28 - 45;
    w.table({{QStringLiteral("Aircraft"), 50},
             {QStringLiteral("Operating weight (kN)"), 28, Qt::AlignRight},
             {QStringLiteral("File"), 45},
             {QStringLiteral("Source of the figures"), rest}},
            rows);
    w.paragraph(QStringLiteral(
        "Check every figure against the manufacturer's current document before design use."));
}

// A one-row legend, one coloured cell per overload band plus a grey cell for figures without an
// answer; each band's text is taken by its index in kOverloadBands.
void legend(ReportWriter& w) {
    std::vector<Column> columns;
    Row row;
    const char* texts[] = {"within 1.00 / 2.75 MPa", "within 1.25 / 3.50 MPa",
                           "within 1.50 / 4.10 MPa", "within 2.00 / 5.50 MPa",
                           "beyond 2.00 / 5.50 MPa"};
    for (std::size_t b = 0; b < kOverloadBands.size(); ++b) {
        columns.emplace_back(QString(), 40, Qt::AlignCenter);
        row.emplace_back(QLatin1String(texts[b]), fleetBandColour(kOverloadBands[b]));
    }
    columns.emplace_back(QString(), 30, Qt::AlignCenter);
    row.emplace_back(QStringLiteral("no answer"), fleetBandColour(std::nullopt));
    w.band(columns, row);
}

void ratioSection(ReportWriter& w, const FleetTable& table) {
    w.heading(QStringLiteral("Overload ratio at the operating weight, governing aircraft in bold"));
    w.paragraph(QStringLiteral(
        "Flexible pavements: the required subgrade strength over S, banded by the overload-ratio "
        "curves 1.00, 1.25, 1.50 and 2.00. Rigid pavements: the slab stress under the origin of "
        "the tire coordinates over 2.75 MPa, banded by the flexural-strength curves 2.75, 3.50, "
        "4.10 and 5.50 MPa. A ratio above 1.00 overloads the pavement; * marks a cell with a "
        "note."));
    legend(w);
    // Tables of about equal width when the pavements need more than one.
    const std::size_t count = table.pavements.size();
    // Number of tables by rounding up, then pavements per table spread evenly: 23 pavements give 3
    // tables of 8, 8 and 7 rather than 10, 10 and 3. With no pavements, perTable is 1 only to
    // avoid a zero step, and no table is drawn.
    const std::size_t tables = (count + kPavementsPerTable - 1) / kPavementsPerTable;
    const std::size_t perTable = tables == 0 ? 1 : (count + tables - 1) / tables;
    for (std::size_t first = 0; first < count; first += perTable) {
        const std::size_t last = std::min(count, first + perTable);
        const double aircraftWidth = 50;
        // Pavement columns share the width beside the 50 mm aircraft column, up to 30 mm each: 8
        // pavements on A4 get (273 − 50) / 8 ≈ 27.9 mm.
        const double width = std::min(
            kWidestPavementMm, (w.widthMm() - aircraftWidth) / static_cast<double>(last - first));
        std::vector<Column> columns{{QStringLiteral("Aircraft (operating weight)"), aircraftWidth}};
        for (std::size_t p = first; p < last; ++p) {
            const PavementRecord& pavement = table.pavements[p];
            columns.push_back({name(pavement.name) + QLatin1Char('\n') + kindText(pavement.kind),
                               width, Qt::AlignCenter});
        }
        std::vector<Row> rows;
        for (std::size_t a = 0; a < table.aircraft.size(); ++a) {
            const FleetRow& aircraft = table.aircraft[a];
            // The weight is rounded to whole kN here and left out for an aircraft with a problem.
            Row row{{name(aircraft.name) +
                     (aircraft.problem.empty()
                          ? QStringLiteral(" (%1 kN)").arg(aircraft.weight, 0, 'f', 0)
                          : QString())}};
            for (std::size_t p = first; p < last; ++p) {
                const FleetCell& cell = table.cell(a, p);
                QString text = fleetRatioText(cell);
                if (fleetCellFlagged(table, a, p)) text += QStringLiteral(" *");
                // A cell is bold when this aircraft is the pavement's governing one; an empty
                // governing entry matches no aircraft.
                row.push_back({text, fleetBandColour(cell.band), table.governing[p] == a});
            }
            rows.push_back(row);
        }
        // A closing row names each pavement's governing aircraft, or a dash when there is none.
        Row governing{{QStringLiteral("Governing aircraft"), QColor(), true}};
        for (std::size_t p = first; p < last; ++p) {
            const auto& g = table.governing[p];
            governing.push_back(
                {g ? name(table.aircraft[*g].name) : QStringLiteral("—"), QColor(), true});
        }
        rows.push_back(governing);
        w.table(columns, rows);
    }
}

void figuresSection(ReportWriter& w, const FleetTable& table) {
    // The heading goes with the first pavement's table.
    w.keepWithNext(table.aircraft.size() + 6);
    w.heading(QStringLiteral("Every figure, pavement by pavement"));
    w.paragraph(QStringLiteral(
        "Allowable weight: the operating weight at which the pavement lies on that curve of the "
        "chart (flexible: overload ratio; rigid: flexural strength), in kN. The governing "
        "aircraft is in bold."));
    for (std::size_t p = 0; p < table.pavements.size(); ++p) {
        const PavementRecord& pavement = table.pavements[p];
        const bool rigid = pavement.kind == ChartKind::Rigid;
        QString about = name(pavement.name) + QStringLiteral(", ") + kindText(pavement.kind) +
                        QStringLiteral(": ") + fleetPavementValues(pavement);
        if (!pavement.pcr.empty()) about += QStringLiteral(", ") + name(pavement.pcr);
        QFont bold = chartFont(9.5);
        bold.setBold(true);
        std::vector<Row> rows;
        for (std::size_t a = 0; a < table.aircraft.size(); ++a) {
            const FleetCell& cell = table.cell(a, p);
            const bool governs = table.governing[p] == a;
            Row row{{name(table.aircraft[a].name), QColor(), governs},
                    {table.aircraft[a].problem.empty() ? QString::number(cell.weight, 'f', 1)
                                                       : QStringLiteral("—")},
                    {fleetRatioText(cell), fleetBandColour(cell.band), governs},
                    {fleetBandText(cell, pavement.kind)}};
            // Only rigid pavements have a stress column, so the columns below follow the same
            // condition.
            if (rigid) row.emplace_back(fleetNumber(cell.stress, 3));
            for (const Answer& weight : cell.allowableWeight)
                row.emplace_back(fleetNumber(weight, 1));
            row.emplace_back(fleetNumber(cell.acr, 1));
            row.emplace_back(cell.verdict ? QLatin1String(pcrVerdictName(*cell.verdict))
                                          : QStringLiteral("—"));
            rows.push_back(row);
        }
        std::vector<Column> columns{{QStringLiteral("Aircraft"), 55},
                                    {QStringLiteral("Weight (kN)"), 20, Qt::AlignRight},
                                    {QStringLiteral("Ratio"), 16, Qt::AlignCenter},
                                    {QStringLiteral("Band"), 30}};
        if (rigid) columns.emplace_back(QStringLiteral("Stress (MPa)"), 18, Qt::AlignRight);
        // Four allowable-weight columns, one per curve of the chart; rigid ones are narrower to
        // make room for the stress column.
        for (std::size_t c = 0; c < 4; ++c) {
            columns.emplace_back(QStringLiteral("Allowable at %1%2 (kN)")
                                     .arg(fleetCurveText(pavement.kind, c),
                                          rigid ? QStringLiteral(" MPa") : QString()),
                                 rigid ? 26.0 : 30.5, Qt::AlignRight);
        }
        columns.emplace_back(QStringLiteral("ACR"), 14, Qt::AlignRight);
        double used = 0;
        for (const Column& c : columns)
            used += c.widthMm;
        // The verdict column takes the rest. Both kinds use 257 mm for the other columns, which on
        // A4 landscape leaves 16 mm.
        columns.emplace_back(QStringLiteral("Code verdict"), w.widthMm() - used);
        // Keeps the bold caption with its table's rows.
        w.keepWithNext(rows.size() + 2);
        w.paragraph(about, bold);
        w.table(columns, rows);
    }
}

void notesSection(ReportWriter& w, const FleetTable& table) {
    std::vector<Row> rows;
    const auto add = [&](const QString& about, const QString& note) {
        // Each note is numbered by its position in the list, starting at 1.
        rows.push_back({{QString::number(rows.size() + 1)}, {about}, {note}});
    };
    bool rigid = false;
    bool coded = false;
    for (const PavementRecord& p : table.pavements) {
        rigid = rigid || p.kind == ChartKind::Rigid;
        coded = coded || !p.pcr.empty();
    }
    for (const FleetRow& row : table.aircraft) {
        const QString origin = fleetOriginNote(row);
        // Origin notes only matter when at least one pavement is rigid, since only the rigid
        // figures depend on the origin.
        if (rigid && !origin.isEmpty())
            add(name(row.name) + QStringLiteral(", rigid pavements"), origin);
    }
    for (std::size_t a = 0; a < table.aircraft.size(); ++a) {
        for (std::size_t p = 0; p < table.pavements.size(); ++p) {
            for (const QString& note : fleetFigureNotes(table, a, p)) {
                add(name(table.aircraft[a].name) + QStringLiteral(" on ") +
                        name(table.pavements[p].name),
                    note);
            }
        }
    }
    // ACR notes only apply to pavements with a published code, and not to aircraft whose problem
    // already gave them a note.
    for (std::size_t p = 0; coded && p < table.pavements.size(); ++p) {
        if (table.pavements[p].pcr.empty()) continue;
        for (std::size_t a = 0; a < table.aircraft.size(); ++a) {
            const FleetCell& cell = table.cell(a, p);
            if (!table.aircraft[a].problem.empty()) continue;
            const QString about = name(table.aircraft[a].name) + QStringLiteral(" on ") +
                                  name(table.pavements[p].name);
            if (!cell.acr.has()) {
                add(about, QStringLiteral("No ACR: %1.").arg(name(cell.acr.reason)));
            } else if (!cell.tirePressureWithin) {
                add(about, QStringLiteral("The tire pressure is above the published code's "
                                          "tire pressure category."));
            }
        }
    }
    w.heading(QStringLiteral("Notes"));
    // With nothing to note, a sentence says so instead of an empty table.
    if (rows.empty()) {
        w.paragraph(
            QStringLiteral("Every figure of the table has an answer, and every aircraft's "
                           "origin is its most loaded point."));
        return;
    }
    w.table({{QStringLiteral("No."), 10, Qt::AlignRight},
             {QStringLiteral("About"), 70},
             {QStringLiteral("Note"), w.widthMm() - 80}},
            rows);
}

}  // namespace

void drawFleetReport(QPagedPaintDevice& device, const FleetTable& table,
                     const FleetReportInfo& info) {
    // Landscape with zero device margins: ReportWriter adds its own margins on the full page.
    QPageLayout layout = device.pageLayout();
    layout.setOrientation(QPageLayout::Landscape);
    layout.setMargins(QMarginsF(0, 0, 0, 0));
    device.setPageLayout(layout);
    ReportWriter w(device, info.title + QStringLiteral(" — ") + info.date);
    w.title(info.title,
            QStringLiteral("Prepared %1 with PaveChart %2. %3 aircraft on %4 pavements.")
                .arg(info.date, info.version)
                .arg(table.aircraft.size())
                .arg(table.pavements.size()));
    pavementsSection(w, table);
    aircraftSection(w, table, info);
    ratioSection(w, table);
    figuresSection(w, table);
    notesSection(w, table);
    w.finish();
}

// Renders at 600 dpi into a byte array on the chosen paper size.
QByteArray fleetReportPdf(const FleetTable& table, const FleetReportInfo& info, PageSize page) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("PaveChart"));
        writer.setTitle(info.title);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(page == PageSize::Letter ? QPageSize::Letter : QPageSize::A4));
        drawFleetReport(writer, table, info);
    }
    return bytes;
}

}  // namespace pavechart
