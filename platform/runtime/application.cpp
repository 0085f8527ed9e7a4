#include "platform/runtime/application.h"

#include "platform/runtime/assistive_notices.h"
#include "platform/runtime/design_font.h"
#include "platform/runtime/dispatch.h"
#include "platform/runtime/pending_paints.h"
#include "platform/runtime/platform_choice.h"
#include "platform/runtime/pump_hook.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QIcon>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <optional>

TApplication* Application = nullptr;

struct TApplication::Toolkit
{
    std::unique_ptr<QApplication> ownedApp;
    // Lives as long as this application object: the toolkit's signals reach it only meanwhile.
    std::unique_ptr<QObject> listener;
    std::unique_ptr<QObject> keys;
    std::unique_ptr<QTranslator> czech;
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
    // Names the place of the settings kept between runs (platform/runtime/settings.h): a
    // folder and a file of the program's own, never a file of the toolkit's.
    QCoreApplication::setOrganizationName(QStringLiteral("Trasimo"));
    QCoreApplication::setApplicationName(QStringLiteral("Trasimo"));
}

// The toolkit's own texts (the buttons of boxes, the file dialogs, a text field's context menu)
// in Czech, like the program's: from the toolkit's translations where the system keeps them,
// else from the folder beside the program, where the Windows packages put them. Missing
// translations leave those texts in English and the program working.
std::unique_ptr<QTranslator> czechToolkitTexts()
{
    auto translator = std::make_unique<QTranslator>();
    const QString folders[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               QCoreApplication::applicationDirPath() +
                                   QStringLiteral("/translations")};
    for (const QString& folder : folders) {
        if (translator->load(QStringLiteral("qtbase_cs"), folder)) {
            QCoreApplication::installTranslator(translator.get());
            return translator;
        }
    }
    return nullptr;
}

std::optional<TApplication::Key> programKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Escape:
        return TApplication::Key::Escape;
    case Qt::Key_Space:
        return TApplication::Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TApplication::Key::Enter;
    default:
        return std::nullopt;
    }
}

// Sees each key press once, where it enters a window of the program, before the control
// with the focus does; not while a menu or a message box is open.
class ProgramKeys : public QObject
{
public:
    explicit ProgramKeys(TApplication& application) : application_(application) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWindowType() || !application_.OnKey)
            return false;
        // An open menu or message box keeps its keys: Escape closes it, Enter chooses.
        if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
            return false;
        const std::optional<TApplication::Key> key = programKey(*static_cast<QKeyEvent*>(event));
        return key && application_.OnKey(*key);
    }

private:
    TApplication& application_;
};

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
    toolkit_->czech = czechToolkitTexts();
    // Any change of the active window, ours or another program's, may have changed which
    // window is in front.
    toolkit_->listener = std::make_unique<QObject>();
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, toolkit_->listener.get(),
                     [this] { stackingChanged(); });
    toolkit_->keys = std::make_unique<ProgramKeys>(*this);
    qApp->installEventFilter(toolkit_->keys.get());
    Application = this;
}

TApplication::~TApplication()
{
    qApp->removeEventFilter(toolkit_->keys.get());
    if (toolkit_->czech)
        QCoreApplication::removeTranslator(toolkit_->czech.get());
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
    TellAssistiveTechnologyIfDue();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::WaitUntil(const std::function<bool()>& released,
                             std::optional<std::chrono::milliseconds> timeout)
{
    const QDeadlineTimer deadline =
        timeout ? QDeadlineTimer(*timeout) : QDeadlineTimer(QDeadlineTimer::Forever);
    // Wakes the sleeping loop when the time is up; without it only an event would.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (int pass = 0; !terminated_ && !released(); ++pass) {
        RequestPendingPaints();
        if (waitHook_) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (waitHook_(pass) && timeout)
                return;
            continue;
        }
        if (deadline.hasExpired())
            return;
        // Set anew at each pass: a timer may fire a little early, and sleeping on with it spent
        // would wait for whatever event came next.
        if (timeout)
            wake.start(static_cast<int>(deadline.remainingTime()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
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

void SetWaitHook(TApplication& application, std::function<bool(int pass)> hook)
{
    application.waitHook_ = std::move(hook);
}
