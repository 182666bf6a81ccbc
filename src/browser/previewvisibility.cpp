#include "previewvisibility.h"

#include <QDockWidget>

PreviewVisibility::PreviewVisibility(QDockWidget *previewDock, QWidget *scriptArea)
    : dock(previewDock), area(scriptArea)
{
}

void PreviewVisibility::areaHidden()
{
    if (dock->isFloating() && !dock->isHidden()) {
        dock->hide();
        awaitsArea = true;
    }
}

void PreviewVisibility::areaShown()
{
    if (awaitsArea && !area->isHidden()) {
        awaitsArea = false;
        dock->show();
    }
}

void PreviewVisibility::toggle()
{
    if (awaitsArea) {
        // Closed while the area is away: it stays away when the area returns.
        awaitsArea = false;
    } else if (dock->isHidden() && dock->isFloating() && area->isHidden()) {
        // Opened while the area is away: it comes back with the area, not
        // over the property panel.
        awaitsArea = true;
    } else {
        dock->setHidden(!dock->isHidden());
    }
}
