#include "platform/windows/file_drop.h"

#include "platform/runtime/dispatch.h"
#include "platform/windows/file_drop_target.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace {

std::function<void(const std::string&)>& dropHandler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}

std::optional<QString> droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls()[0].isLocalFile())
        return std::nullopt;
    return data->urls()[0].toLocalFile();
}

// The program only reads a dropped file, so the drag source must leave it where it is: the
// drop is a copy whatever the source proposed (a file manager proposes a move within one
// disk), and a source that offers no copy is refused.
bool takeAsCopy(QDropEvent& drop)
{
    if (!(drop.possibleActions() & Qt::CopyAction))
        return false;
    drop.setDropAction(Qt::CopyAction);
    return true;
}

class DropFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (dropHandler() && droppedFile(drag->mimeData()) && takeAsCopy(*drag))
                drag->accept();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::optional<QString> file = droppedFile(drop->mimeData());
            if (!dropHandler() || !file || !takeAsCopy(*drop)) {
                drop->ignore();
                return true;
            }
            drop->accept();
            const std::string path = file->toStdString();
            Dispatch([path] {
                if (dropHandler())
                    dropHandler()(path);
            });
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

void SetFileDropHandler(std::function<void(const std::string& path)> handler)
{
    dropHandler() = std::move(handler);
}

void AcceptFileDrops(QWidget& window)
{
    window.setAcceptDrops(true);
    window.installEventFilter(new DropFilter(&window));
}
