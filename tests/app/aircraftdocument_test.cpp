/*
 * Drives AircraftDocument through the input window's File menu, with every dialog answered in
 * advance by FakeMessageBoxes and all files in a temporary folder. Desk wires the pieces together.
 * Each test queues open and save answers and the reply to the unsaved-changes question, then
 * triggers actions. It then checks the boxes, the title and modified mark, the files on disk, the
 * warnings shown and the recent-files list. Saved files are also read back with
 * files::readAircraftFile, so the window and the command-line tool agree on the format.
 */
#include "app/aircraftdocument.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <sys/stat.h>

#include "app/inputbox.h"
#include "app/inputwindow.h"
#include "app/recentfiles.h"
#include "apptestmain.h"
#include "common/filesizelimit.h"
#include "fakemessageboxes.h"
#include "files/aircraftfile.h"

using namespace pavechart;
using Kind = FakeMessageBoxes::Kind;

// Lets UnsavedAnswer serve as a QTest data column.
Q_DECLARE_METATYPE(pavechart::UnsavedAnswer)

namespace {

// The input window with its File menu, its dialogs answered by the test and
// its recent files kept in a scratch folder.
struct Desk {
    // Members are built in declaration order, so dir exists before settings takes its path, and
    // window and recent exist before document. The library dialog returns libraryAnswer as it
    // stands when called, so a test may set it after construction.
    Desk()
        : settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat),
          recent(settings),
          window(messages),
          document(window, messages, recent, [this](QWidget*) { return libraryAnswer; }) {}

    QString file(const QString& name) const { return dir.filePath(name); }

    // Boxes are numbered from 1; boxes past the end of texts are emptied.
    void fill(const QStringList& texts) {
        for (int n = 1; n <= 46; ++n)
            window.box(n)->setText(n <= texts.size() ? texts[n - 1] : QString());
    }
    QStringList texts() const {
        QStringList all;
        for (int n = 1; n <= 46; ++n)
            all << window.box(n)->text();
        return all;
    }
    // Types into a box as the user would: a change the undo history records.
    void type(int box, const QString& text) {
        window.box(box)->setFocus();
        QTest::keyClicks(window.box(box), text);
    }
    // Queues the path the next save dialog returns.
    void saveAnswer(const QString& path) { messages.saveAnswers.push_back(FileChoice{path, {}}); }

    // Deleted with its contents when the Desk goes out of scope.
    QTemporaryDir dir;
    QSettings settings;
    RecentFiles recent;
    FakeMessageBoxes messages;
    InputWindow window;
    std::optional<QString> libraryAnswer;
    AircraftDocument document;
};

// Pads the given texts with empty ones up to all 46 boxes.
QStringList boxTexts(std::initializer_list<QString> first) {
    QStringList texts(first);
    while (texts.size() < 46)
        texts << QString();
    return texts;
}

// True only if the file opened and every byte was written.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable or missing file gives an empty array.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class AircraftDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void savedTextsOpenAgainUnchanged_data();
    void savedTextsOpenAgainUnchanged();
    void titleCarriesFileAndModifiedMark();
    void trackEditIsAChangeToSave();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void unreadableFileLeavesTheWindowAsItWas_data();
    void unreadableFileLeavesTheWindowAsItWas();
    void failedSaveSaysSoAndKeepsTheChanges();
    void saveOntoAFillingDiskKeepsTheOldFile_data();
    void saveOntoAFillingDiskKeepsTheOldFile();
    void textThatWouldNotReadBackIsNotSaved_data();
    void textThatWouldNotReadBackIsNotSaved();
    void saveNeverReplacesAFifo();
    void libraryAircraftOpensAsNewUnsaved();
    void recentFilesReopen();
    void aRecentFileThatIsGoneIsDropped();
};

// The rows hold texts that must come back exactly as typed: a comma decimal, a unit, signs, hex,
// an overflowing exponent, a tab, quotes, a backslash and non-ASCII letters.
void AircraftDocumentTest::savedTextsOpenAgainUnchanged_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("comma, empty boxes and a unit")
        << boxTexts({"Comma Twin", "12 kN", "", "47.5", "1,42", "2", "0", "0", "", "1e2"});
    QTest::newRow("200-character name")
        << boxTexts({QString(200, QLatin1Char('N')), "780", "420", "47", "1.4", "1", "0", "0"});
    QTest::newRow("odd characters") << boxTexts({"\"Quoted\" \\ back\tslash, é ✈", " 780 ", "+420",
                                                 "-0", ".5", "3.5", "1.", "0x10", "1e999", "abc"});
    QTest::newRow("numbers as the tool writes them")
        << boxTexts({"Numbers", "1700", "0.1", "1e+21", "95", "4"});
    QTest::newRow("all empty") << boxTexts({});
}

