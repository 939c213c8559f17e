#pragma once

#include <QLineEdit>

// A line for a file name: a browse button inside it (also Ctrl+Enter) and a file dropped from the
// file manager, which puts in its path.
class FileNameEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit FileNameEdit(QWidget* parent = nullptr);

    // A path with blanks is quoted, so that it stays one program when it is run. A name the
    // validator refuses leaves the line as it is.
    void setFileName(const QString& path);

signals:
    void browseRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
