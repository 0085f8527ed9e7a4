#include "platform/runtime/application.h"

#include "platform/runtime/design_font.h"
#include "platform/runtime/dispatch.h"
#include "platform/runtime/pending_paints.h"
#include "platform/runtime/platform_choice.h"
#include "platform/runtime/pump_hook.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QWindow>

TApplication* Application = nullptr;

struct TApplication::Toolkit
{
    std::unique_ptr<QApplication> ownedApp;
    // Lives as long as this application object: the toolkit's signals reach it only meanwhile.
    std::unique_ptr<QObject> listener;
};

namespace {

// Every window shows the program's icon, and the desktop matches them to the menu entry.
void identifyToDesktop()
{
    QIcon icon;
    for (QDirIterator sizes(QStringLiteral(":/window_icon")); sizes.hasNext();)
        icon.addFile(sizes.next());
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral(TRASIMO_APP_ID));
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : toolkit_(std::make_unique<Toolkit>())
{
    // Tests share one toolkit application between many of ours.
    if (!QApplication::instance()) {
        AskForPlatform(argc, argv);
        toolkit_->ownedApp = std::make_unique<QApplication>(argc, argv);
    }
    // Only the main window's close ends the program, never the last visible window's.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(DesignFont());
    identifyToDesktop();
    // Any change of the active window, ours or another program's, may have changed which
    // window is in front.
    toolkit_->listener = std::make_unique<QObject>();
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, toolkit_->listener.get(),
                     [this] { stackingChanged(); });
    Application = this;
}

TApplication::~TApplication()
{
    if (Application == this)
        Application = nullptr;
}

void TApplication::ShowMainForm()
{
    if (mainForm_ && !terminated_)
        showMainForm_();
}

int TApplication::Run()
{
    ShowMainForm();
    // Our own loop rather than QApplication::exec: a quit request taken in by a nested event
    // pump must only mark the end, and the loop stops once the running handler has returned.
    while (!terminated_) {
        RequestPendingPaints();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
    return 0;
}

void TApplication::ProcessMessages()
{
    if (pumpHook_)
        pumpHook_();
    RequestPendingPaints();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Terminate()
{
    terminated_ = true;
}

std::vector<std::string> TApplication::Arguments() const
{
    std::vector<std::string> arguments;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back(all[i].toStdString());
    return arguments;
}

void TApplication::RunAfterHandlers(std::function<void()> handler)
{
    DispatchAfterHandlers(std::move(handler));
}

void TApplication::formCreated(TForm& form, std::function<void()> show)
{
    if (!mainForm_) {
        mainForm_ = &form;
        showMainForm_ = std::move(show);
    }
}

void TApplication::formDestroyed(TForm& form)
{
    if (mainForm_ == &form) {
        mainForm_ = nullptr;
        showMainForm_ = nullptr;
    }
    if (front_ == &form)
        stackingChanged();
}

void SetPumpHook(TApplication& application, std::function<void()> hook)
{
    application.pumpHook_ = std::move(hook);
}
