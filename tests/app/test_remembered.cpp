// What the program remembers from one run to the next: the files used last, the folder of the
// file dialogs and the pace. Each test starts a program with no settings (a first start) and
// often a second one with what the first kept, as the next start of the program would.

#include "app/file_commands.h"
#include "app/recent_files.h"
#include "model/form2.h"
#include "platform/runtime/settings.h"
#include "platform/windows/form_window.h"
#include "support/app_fixture.h"
#include "support/tables.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

Q_DECLARE_METATYPE(Pace)

namespace {

// A program's own file of so many cities, named after the file.
QByteArray instanceOf(int cities)
{
    QByteArray text = "COMMENT : Trasimo\nTYPE : TSP\nDIMENSION : " + QByteArray::number(cities) +
                      "\nEDGE_WEIGHT_TYPE : EUC_2D\n" + "NODE_COORD_SECTION\n";
    for (int i = 1; i <= cities; ++i)
        text += QByteArray::number(i) + " " + QByteArray::number(40 * i) + " " +
                QByteArray::number(30 + 20 * i) + "\n";
    return text + "EOF\n";
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every file dialog answered with the path given, what it asked kept.
class DialogAnswer
{
public:
    explicit DialogAnswer(QString path) : path_(std::move(path))
    {
        SetFileDialogHook([this](const FileDialogAsked& asked) -> std::optional<std::string> {
            this->asked.push_back(asked);
            if (path_.isEmpty())
                return std::nullopt;
            return path_.toStdString();
        });
    }
    ~DialogAnswer() { SetFileDialogHook(nullptr); }
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;

    std::vector<FileDialogAsked> asked;

private:
    QString path_;
};

void openThroughDialog(const QString& path)
{
    DialogAnswer answer(path);
    Form1->Soubor1.Items(0).Click();
}

void saveThroughDialog(const QString& path)
{
    DialogAnswer answer(path);
    Form1->Soubor1.Items(1).Click();
}

// The user's settings of the desktop (where the documents folder is, among others) read from
// the folder given while the object lives.
class UserConfigIn
{
public:
    explicit UserConfigIn(const QString& folder) : kept_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    }
    ~UserConfigIn()
    {
        if (kept_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", kept_);
    }
    UserConfigIn(const UserConfigIn&) = delete;
    UserConfigIn& operator=(const UserConfigIn&) = delete;

private:
    QByteArray kept_;
};

// The items of the files used last, as the menu shows them: the caption and the hint of each
// one shown, in the menu's order.
QStringList recentCaptions()
{
    QStringList shown;
    for (int i = 0; i < Form1->Soubor1.Count(); ++i) {
        const TMenuItem& item = Form1->Soubor1.Items(i);
        if (item.Visible() && !item.Hint().empty())
            shown << QString::fromStdString(item.Caption());
    }
    return shown;
}

QStringList recentHints()
{
    QStringList shown;
    for (int i = 0; i < Form1->Soubor1.Count(); ++i) {
        const TMenuItem& item = Form1->Soubor1.Items(i);
        if (item.Visible() && !item.Hint().empty())
            shown << QString::fromStdString(item.Hint());
    }
    return shown;
}

TMenuItem& recentItem(int number)
{
    int seen = 0;
    for (int i = 0; i < Form1->Soubor1.Count(); ++i) {
        TMenuItem& item = Form1->Soubor1.Items(i);
        if (item.Visible() && !item.Hint().empty() && ++seen == number)
            return item;
    }
    qFatal("no item of a recent file numbered %d", number);
}

// "&1 a.tsp" as the menu shows it, "1 a.tsp", for the names given in order.
QStringList numbered(const QStringList& names)
{
    QStringList captions;
    for (int i = 0; i < names.size(); ++i)
        captions << QString::number(i + 1) + " " + names[i];
    return captions;
}

} // namespace

class TestRemembered : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(folder.isValid());
        app = std::make_unique<AppFixture>();
    }
    void cleanup()
    {
        app.reset();
        SetFileDialogHook(nullptr);
    }

    void recentFilesInOrder_data();
    void recentFilesInOrder();
    void recentFileOpensAsOtevrit();
    void goneRecentFile_data();
    void goneRecentFile();
    void untrustedSettingsFallBackQuietly_data();
    void untrustedSettingsFallBackQuietly();
    void dialogsStartInTheLastFolder_data();
    void dialogsStartInTheLastFolder();
    void paceAcrossRuns_data();
    void paceAcrossRuns();
    void realDialogsLeaveNoStrayFile_data();
    void realDialogsLeaveNoStrayFile();