// Saves, clears with newAircraft, then opens again. Every box, the track, the body-gear flag, the
// source and the notes must return as saved, not reformatted.
void AircraftDocumentTest::savedTextsOpenAgainUnchanged() {
    QFETCH(QStringList, texts);
    Desk desk;
    desk.fill(texts);
    desk.window.setSourceAndNotes(QStringLiteral("Maker's data, 2020"),
                                  QStringLiteral("Two lines\nof notes"));
    desk.window.setTrackAndBodyGears(QStringLiteral("1097"), true);
    const QString path = desk.file(QStringLiteral("aircraft.json"));
    desk.saveAnswer(path);
    QVERIFY(desk.document.saveAs());
    QVERIFY(desk.messages.of(Kind::Warning).empty());

    desk.document.newAircraft();
    QCOMPARE(desk.texts(), boxTexts({}));
    QVERIFY(desk.window.source().isEmpty());
    QVERIFY(desk.window.track().isEmpty());
    QVERIFY(!desk.window.bodyGears());

    desk.messages.openAnswers.push_back(path);
    desk.document.open();
    QCOMPARE(desk.texts(), texts);
    QCOMPARE(desk.window.track(), QStringLiteral("1097"));
    QVERIFY(desk.window.bodyGears());
    QCOMPARE(desk.window.source(), QStringLiteral("Maker's data, 2020"));
    QCOMPARE(desk.window.notes(), QStringLiteral("Two lines\nof notes"));
    // Every text shows: a box with a text beyond the count is in use.
    for (int n = 1; n <= 46; ++n) {
        if (!texts[n - 1].isEmpty())
            QVERIFY2(!desk.window.box(n)->isReadOnly(), qPrintable(texts[n - 1]));
    }
    // The same file for the command-line tool.
    const files::AircraftFile read = files::readAircraftFile(path);
    // AircraftFile.texts is indexed from 1 like the boxes, hence texts[n] against texts[n - 1].
    for (int n = 1; n <= 46; ++n)
        QCOMPARE(QString::fromStdString(read.texts[n]), texts[n - 1]);
}

// The track is part of the aircraft: an edit of it is a change to save (or
// to be asked about), undone like the boxes'.
void AircraftDocumentTest::trackEditIsAChangeToSave() {
    Desk desk;
    desk.fill(boxTexts({"Dual", "777", "406", "46.78", "1.41", "2", "0", "0", "0", "86.4"}));
    const QString path = desk.file(QStringLiteral("dual.json"));
    desk.saveAnswer(path);
    QVERIFY(desk.document.saveAs());
    QVERIFY(desk.window.history().isClean());
    desk.window.editTrack(QStringLiteral("572"));
    QVERIFY(!desk.window.history().isClean());
    QVERIFY(desk.document.save());
    QCOMPARE(files::readAircraftFile(path).track, std::string("572"));
    desk.window.history().undo();
    QVERIFY(desk.window.track().isEmpty());
    // After the undo the window differs from the file, which holds track 572, so the history is
    // not clean.
    QVERIFY(!desk.window.history().isClean());
}

