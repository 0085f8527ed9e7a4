// Files that come from outside the program, on a real X server: a file named on the command line
// and a file dropped on a window.

#include "app/file_commands.h"
#include "map/form3.h"
#include "model/form2.h"
#include "platform/runtime/platform_choice.h"
#include "support/app_fixture.h"
#include "support/tables.h"
#include "support/ui_input.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <optional>

namespace {

// The program's own file: map pixels, opened without a word.
const QByteArray threeCities = "NAME : trojice\nCOMMENT : Trasimo\nTYPE : TSP\nDIMENSION : 3\n"
                               "EDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n"
                               "3 200 300\n1 100 100\n2 300 100\nEOF\n";
const QByteArray notTsplib = "Toto není instance.\n";

// The folder of the files, made before the toolkit application that is given one of them.
QTemporaryDir& files()
{
    static QTemporaryDir folder;
    return folder;
}

QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = files().filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// A drop as the X11 platform hands one to a window once the drag's XDND exchange is done:
// enter, a move and the drop, at a point of the window; the window finds the control there.
// The source offers `offered` and proposes `proposed`; what the window answered to each of
// the three events comes back, nothing for an event refused.
struct DropAnswers
{
    std::optional<Qt::DropAction> enter, move, drop;
};

DropAnswers dropOn(QWidget* widget, const QString& path, Qt::DropActions offered = Qt::CopyAction,
                   Qt::DropAction proposed = Qt::CopyAction)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QWindow* window = ui::windowOf(widget);
    const QPointF at = ui::inWindow(widget, widget->rect().center());
    const auto answer = [](const QDropEvent& event) -> std::optional<Qt::DropAction> {
        if (!event.isAccepted())
            return std::nullopt;
        return event.dropAction();
    };
    DropAnswers answers;
    QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, {});
    enter.setDropAction(proposed);
    QCoreApplication::sendEvent(window, &enter);
    answers.enter = answer(enter);
    QDragMoveEvent move(at.toPoint(), offered, &data, Qt::LeftButton, {});
    move.setDropAction(proposed);
    QCoreApplication::sendEvent(window, &move);
    answers.move = answer(move);
    if (!answers.move)
        return answers;
    QDropEvent drop(at, offered, &data, Qt::LeftButton, {});
    drop.setDropAction(proposed);
    QCoreApplication::sendEvent(window, &drop);
    answers.drop = answer(drop);
    return answers;
}

// How many message boxes the program shows: its shown windows titled "Trasimo" that are
// dialogs.
int shownMessageBoxes(qint64 pid)
{
    QProcess search;
    search.start("xdotool",
                 {"search", "--onlyvisible", "--pid", QString::number(pid), "--name", "^Trasimo$"});
    search.waitForFinished();
    int boxes = 0;
    for (const QByteArray& id : search.readAllStandardOutput().split('\n')) {
        if (id.isEmpty())
            continue;
        QProcess type;
        type.start("xprop", {"-id", QString::fromLatin1(id), "_NET_WM_WINDOW_TYPE"});
        type.waitForFinished();
        boxes += type.readAllStandardOutput().contains("_NET_WM_WINDOW_TYPE_DIALOG") ? 1 : 0;
    }
    return boxes;
}

} // namespace

class FilesX11 : public QObject
{
    Q_OBJECT
private slots:
    void init() { app = std::make_unique<AppFixture>(); }
    void cleanup() { app.reset(); }

    void fileOnTheCommandLineOpensAtStart();
    void badFileOnTheCommandLineShowsItsMessageOverTheProgram();
    void droppedFileOpens_data();
    void droppedFileOpens();
    void dropIsACopy_data();
    void dropIsACopy();

private:
    std::unique_ptr<AppFixture> app;
};

// This program was started as "PROGRAM -platform xcb FILE.tsp": the toolkit took its own
// option and left the file, which opens as start-up opens it.
void FilesX11::fileOnTheCommandLineOpensAtStart()
{
    QCOMPARE(app->app().Arguments(),
             std::vector<std::string>{files().filePath("start.tsp").toStdString()});
    OpenFromCommandLine(*Form1->Files, app->app().Arguments());
    QTRY_COMPARE(Form1->_PocMest.Position(), 3);
    QCOMPARE(arrangement(Form2->SG, " "), std::string("C A B"));
    QVERIFY(app->messages.empty());
}

