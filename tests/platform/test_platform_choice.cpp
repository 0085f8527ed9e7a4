/*
 * Feeds PlatformToRunOn a made-up command line and environment for each row and compares the
 * platform name it returns. The environment is handed over as a lookup function on a map, so a row
 * describes a session without changing the process's own variables.
 */
#include "platform/runtime/platform_choice.h"

#include <QTest>

#include <map>
#include <string>
#include <vector>

// The platform the program asks the toolkit for, from its command line and its environment.
class TestPlatformChoice : public QObject
{
    Q_OBJECT
private slots:
    void platform_data();
    void platform();
};

void TestPlatformChoice::platform_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value, an empty value counts as unset
    QTest::addColumn<QString>("platform");        // empty: the toolkit's own or the user's choice

    const QStringList both = {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"};
    // The toolkit tries names separated by semicolons in turn, so this asks for X11 first and
    // Wayland if that fails.
    QTest::newRow("Wayland session with X11") << QStringList() << both << "xcb;wayland";
    QTest::newRow("Wayland alone")
        << QStringList() << QStringList{"WAYLAND_DISPLAY=wayland-0"} << "wayland";
    QTest::newRow("Wayland by socket alone")
        << QStringList() << QStringList{"WAYLAND_SOCKET=5"} << "wayland";
    QTest::newRow("X11 alone") << QStringList() << QStringList{"DISPLAY=:0"} << "";
    QTest::newRow("nothing offered") << QStringList() << QStringList() << "";
    QTest::newRow("empty variables are unset")
        << QStringList() << QStringList{"WAYLAND_DISPLAY=", "DISPLAY=:0"} << "";
    QTest::newRow("variable chosen")
        << QStringList() << (both + QStringList{"QT_QPA_PLATFORM=wayland"}) << "";
    QTest::newRow("empty variable is no choice")
        << QStringList() << (both + QStringList{"QT_QPA_PLATFORM="}) << "xcb;wayland";
    // With the name as a separate argument the result is empty, while the joined form below
    // returns the name itself.
    QTest::newRow("-platform NAME") << QStringList{"-platform", "wayland"} << both << "";
    QTest::newRow("--platform NAME") << QStringList{"--platform", "wayland"} << both << "";
    QTest::newRow("-platform=NAME") << QStringList{"-platform=wayland"} << both << "wayland";
    QTest::newRow("--platform=NAME over the variable")
        << QStringList{"--platform=offscreen"} << (both + QStringList{"QT_QPA_PLATFORM=xcb"})
        << "offscreen";
    // An option with nothing after the equals sign counts as absent, and the environment decides.
    QTest::newRow("-platform= without a name")
        << QStringList{"-platform="} << QStringList{"WAYLAND_DISPLAY=wayland-0"} << "wayland";
    QTest::newRow("other arguments") << QStringList{"-style", "fusion", "platform=xcb"}
                                     << QStringList{"WAYLAND_DISPLAY=w"} << "wayland";
}

void TestPlatformChoice::platform()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, platform);

    std::vector<std::string> texts = {"trasimo"};
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    std::vector<const char*> argv;
    // These pointers refer to the strings in texts, which must not grow or change from here on.
    for (const std::string& text : texts)
        argv.push_back(text.c_str());
    std::map<std::string, std::string> variables;
    // Splits at the first equals sign: "DISPLAY=:0" gives "DISPLAY" and ":0", and further equals
    // signs stay in the value.
    for (const QString& entry : environment)
        variables[entry.section('=', 0, 0).toStdString()] = entry.section('=', 1).toStdString();
    // Answers like getenv: null for a missing name, but an empty string for "DISPLAY=", so the
    // empty-variable rows exercise a different case from the missing ones.
    const auto read = [&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };

    QCOMPARE(QString::fromStdString(PlatformToRunOn(int(argv.size()), argv.data(), read)),
             platform);
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "test_platform_choice.moc"