void AircraftDocumentTest::titleCarriesFileAndModifiedMark() {
    Desk desk;
    // [*] marks where Qt shows the modified mark; an untitled document has no file name before it.
    QCOMPARE(desk.window.windowTitle(), QStringLiteral("PaveChart[*]"));
    QVERIFY(!desk.window.isWindowModified());
    desk.type(1, QStringLiteral("A"));
    QVERIFY(desk.window.isWindowModified());

    desk.saveAnswer(desk.file(QStringLiteral("first.json")));
    QVERIFY(desk.document.save());
    QCOMPARE(desk.window.windowTitle(), QStringLiteral("first.json[*] - PaveChart"));
    QVERIFY(!desk.window.isWindowModified());
    // The save dialog proposes box 1's text plus .json as the name.
    QCOMPARE(desk.messages.of(Kind::SaveFile).at(0).text, QStringLiteral("A.json"));

    // Typing and undoing it again is the saved aircraft.
    desk.type(2, QStringLiteral("7"));
    QVERIFY(desk.window.isWindowModified());
    // Undoing back to the saved state clears the mark, so the mark follows the undo history's
    // clean state.
    desk.window.undoAction()->trigger();
    QVERIFY(!desk.window.isWindowModified());

    // Save writes to the same file without asking.
    desk.type(2, QStringLiteral("8"));
    QVERIFY(desk.document.save());
    // Still one save dialog: the second save reused first.json.
    QCOMPARE(desk.messages.of(Kind::SaveFile).size(), std::size_t{1});
    QCOMPARE(files::readAircraftFile(desk.file(QStringLiteral("first.json"))).texts[2],
             std::string("8"));
}

// Each of four ways to replace the aircraft meets each answer. Save and Discard let the
// replacement go ahead, and Save also writes mine.json; Cancel leaves the window as it was.
void AircraftDocumentTest::unsavedChangesAreAskedAbout_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<UnsavedAnswer>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("saved");
    for (const QString& action : {QStringLiteral("New"), QStringLiteral("Open"),
                                  QStringLiteral("Open from Library"), QStringLiteral("drop")}) {
        QTest::addRow("%s, save", qPrintable(action))
            << action << UnsavedAnswer::Save << true << true;
        QTest::addRow("%s, discard", qPrintable(action))
            << action << UnsavedAnswer::Discard << true << false;
        QTest::addRow("%s, cancel", qPrintable(action))
            << action << UnsavedAnswer::Cancel << false << false;
    }
}

void AircraftDocumentTest::unsavedChangesAreAskedAbout() {
    QFETCH(QString, action);
    QFETCH(UnsavedAnswer, answer);
    QFETCH(bool, replaced);
    QFETCH(bool, saved);
    Desk desk;
    const QString other = desk.file(QStringLiteral("other.json"));
    // A minimal file holding every key the reader requires, opened by all four actions.
    QVERIFY(writeFile(other, R"({"name": "Other", "max_weight_kn": 1, "min_weight_kn": 1,
        "main_gear_percent": 1, "tire_pressure_mpa": 1, "tire_count": 1, "tires_cm": [[0, 0]]})"));
    desk.messages.openAnswers.push_back(other);
    desk.libraryAnswer = other;
    const QString savedPath = desk.file(QStringLiteral("mine.json"));
    desk.saveAnswer(savedPath);
    desk.messages.unsavedAnswer = answer;
    desk.type(1, QStringLiteral("Mine"));

    if (action == QLatin1String("New")) desk.window.newAction()->trigger();
    if (action == QLatin1String("Open")) desk.window.openAction()->trigger();
    if (action == QLatin1String("Open from Library")) desk.window.openLibraryAction()->trigger();
    if (action == QLatin1String("drop")) emit desk.window.fileDropped(other);

    QCOMPARE(desk.messages.of(Kind::Unsaved).size(), std::size_t{1});
    // The question names the aircraft by box 1, in quotes.
    QVERIFY(desk.messages.of(Kind::Unsaved)[0].text.contains(QStringLiteral("\"Mine\"")));
    QCOMPARE(desk.window.box(1)->text() != QStringLiteral("Mine"), replaced);
    QCOMPARE(QFile::exists(savedPath), saved);
    if (saved) QCOMPARE(files::readAircraftFile(savedPath).name(), std::string("Mine"));
    // Nothing asks again when there is nothing unsaved.
    if (replaced && action != QLatin1String("Open from Library")) {
        desk.window.newAction()->trigger();
        QCOMPARE(desk.messages.of(Kind::Unsaved).size(), std::size_t{1});
    }
}

void AircraftDocumentTest::unreadableFileLeavesTheWindowAsItWas_data() {
    QTest::addColumn<QByteArray>("contents");
    // Each row makes readAircraftFile throw; the empty row writes no file, so the open meets a
    // missing path.
    QTest::newRow("malformed JSON") << QByteArray("{\"name\": ");
    QTest::newRow("missing key") << QByteArray(R"({"name": "No Weights"})");
    QTest::newRow("wrong type") << QByteArray(
        R"({"name": "T", "max_weight_kn": [1], "min_weight_kn": 1,
            "main_gear_percent": 1, "tire_pressure_mpa": 1, "tire_count": 1, "tires_cm": []})");
    QTest::newRow("no such file") << QByteArray();
}

