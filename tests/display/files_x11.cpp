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

namespace {

const QByteArray threeCities = "NAME : trojice\nTYPE : TSP\nDIMENSION : 3\n"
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
bool dropOn(QWidget* widget, const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QWindow* window = ui::windowOf(widget);
    const QPointF at = ui::inWindow(widget, widget->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted();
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
    QVERIFY(dropOn(target, path));
    QTRY_COMPARE(Form1->_PocMest.Position(), 3);
    QCOMPARE(arrangement(Form2->SG, " "), std::string("C A B"));
    QVERIFY(app->messages.empty());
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
