#pragma once

#include <QMenu>

class QLineEdit;

// The "Insert" menu of the format box: quick templates that replace the whole format, and pieces
// that are added one after another. Each item's format is its tool tip and its data.
class FormatTemplateMenu : public QMenu {
    Q_OBJECT
public:
    // Chosen items insert into `editor` (a line edit, or the format combo box's editor).
    explicit FormatTemplateMenu(QLineEdit* editor, QWidget* parent = nullptr);

    // Every item of the menu and its submenus that inserts a format, in menu order.
    QList<QAction*> formatActions() const;

signals:
    // A quick template is about to replace the box: its owner empties the drop-down list (the
    // format history).
    void quickTemplateChosen();

private:
    void choose(QAction* action, bool quick);

    QLineEdit* m_editor;
};

// Inserts `format` and one blank at the cursor of `editor`, replacing any selected text, and puts
// the cursor at the end of the text with nothing selected.
void InsertFormatText(QLineEdit* editor, const QString& format);