private:
    // Ends the program; what it kept moves to a folder of the test's, which the program's own
    // would take with it, and stays there for the next start.
    std::string endKeepingSettings()
    {
        auto keep = std::make_unique<QTemporaryDir>();
        const QString kept = keep->path() + "/kept";
        if (!QDir().rename(QString::fromStdString(app->settingsFolder()), kept))
            qFatal("the settings folder could not be kept");
        app.reset();
        KeepSettingsIn(kept.toStdString());
        keptSettings = std::move(keep);
        return kept.toStdString();
    }
    // The next start of the program, with what the last one kept.
    void restart()
    {
        const std::string kept = endKeepingSettings();
        app = std::make_unique<AppFixture>(kept);
    }

    QTemporaryDir folder;
    std::unique_ptr<QTemporaryDir> keptSettings;
    std::unique_ptr<AppFixture> app;
};

void TestRemembered::recentFilesInOrder_data()
{
    // Each step opens ("o") or saves ("s") the file named; the menu then offers these.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("none yet") << QStringList() << QStringList();
    QTest::newRow("newest first") << QStringList{"o a", "o b", "o c"}
                                  << QStringList{"c.tsp", "b.tsp", "a.tsp"};
    QTest::newRow("used again: first, once")
        << QStringList{"o a", "o b", "o c", "o a"} << QStringList{"a.tsp", "c.tsp", "b.tsp"};
    QTest::newRow("saved files too, a save over the file opened once")
        << QStringList{"o a", "s b", "s a"} << QStringList{"a.tsp", "b.tsp"};
    QTest::newRow("five at most, the oldest go")
        << QStringList{"o a", "o b", "o c", "o d", "o e", "o f", "s g"}
        << QStringList{"g.tsp", "f.tsp", "e.tsp", "d.tsp", "c.tsp"};
    QTest::newRow("a name with & shows it")
        << QStringList{"o a", "o R&D"} << QStringList{"R&D.tsp", "a.tsp"};
}

void TestRemembered::recentFilesInOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, offered);
    for (const QString& step : steps) {
        const QString path = folder.filePath(step.mid(2) + ".tsp");
        if (step.startsWith('o')) {
            writeFile(path, instanceOf(3));
            openThroughDialog(path);
        } else {
            saveThroughDialog(path);
        }
    }
    QStringList paths;
    for (const QString& name : offered)
        paths << QDir::cleanPath(folder.filePath(name));
    QCOMPARE(recentCaptions(), numbered(offered));
    QCOMPARE(recentHints(), paths);
    QVERIFY(app->messages.empty());
    // The next start of the program offers the same.
    restart();
    QCOMPARE(recentCaptions(), numbered(offered));
    QCOMPARE(recentHints(), paths);
    // The menu bar stays one line.
    const QMenuBar* bar = Form1->window().menuBar();
    const QList<QAction*> titles = bar->actions();
    QCOMPARE(bar->actionGeometry(titles.last()).top(), bar->actionGeometry(titles.first()).top());
}

void TestRemembered::recentFileOpensAsOtevrit()
{
    const QString small = folder.filePath("male.tsp");
    const QString large = folder.filePath("velke.tsp");
    writeFile(small, instanceOf(3));
    writeFile(large, instanceOf(8));
    openThroughDialog(small);
    openThroughDialog(large);
    restart();
    // Chosen in the next run, the older one opens as "Otevřít…" opens it, and comes first.
    recentItem(2).Click();
    QCOMPARE(Form1->_PocMest.Position(), 3);
    QCOMPARE(QString::fromStdString(arrangement(Form2->SG, " ")), QString("A B C"));
    QCOMPARE(Form1->Files->Opened()->path, small.toStdString());
    QCOMPARE(recentCaptions(), numbered({"male.tsp", "velke.tsp"}));
    QVERIFY(app->messages.empty());
}

void TestRemembered::goneRecentFile_data()
{
    QTest::addColumn<bool>("goneBeforeStart");
    QTest::newRow("gone while the program runs: said, left out") << false;
    QTest::newRow("gone before the program starts: left out quietly") << true;
}

void TestRemembered::goneRecentFile()
{
    QFETCH(bool, goneBeforeStart);
    const QString kept = folder.filePath("zustava.tsp");
    const QString gone = folder.filePath("zmizi.tsp");
    writeFile(kept, instanceOf(4));
    writeFile(gone, instanceOf(5));
    openThroughDialog(gone);
    openThroughDialog(kept);
    if (goneBeforeStart)
        QVERIFY(QFile::remove(gone));
    restart();
    if (!goneBeforeStart) {
        QCOMPARE(recentCaptions(), numbered({"zustava.tsp", "zmizi.tsp"}));
        QVERIFY(QFile::remove(gone));
        const QStringList before = cells(Form2->SG);
        recentItem(2).Click();
        QCOMPARE(cells(Form2->SG), before);
        QCOMPARE(int(app->messages.size()), 1);
        const QString message = QString::fromStdString(app->messages[0]);
        QVERIFY2(message.contains("„zmizi.tsp“ už neexistuje"), qPrintable(message));
        QVERIFY2(message.contains(gone), qPrintable(message));
    } else {
        QVERIFY(app->messages.empty());
    }
    QCOMPARE(recentCaptions(), numbered({"zustava.tsp"}));
    // Neither does the next start offer it.
    restart();
    QCOMPARE(recentCaptions(), numbered({"zustava.tsp"}));
}

