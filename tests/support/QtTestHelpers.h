#pragma once
// GUI tests: finding widgets by objectName, answering modal dialogs, and
// letting queued layouts run, shared by every Qt test.
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace miraku::test {

/// The child of `root` with that objectName; the test stops when there is none.
template <class T> T* Find(QObject* root, const char* name) {
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

/// Runs `drive` on the dialog of type D as soon as it shows (modally); the
/// dialog is closed afterwards if `drive` left it open, so a failed check
/// never blocks the test.
template <class D> void WhenShown(std::function<void(D*)> drive) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, drive] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<D*>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            timer->stop();
            timer->deleteLater();
            // Offscreen windows become active only when asked to.
            dialog->activateWindow();
            QApplication::setActiveWindow(dialog);
            if (!QTest::qWaitForWindowActive(dialog))
                qWarning("dialog did not become active");
            drive(dialog);
            if (dialog->isVisible())
                dialog->reject();
            return;
        }
    });
    timer->start();
}

/// Shows `window` and waits until it is on the screen.
inline bool ShowAndWait(QWidget* window) {
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

/// Runs the layouts Qt has queued, which otherwise run later from the event loop.
inline void RunPendingLayouts() {
    for (int pass = 0; pass < 4; ++pass) // a layout may queue its parent's
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace miraku::test
