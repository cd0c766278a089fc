#include "uModalDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLoggingCategory>
#include <QWidget>

Q_LOGGING_CATEGORY(lcModalDialogs, "ortavel.modal")

namespace {

bool StandsOver(const QWidget* modal, const QWidget* widget)
{
    // Across windows: a dialog's parent is the window (or a widget in it) that opened it.
    for (const QWidget* owner = modal->parentWidget(); owner; owner = owner->parentWidget())
        if (owner == widget)
            return true;
    return false;
}

// Watches every close of the application; closes are rare, so the check costs nothing.
class TOwnerCloseGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !watched->isWidgetType())
            return false;
        QWidget* modal = ModalDialogs::OpenOver(static_cast<QWidget*>(watched));
        if (!modal)
            return false;
        qCInfo(lcModalDialogs) << "close of" << watched->objectName() << "refused while"
                               << modal->objectName() << "is open over it";
        event->ignore();
        modal->raise();
        modal->activateWindow();
        return true;
    }
};

} // namespace

namespace ModalDialogs {

QWidget* OpenOver(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    // The one in front (the last opened) when it is one of them: it is the one to bring forward.
    QWidget* active = QApplication::activeModalWidget();
    if (active && active != widget && active->isVisible() && StandsOver(active, widget))
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != widget && window->isModal() && window->isVisible() && StandsOver(window, widget))
            return window;
    return nullptr;
}

void KeepOwnersOpen()
{
    static const QString name = QStringLiteral("OwnerCloseGuard");
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* guard = new TOwnerCloseGuard(application);
    guard->setObjectName(name);
    application->installEventFilter(guard);
}

} // namespace ModalDialogs