void AircraftDocumentTest::unreadableFileLeavesTheWindowAsItWas() {
    QFETCH(QByteArray, contents);
    Desk desk;
    const QString path = desk.file(QStringLiteral("bad.json"));
    if (!contents.isEmpty()) QVERIFY(writeFile(path, contents));
    desk.fill(boxTexts({"Kept", "780", "420", "47", "1.4", "2", "0", "0", "0", "100"}));
    const QStringList before = desk.texts();
    QString expected;
    // The expected warning is the reader's own one-line error, taken by reading the file directly.
    try {
        files::readAircraftFile(path);
        QFAIL("the file reads");
    } catch (const files::AircraftFileError& error) {
        expected = error.line();
    }

    desk.messages.openAnswers.push_back(path);
    desk.window.openAction()->trigger();

    QCOMPARE(desk.messages.of(Kind::Warning).size(), std::size_t{1});
    QCOMPARE(desk.messages.of(Kind::Warning)[0].text, expected);
    QVERIFY(!expected.contains(QLatin1Char('\n')));
    // Boxes, document path and recent files all stay as they were before the failed open.
    QCOMPARE(desk.texts(), before);
    QVERIFY(desk.document.path().isEmpty());
    QVERIFY(desk.recent.paths().isEmpty());
}

void AircraftDocumentTest::failedSaveSaysSoAndKeepsTheChanges() {
    Desk desk;
    const QString old = desk.file(QStringLiteral("old.json"));
    desk.type(1, QStringLiteral("Old"));
    desk.saveAnswer(old);
    QVERIFY(desk.document.save());
    const QByteArray oldBytes = readFile(old);

    // A folder that cannot be made: its parent is a file. (Permissions would
    // not stop a test that runs as root.)
    const QString impossible = desk.file(QStringLiteral("old.json/new.json"));
    desk.type(1, QStringLiteral(" changed"));
    desk.saveAnswer(impossible);
    // saveAs reports failure, and the document keeps old.json as its path.
    QVERIFY(!desk.document.saveAs());

    const auto warnings = desk.messages.of(Kind::Warning);
    QCOMPARE(warnings.size(), std::size_t{1});
    QVERIFY(warnings[0].text.contains(QStringLiteral("could not be saved")));
    QVERIFY(warnings[0].text.contains(impossible));
    QVERIFY(desk.window.isWindowModified());
    QCOMPARE(desk.document.path(), old);
    QCOMPARE(readFile(old), oldBytes);
    // No stray or half-written file is left beside old.json.
    QCOMPARE(QDir(desk.dir.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("old.json")} << QStringLiteral("settings.ini"));
}

void AircraftDocumentTest::saveOntoAFillingDiskKeepsTheOldFile_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("target");  // the file the save writes
    // Four ways of saving onto old.json, plus Save As to a new name.
    for (const char* action : {"Save", "Save As", "New, save", "Exit, save"})
        QTest::newRow(action) << QString::fromLatin1(action) << QStringLiteral("old.json");
    QTest::newRow("Save As, a new name") << QStringLiteral("Save As") << QStringLiteral("new.json");
}

