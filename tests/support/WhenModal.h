#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <functional>

// Runs `act` on the modal dialog of type T once it is up, from inside the call that opened it,
// which returns only when the dialog has closed. A dialog that `act` leaves open is rejected, so
// that a check failing half way does not leave the test waiting on it.
template <typename T> void WhenModal(QObject* context, std::function<void(T&)> act) {
    QTimer::singleShot(0, context, [act] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<T*>(QApplication::activeModalWidget()), 20000);
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}
