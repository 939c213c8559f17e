/*
 * A line edit for a file name, with a browse action inside it and support for dropped local files.
 * Both the action and Ctrl+Enter emit browseRequested, which the owner of the field handles. Drag
 * enter and drag move accept only when DroppedFile finds a local path; anything else gets the base
 * QLineEdit handling. A drop goes through setFileName, so quoting and the validator apply to it.
 */
#include "alarms/FileNameEdit.h"

#include <QAction>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QStyle>
#include <QValidator>

namespace {

// The path of the first dropped file, or nothing when the drop holds no local file.
QString DroppedFile(const QMimeData* mime) {
    // Checks for URLs before taking the first one, so a text-only drag yields an empty string.
    if (!mime || !mime->hasUrls() || mime->urls().isEmpty())
        return {};
    const QUrl url = mime->urls().constFirst();
    // A non-local URL yields an empty string, so that drag is handled like any other.
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

FileNameEdit::FileNameEdit(QWidget* parent) : QLineEdit(parent) {
    QAction* browse =
        addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    browse->setObjectName(QStringLiteral("BrowseAction"));
    browse->setText(tr("Browse..."));
    browse->setToolTip(tr("Browse..."));
    connect(browse, &QAction::triggered, this, &FileNameEdit::browseRequested);
    setAcceptDrops(true);
}

void FileNameEdit::setFileName(const QString& path) {
    // Example: `/opt/my tools/run` becomes `"/opt/my tools/run"`, while a path without spaces is
    // left unquoted.
    QString text = path.contains(' ') ? '"' + path + '"' : path;
    int pos = 0;
    // A name the field cannot hold is refused, as typing it would be.
    if (validator() && validator()->validate(text, pos) == QValidator::Invalid)
        return;
    setText(text);
}

void FileNameEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only Ctrl with Return or Enter opens the browser. A plain Return or Enter goes on to
    // QLineEdit.
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
        emit browseRequested();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FileNameEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QLineEdit::dragEnterEvent(event);
}

void FileNameEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QLineEdit::dragMoveEvent(event);
}

void FileNameEdit::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) {
        QLineEdit::dropEvent(event);
        return;
    }
    setFileName(path);
    event->acceptProposedAction();
}
