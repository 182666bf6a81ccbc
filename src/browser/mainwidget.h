#pragma once

#include <QFileInfo>
#include <QMainWindow>
#include <QPixmap>
#include <QSettings>
#include <QString>
#include <QTranslator>

#include <array>
#include <memory>

class AboutDialog;
class EditCommands;
class FilterListDialog;
class FragmentCommands;
class ListTab;
class ObjectWidget;
class PreviewVisibility;
class QAction;
class QDockWidget;
class QMenu;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class ScriptMainWindow;
class sceneedit;

// The editor's only top-level window: menus, tool bar, the dock with the two
// entry lists, and in the centre either the property panel (objects page) or
// the script area (definitions page). It owns the model of the open scene
// file, runs the file commands on it and hands it to the command groups that
// rename, apply, import and export.
class MainWidget : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWidget(QWidget *parent = nullptr, const char *name = nullptr,
                        Qt::WindowFlags f = {});
    ~MainWidget() override;

    QSettings settings;
    QToolButton *reopenButton;
    QToolButton *closeButton;
    QToolButton *filterButton;
    QMenu *fileMenu;
    QMenu *importMenu;
    QMenu *exportMenu;
    QMenu *viewMenu;
    QDockWidget *listDock;
    AboutDialog *aboutDialog;
    ScriptMainWindow *scriptWindow;
    ObjectWidget *objectWidget;
    FilterListDialog *filterDialog;
    ListTab *listTab;
    QFileInfo currentFile;
    QFileInfo recentFile;
    QTranslator translator;
    sceneedit *scene = nullptr;
    QString version;
    QPixmap openIcon;
    QPixmap reopenIcon;
    QPixmap closeIcon;
    QPixmap windowIcon;

    // The menu items; a whole menu is switched with QMenu::setEnabled.
    QAction *openAction;
    QAction *reopenAction;
    QAction *quitAction;
    QAction *importBehaviorAction;
    QAction *importDefObjAction;
    QAction *importSectorAction;
    QAction *exportBehaviorAction;
    QAction *exportDefObjAction;
    QAction *exportSectorAction;
    QAction *objectListAction;
    QAction *scriptPreviewAction;
    QAction *aboutAction;
    QMenu *languageMenu = nullptr; // only when a catalogue file exists

public slots:
    void OpenFile();
    void ReopenFile();
    void CloseFile();
    void addSector(int index, char *name, float x, float y, float z, float r0, float r1, float r2,
                   float r3, float sx, float sy, float sz, char *sector, short kind, QString model);
    void callDefObjScriptView(QTreeWidgetItem *item);
    void callObjectScriptView(QTreeWidgetItem *item);
    void setMiddleWidget(QWidget *page);
    void importBehavior();
    void importDefObj();
    void importSector();
    void exportBehavior();
    void exportDefObj();
    void exportSector();
    void applyObjectName(QTreeWidgetItem *item, int column, const QString &text);
    void applyObjectStandart();
    void applyObjectModel();
    void applyDefObjName(QTreeWidgetItem *item, int column, const QString &text);
    // storedDigest names the script the request was worked out against; a
    // request without one is checked by its length alone.
    void applyDefObjScript(int index, QString script, int storedLength,
                           const QByteArray &storedDigest = QByteArray());
    void setPreview(QTreeWidgetItem *item);
    void setListDockVisible();
    void setScriptPreviewVisible();
    void setLanguageEnglish();
    void setLanguageGerman();
    void setLanguageFrench();
    void setLanguageSpanish();

protected:
    // Text typed into editor windows and not applied is settled first.
    void closeEvent(QCloseEvent *event) override;
    // The tab widget does not announce its front page when first shown, so
    // the page switch for it runs here once. The minimum size is fitted to
    // the screen the window is shown on.
    void showEvent(QShowEvent *event) override;
    // Menu items without a status tip send an empty one; it must not wipe
    // the message the status bar shows.
    bool event(QEvent *event) override;

private:
    void chooseLanguage();
    void buildMenus();
    void buildToolBar();
    void buildListDock();
    void connectParts();

    // Menu items act only while their menu is enabled as well.
    void runIfAvailable(QMenu *menu, QAction *item, void (MainWidget::*command)());

    bool openScene(const QFileInfo &file);
    void closeScene();
    void adoptModel(sceneedit *model);
    bool fillLists();
    void regenerateLists();
    void makeCentral(QWidget *widget);
    void fitMinimumToScreen();

    // The definition's script, or for a type that carries none the notice
    // shown in its place (`scriptless` then set); null when it cannot be read.
    [[nodiscard]] QString scriptOrUnknown(QTreeWidgetItem *item, bool *scriptless = nullptr);
    void reportModelError(const QString &what);
    void storeLanguage(const QString &language);

    QString openPath; // absolute path of the open scene file, empty without one
    std::unique_ptr<PreviewVisibility> previewVisibility;
    FragmentCommands *fragmentCommands;
    EditCommands *editCommands;
    bool firstShowDone = false;
    QString shownTip; // the last status tip shown, which an empty tip may clear
};