// The program itself, started with a file that is no instance: the main window comes up and
// the message stands over it.
void FilesX11::badFileOnTheCommandLineShowsItsMessageOverTheProgram()
{
    const QByteArray program = qgetenv("TRASIMO_BIN");
    if (program.isEmpty())
        QSKIP("TRASIMO_BIN names no program");
    QProcess trasimo;
    trasimo.start(QString::fromLocal8Bit(program),
                  {"-platform", "xcb", writeFile("spatny.tsp", notTsplib)});
    QVERIFY(trasimo.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(shownMessageBoxes(trasimo.processId()), 1, 20000);
    trasimo.kill();
    trasimo.waitForFinished();
}

void FilesX11::droppedFileOpens_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("main window") << 1;
    QTest::newRow("city table") << 2;
    QTest::newRow("map") << 3;
}

void FilesX11::droppedFileOpens()
{
    QFETCH(int, window);
    const QString path = writeFile("dropped.tsp", threeCities);
    Form3->Show();
    QWidget* target = window == 1   ? ui::client(*Form1)
                      : window == 2 ? static_cast<QWidget*>(ui::gridOf(*Form2))
                                    : ui::mapImage();
    QVERIFY(QTest::qWaitForWindowExposed(ui::windowOf(target)));
    QVERIFY(dropOn(target, path).drop);
    QTRY_COMPARE(Form1->_PocMest.Position(), 3);
    QCOMPARE(arrangement(Form2->SG, " "), std::string("C A B"));
    QVERIFY(app->messages.empty());
}

// Whatever the source proposes, the program asks for a copy, so that a source honouring the
// answer leaves the file in its folder; a source that offers no copy is refused.
void FilesX11::dropIsACopy_data()
{
    QTest::addColumn<Qt::DropActions>("offered");
    QTest::addColumn<Qt::DropAction>("proposed");
    QTest::addColumn<bool>("taken");
    const Qt::DropActions all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QTest::newRow("any, move proposed") << all << Qt::MoveAction << true;
    QTest::newRow("any, link proposed") << all << Qt::LinkAction << true;
    QTest::newRow("copy or move, copy proposed")
        << (Qt::CopyAction | Qt::MoveAction) << Qt::CopyAction << true;
    QTest::newRow("move only") << Qt::DropActions(Qt::MoveAction) << Qt::MoveAction << false;
    QTest::newRow("link only") << Qt::DropActions(Qt::LinkAction) << Qt::LinkAction << false;
}

void FilesX11::dropIsACopy()
{
    QFETCH(Qt::DropActions, offered);
    QFETCH(Qt::DropAction, proposed);
    QFETCH(bool, taken);
    const QString path = writeFile("dropped.tsp", threeCities);
    QWidget* target = ui::client(*Form1);
    QVERIFY(QTest::qWaitForWindowExposed(ui::windowOf(target)));
    const DropAnswers answers = dropOn(target, path, offered, proposed);
    if (!taken) {
        QVERIFY(!answers.enter && !answers.move && !answers.drop);
        return;
    }
    QCOMPARE(answers.enter, std::optional(Qt::CopyAction));
    QCOMPARE(answers.move, std::optional(Qt::CopyAction));
    QCOMPARE(answers.drop, std::optional(Qt::CopyAction));
    QTRY_COMPARE(Form1->_PocMest.Position(), 3);
}

// The toolkit application made as the program makes it, from a command line that names the
// platform and a file.
int main(int argc, char** argv)
{
    if (!files().isValid())
        return 1;
    const QByteArray start = writeFile("start.tsp", threeCities).toLocal8Bit();
    QByteArray platform = "-platform", xcb = "xcb";
    char* arguments[] = {argv[0], platform.data(), xcb.data(), const_cast<char*>(start.data()),
                         nullptr};
    int count = 4;
    AskForPlatform(count, arguments);
    QApplication application(count, arguments);
    QTEST_SET_MAIN_SOURCE_PATH
    FilesX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "files_x11.moc"