void AircraftDocumentTest::saveOntoAFillingDiskKeepsTheOldFile() {
    QFETCH(QString, action);
    QFETCH(QString, target);
    Desk desk;
    const QString old = desk.file(QStringLiteral("old.json"));
    desk.type(1, QStringLiteral("Old"));
    desk.saveAnswer(old);
    QVERIFY(desk.document.save());
    const QByteArray oldBytes = readFile(old);
    desk.type(1, QStringLiteral(" and changed"));
    desk.saveAnswer(desk.file(target));
    desk.messages.unsavedAnswer = UnsavedAnswer::Save;

    bool done = true;
    {
        // A disk that takes the first 16 bytes of a file and no more.
        const testing::FileSizeLimit limit(16);
        // Fails outright when the size limit cannot be set, instead of passing with no limit in
        // force.
        QVERIFY(limit.active());
        // New and Exit reach the save through the unsaved question answered Save. A failed save
        // must stop them, so New leaves box 1 filled and close returns false.
        if (action == QLatin1String("Save")) done = desk.document.save();
        if (action == QLatin1String("Save As")) done = desk.document.saveAs();
        if (action == QLatin1String("New, save")) {
            desk.window.newAction()->trigger();
            done = desk.window.box(1)->text().isEmpty();
        }
        if (action == QLatin1String("Exit, save")) done = desk.window.close();
    }

    QVERIFY(!done);
    QCOMPARE(desk.window.box(1)->text(), QStringLiteral("Old and changed"));
    QVERIFY(desk.window.isWindowModified());
    QCOMPARE(desk.document.path(), old);
    const auto warnings = desk.messages.of(Kind::Warning);
    QCOMPARE(warnings.size(), std::size_t{1});
    QVERIFY2(warnings[0].text.contains(QStringLiteral("could not be saved")),
             qPrintable(warnings[0].text));
    QVERIFY2(warnings[0].text.contains(desk.file(target) +
                                       QStringLiteral(": cannot be written: File too large")),
             qPrintable(warnings[0].text));
    // The old file keeps every byte, even when it was the target of the failed write.
    QCOMPARE(readFile(old), oldBytes);
    // QDir::Hidden also lists hidden files, so a leftover hidden temporary file would show here.
    QCOMPARE(QDir(desk.dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("old.json")} << QStringLiteral("settings.ini"));
}

void AircraftDocumentTest::textThatWouldNotReadBackIsNotSaved_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("field");
    // field is the prefix the warning gives the box's JSON key.
    QTest::newRow("name") << 1 << QStringLiteral(": name: ");
    QTest::newRow("tire pressure") << 5 << QStringLiteral(": tire_pressure_mpa: ");
}

// A control character pasted into a box would give a file the reader refuses:
// the save says so and leaves the old file and the changes as they were.
void AircraftDocumentTest::textThatWouldNotReadBackIsNotSaved() {
    QFETCH(int, box);
    QFETCH(QString, field);
    Desk desk;
    const QString old = desk.file(QStringLiteral("old.json"));
    desk.type(1, QStringLiteral("Old"));
    desk.saveAnswer(old);
    QVERIFY(desk.document.save());
    const QByteArray oldBytes = readFile(old);

    // Typed, a control character never reaches a box; pasted, it does.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\u0001"));
    desk.window.box(box)->setFocus();
    desk.window.box(box)->paste();
    // Confirms the paste kept U+0001 in the box before the save is tried.
    QVERIFY(desk.window.box(box)->text().contains(QChar(1)));
    QVERIFY(!desk.document.save());

    const auto warnings = desk.messages.of(Kind::Warning);
    QCOMPARE(warnings.size(), std::size_t{1});
    QVERIFY2(warnings[0].text.contains(QStringLiteral("could not be saved")),
             qPrintable(warnings[0].text));
    QVERIFY2(
        warnings[0].text.contains(field + QStringLiteral("holds the control character U+0001")),
        qPrintable(warnings[0].text));
    QVERIFY(desk.window.isWindowModified());
    QCOMPARE(readFile(old), oldBytes);
    QCOMPARE(QDir(desk.dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("old.json")} << QStringLiteral("settings.ini"));
}

void AircraftDocumentTest::libraryAircraftOpensAsNewUnsaved() {
    Desk desk;
    // QFINDTESTDATA searches for the file relative to the test; an empty result means it was not
    // found.
    const QString library = QFINDTESTDATA("../../data/aircraft/b737-800.json");
    QVERIFY(!library.isEmpty());
    desk.libraryAnswer = library;
    desk.window.openLibraryAction()->trigger();

    const files::AircraftFile expected = files::readAircraftFile(library);
    for (int n = 1; n <= 46; ++n)
        QCOMPARE(desk.window.box(n)->text(), QString::fromStdString(expected.texts[n]));
    QCOMPARE(desk.window.source(), QString::fromStdString(expected.source));
    QVERIFY(!desk.window.source().isEmpty());
    QVERIFY(desk.window.findChild<QWidget*>(QStringLiteral("Source"))->isVisibleTo(&desk.window));
    // New and unsaved: Save asks where, and the library file stays as it is.
    QVERIFY(desk.document.path().isEmpty());
    QVERIFY(desk.window.isWindowModified());
    QCOMPARE(desk.window.windowTitle(), QStringLiteral("PaveChart[*]"));
    const QByteArray libraryBytes = readFile(library);
    desk.saveAnswer(desk.file(QStringLiteral("copy.json")));
    QVERIFY(desk.document.save());
    QCOMPARE(desk.messages.of(Kind::SaveFile).size(), std::size_t{1});
    QCOMPARE(readFile(library), libraryBytes);
    // Opening from the library adds nothing to recent files.
    QVERIFY(!desk.recent.paths().contains(QFileInfo(library).absoluteFilePath()));
}

