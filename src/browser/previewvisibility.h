#pragma once

class QDockWidget;
class QWidget;

// Keeps the script preview with the script area. Docked, the preview comes
// and goes with the area by itself; floating, it is a window of its own and
// would stay on the objects page over the property panel. So the page switch
// takes a floating preview away with the area and brings it back with it,
// and View > Script Preview opens and closes it on either page. A preview the
// user closed stays closed until the user opens it again.
class PreviewVisibility
{
public:
    PreviewVisibility(QDockWidget *previewDock, QWidget *scriptArea);

    // The page switch calls these after it has hidden or shown the area.
    void areaHidden();
    void areaShown();
    // View > Script Preview.
    void toggle();

private:
    QDockWidget *dock;
    QWidget *area;
    // A floating preview that is hidden only because its area is.
    bool awaitsArea = false;
};
