/*
 * Builds the popup menu by walking the command table's rows in order, putting each row's action
 * either in the menu itself or in the submenu that the row names.
 */
#include "app/ClockMenu.h"

#include "app/CommandTable.h"

#include <QAction>
#include <map>

ClockMenu::ClockMenu(const CommandTable& commands, QWidget* parent) : QMenu(parent) {
    setToolTipsVisible(true);
    std::map<Submenu, QMenu*> opened;
    for (const CommandInfo& row : CommandTable::rows()) {
        QMenu* menu = this;
        if (row.submenu != Submenu::None) {
            // A submenu is created when the first row naming it comes up, so it takes that row's
            // place in the menu; later rows reuse it through the map.
            QMenu*& submenu = opened[row.submenu];
            if (!submenu) {
                for (const SubmenuInfo& sub : CommandTable::submenus()) {
                    if (sub.id != row.submenu)
                        continue;
                    if (sub.separatorBefore)
                        addSeparator();
                    submenu = addMenu(CommandTable::text(sub.caption));
                    submenu->setToolTipsVisible(true);
                }
            }
            menu = submenu;
        }
        if (row.separatorBefore)
            menu->addSeparator();
        QAction* action = commands.action(row.id);
        menu->addAction(action);
        if (row.isDefault)
            menu->setDefaultAction(action);
    }
}