void TestRemembered::untrustedSettingsFallBackQuietly_data()
{
    // What is written into the settings file by hand before the program starts, and what the
    // program then takes of it.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<bool>("slowPace");
    const QString a = "a.tsp";
    QTest::newRow("pace out of range") << "reseni/tempo" << QVariant(7) << QStringList() << false;
    QTest::newRow("pace not a number")
        << "reseni/tempo" << QVariant("rychle") << QStringList() << false;
    QTest::newRow("pace that is one") << "reseni/tempo" << QVariant(1) << QStringList() << true;
    QTest::newRow("recent: a relative path, a folder, a missing file, a long text, a good one")
        << "soubory/posledni"
        << QVariant(QStringList{"a.tsp", "@folder", "@folder/chybi.tsp",
                                "/" + QString(int(TSettings::MaxText), 'x'), "@folder/a.tsp"})
        << QStringList{"a.tsp"} << false;
    QTest::newRow("recent: twice the same, the first five entries only")
        << "soubory/posledni"
        << QVariant(QStringList{"@folder/a.tsp", "@folder/a.tsp", "@folder/b.tsp", "@folder/c.tsp",
                                "@folder/d.tsp", "@folder/e.tsp"})
        << QStringList{"a.tsp", "b.tsp", "c.tsp", "d.tsp"} << false;
    QTest::newRow("recent: a number")
        << "soubory/posledni" << QVariant(12) << QStringList() << false;
    QTest::newRow("folder that is gone")
        << "soubory/slozka" << QVariant("@folder/pryc") << QStringList() << false;
}

void TestRemembered::untrustedSettingsFallBackQuietly()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QStringList, offered);
    QFETCH(bool, slowPace);
    for (const char* name : {"a.tsp", "b.tsp", "c.tsp", "d.tsp", "e.tsp"})
        writeFile(folder.filePath(name), instanceOf(3));
    const auto placed = [&](QString text) { return text.replace("@folder", folder.path()); };
    if (value.typeId() == QMetaType::QStringList) {
        QStringList list;
        for (const QString& text : value.toStringList())
            list << placed(text);
        value = list;
    } else if (value.typeId() == QMetaType::QString) {
        value = placed(value.toString());
    }
    const std::string settings = endKeepingSettings();
    {
        QSettings written(QSettings::NativeFormat, QSettings::UserScope, "Trasimo", "Trasimo");
        written.setValue(key, value);
    }
    app = std::make_unique<AppFixture>(settings);
    QCOMPARE(recentCaptions(), numbered(offered));
    QCOMPARE(Form1->Pomaltempo1.Checked(), slowPace);
    QCOMPARE(Form1->Plntempo1.Checked(), !slowPace);
    QCOMPARE(Form1->SearchPace, slowPace ? Pace::Slow : Pace::Full);
    DialogAnswer answer("");
    Form1->Soubor1.Items(0).Click();
    QCOMPARE(answer.asked.size(), std::size_t(1));
    const QFileInfo start(QString::fromStdString(answer.asked[0].folder));
    QVERIFY2(start.isDir() && start.isAbsolute(), qPrintable(start.filePath()));
    QVERIFY(app->messages.empty());
}

void TestRemembered::dialogsStartInTheLastFolder_data()
{
    QTest::addColumn<bool>("documentsExist");
    QTest::newRow("documents the first time") << true;
    QTest::newRow("home when there are no documents") << false;
}

void TestRemembered::dialogsStartInTheLastFolder()
{
    QFETCH(bool, documentsExist);
    QTemporaryDir place;
    // The desktop names the documents folder in the user's settings of the folders.
    const QString documents = place.filePath("Dokumenty");
    const UserConfigIn config(place.filePath("config"));
    writeFile(place.filePath("config/user-dirs.dirs"),
              "XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "\"\n");
    if (documentsExist)
        QVERIFY(QDir().mkpath(documents));
    const QString first = documentsExist ? documents : QDir::homePath();
    const QString elsewhere = place.filePath("jinde/a.tsp");
    writeFile(elsewhere, instanceOf(3));
    QStringList started;
    {
        DialogAnswer answer(elsewhere);
        Form1->Soubor1.Items(0).Click();
        Form1->Soubor1.Items(1).Click();
        for (const FileDialogAsked& asked : answer.asked)
            started << QString::fromStdString(asked.folder);
    }
    restart();
    {
        DialogAnswer answer("");
        Form1->Soubor1.Items(0).Click();
        QVERIFY(QDir(place.filePath("jinde")).removeRecursively());
        Form1->Soubor1.Items(0).Click();
        for (const FileDialogAsked& asked : answer.asked)
            started << QString::fromStdString(asked.folder);
    }
    const QString last = QFileInfo(elsewhere).absolutePath();
    QCOMPARE(started, (QStringList{first, last, last, first}));
}