void AircraftDocumentTest::recentFilesReopen() {
    Desk desk;
    for (const char* name : {"one.json", "two.json"}) {
        desk.window.newAction()->trigger();
        desk.type(1, QString::fromLatin1(name));
        desk.saveAnswer(desk.file(QString::fromLatin1(name)));
        QVERIFY(desk.document.save());
    }
    // Newest first.
    QCOMPARE(desk.recent.paths(), (QStringList{desk.file(QStringLiteral("two.json")),
                                               desk.file(QStringLiteral("one.json"))}));
    const QList<QAction*> entries = desk.window.recentMenu()->actions();
    QCOMPARE(entries.size(), 2);
    // entries[1] is the older save, one.json.
    entries[1]->trigger();
    QCOMPARE(desk.window.box(1)->text(), QStringLiteral("one.json"));
    QCOMPARE(desk.document.path(), desk.file(QStringLiteral("one.json")));
}

void AircraftDocumentTest::aRecentFileThatIsGoneIsDropped() {
    Desk desk;
    for (const char* name : {"gone.json", "broken.json", "kept.json"}) {
        desk.window.newAction()->trigger();
        desk.type(1, QString::fromLatin1(name));
        desk.saveAnswer(desk.file(QString::fromLatin1(name)));
        QVERIFY(desk.document.save());
    }
    QVERIFY(QFile::remove(desk.file(QStringLiteral("gone.json"))));
    // broken.json still exists but holds malformed JSON.
    QVERIFY(writeFile(desk.file(QStringLiteral("broken.json")), "{\"name\": "));
    const QStringList before = desk.recent.paths();

    // Newest first: kept, broken, gone.
    desk.window.recentMenu()->actions().at(2)->trigger();
    QCOMPARE(desk.messages.of(Kind::Warning).size(), std::size_t{1});
    QVERIFY(desk.messages.of(Kind::Warning)[0].text.contains(QStringLiteral("gone.json")));
    // Only the missing file leaves the list; the two newer entries stay.
    QCOMPARE(desk.recent.paths(), before.mid(0, 2));
    QCOMPARE(desk.window.recentMenu()->actions().size(), 2);

    // A file that is there but cannot be read may be mended: it stays.
    desk.window.recentMenu()->actions().at(1)->trigger();
    QCOMPARE(desk.messages.of(Kind::Warning).size(), std::size_t{2});
    QCOMPARE(desk.recent.paths(), before.mid(0, 2));
    // Box 1 still shows kept.json, the last aircraft saved, after both failed opens.
    QCOMPARE(desk.window.box(1)->text(), QStringLiteral("kept.json"));
}

PAVECHART_APP_TEST_MAIN(AircraftDocumentTest)
void AircraftDocumentTest::saveNeverReplacesAFifo() {
    Desk desk;
    // A FIFO that no one reads: writing would wait forever, and renaming a
    // new file over it would destroy it. The save is refused instead.
    const QString fifo = desk.file(QStringLiteral("pipe.json"));
    // Owner-only FIFO; mkfifo returns 0 on success.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    desk.type(1, QStringLiteral("Piped"));
    desk.saveAnswer(fifo);
    QVERIFY(!desk.document.saveAs());

    const auto warnings = desk.messages.of(Kind::Warning);
    QCOMPARE(warnings.size(), std::size_t{1});
    QVERIFY(warnings[0].text.contains(QStringLiteral("could not be saved")));
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &after), 0);
    // The path is still a FIFO, not replaced by a regular file, and the changes stay unsaved.
    QVERIFY(S_ISFIFO(after.st_mode));
    QVERIFY(desk.window.isWindowModified());
}

#include "aircraftdocument_test.moc"