void TestRemembered::paceAcrossRuns_data()
{
    QTest::addColumn<Pace>("pace");
    QTest::newRow("full") << Pace::Full;
    QTest::newRow("slow") << Pace::Slow;
    QTest::newRow("stepped") << Pace::Stepped;
}

// Three starts: the first keeps a pace, the second another (the full one too must replace
// what was kept), the third starts at it.
void TestRemembered::paceAcrossRuns()
{
    QFETCH(Pace, pace);
    // The pace's own command in "Řeš optimální" of the program running now, wherever it
    // stands there.
    const auto item = [pace]() -> TMenuItem& {
        return pace == Pace::Full   ? Form1->Plntempo1
               : pace == Pace::Slow ? Form1->Pomaltempo1
                                    : Form1->Pokrocch1;
    };
    QCOMPARE(Form1->SearchPace, Pace::Full);
    (pace == Pace::Stepped ? Form1->Pomaltempo1 : Form1->Pokrocch1).Click();
    restart();
    QVERIFY(Form1->SearchPace != Pace::Full);
    item().Click();
    QCOMPARE(Form1->SearchPace, pace);
    restart();
    QCOMPARE(Form1->SearchPace, pace);
    QVERIFY(item().Checked());
    int checked = 0;
    for (TMenuItem* choice : {&Form1->Plntempo1, &Form1->Pomaltempo1, &Form1->Pokrocch1})
        checked += choice->Checked() ? 1 : 0;
    QCOMPARE(checked, 1);
}

void TestRemembered::realDialogsLeaveNoStrayFile_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("accept");
    QTest::newRow("open, chosen") << false << true;
    QTest::newRow("open, cancelled") << false << false;
    QTest::newRow("save, chosen") << true << true;
    QTest::newRow("save, cancelled") << true << false;
}

// The toolkit's own dialog, as the user meets it: it starts in a folder that exists with an
// empty name (open) or the name proposed (save), and leaves no file of its own behind.
void TestRemembered::realDialogsLeaveNoStrayFile()
{
    QFETCH(bool, save);
    QFETCH(bool, accept);
    // Opened, an instance of four; saved, the file is new (the dialog would ask over one).
    const QString opened = folder.filePath("realny.tsp");
    writeFile(opened, instanceOf(4));
    const QString path = save ? folder.filePath("novy.tsp") : opened;
    if (save) {
        DialogAnswer first(opened);
        Form1->Soubor1.Items(0).Click();
        QVERIFY(Form1->_PocMest.Position() == 4);
    }
    const QStringList recentBefore = recentHints();
    SetFileDialogHook(nullptr); // the toolkit's own dialog, not the fixture's cancelling one
    QString startFolder;
    QString typed;
    bool seen = false;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        seen = true;
        startFolder = dialog->directory().absolutePath();
        if (const auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
            typed = name->text();
        if (!accept)
            return dialog->reject();
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // as the dialog's own button does
    });
    answer.start();
    if (save)
        Form1->Soubor1.Items(1).Click();
    else
        Form1->Soubor1.Items(0).Click();
    answer.stop();
    QVERIFY(seen);
    QVERIFY2(QFileInfo(startFolder).isDir(), qPrintable(startFolder));
    QCOMPARE(typed, save ? QString("realny.tsp") : QString());
    QCOMPARE(recentHints(), accept
                                ? QStringList(path) + (save ? QStringList(opened) : QStringList())
                                : recentBefore);
    if (accept && save)
        QVERIFY(QFileInfo(path).size() > 0);
    if (accept)
        QCOMPARE(Form1->_PocMest.Position(), 4);
    QVERIFY(app->messages.empty());
    // Only the program's own settings file is left where settings are kept.
    QStringList files;
    for (QDirIterator it(QString::fromStdString(app->settingsFolder()), QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        files << QDir(QString::fromStdString(app->settingsFolder())).relativeFilePath(it.next());
    files.removeAll("Trasimo/Trasimo.conf");
    QVERIFY2(files.isEmpty(), qPrintable(files.join(", ")));
}

QTEST_MAIN(TestRemembered)
#include "test_remembered.moc"
