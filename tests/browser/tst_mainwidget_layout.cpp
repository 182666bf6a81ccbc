// The main window on a real desktop: the width of the list dock, a status
// message that survives the menus, the wait cursor around long work and the
// property panel's fields at the smallest window size.

#include "tst_mainwidget_support.h"

#include "objectwidget.h"

#include <QAction>
#include <QCursor>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>

using namespace mwtest;
using scenebuilder::Scene;

namespace {

Scene smallScene()
{
    Scene s;
    s.objects.push_back(object("crate01", "crate"));
    s.objects.push_back(object("lamp02", "lamp"));
    s.definitions.push_back(definition("Intro", 5, "wait 100\r\nend"));
    return s;
}

// The override cursor's shape, or -1 without one.
int overrideShape()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor ? int(cursor->shape()) : -1;
}

} // namespace

class TestMainWidgetLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dockWidthAfterShow_data();
    void dockWidthAfterShow();
    void emptyStatusTipKeepsMessage_data();
    void emptyStatusTipKeepsMessage();
    void statusTipShownAndTakenBack();
    void waitCursorAroundLongWork();
    void waitCursorGoneBeforeErrorBox();

private:
    QTemporaryDir dir;
    ModalDriver *driver = nullptr;
};

void TestMainWidgetLayout::init()
{
    resetEnvironment();
    QVERIFY(dir.isValid());
    driver = new ModalDriver;
}

void TestMainWidgetLayout::cleanup()
{
    delete driver;
    driver = nullptr;
    resetEnvironment();
}

void TestMainWidgetLayout::dockWidthAfterShow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addRow("800 x 600") << QSize(800, 600);
    QTest::addRow("1100 x 800") << QSize(1100, 800);
    QTest::addRow("1400 x 1000") << QSize(1400, 1000);
}

// The dock opens 310 pixels wide whatever the window's size, which leaves the
// property panel room for readable values even in the smallest window.
void TestMainWidgetLayout::dockWidthAfterShow()
{
    QFETCH(QSize, size);
    MainWidget w;
    w.resize(size);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), size);
    QTRY_COMPARE(w.listDock->width(), 310);

    // A coordinate shows at least "-1234.56" whole.
    const int needed = w.objectWidget->coordinateXEdit->fontMetrics().horizontalAdvance(
        QStringLiteral("-1234.56"));
    for (QLineEdit *edit : w.objectWidget->placementEdits())
        QVERIFY2(edit->width() > needed, qPrintable(QString::number(edit->width())));

    // The panel's title sits on top, the fields right under it.
    ObjectWidget *panel = w.objectWidget;
    QVERIFY(panel->titleLabel->geometry().top() < 3 * panel->titleLabel->height());
    QVERIFY(panel->coordinateXEdit->geometry().top() < 3 * panel->titleLabel->height() + 20);
    QVERIFY(panel->modelEdit->geometry().bottom() < panel->height() / 2);
    // At the desktop's font every field fits without scrolling.
    QVERIFY(!panel->scrollArea->verticalScrollBar()->isVisible());
    QVERIFY(!panel->scrollArea->horizontalScrollBar()->isVisible());
}

void TestMainWidgetLayout::emptyStatusTipKeepsMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("timeout");
    QTest::addRow("No file selected.") << "No file selected." << 0;
    QTest::addRow("load message") << "/tmp/scene2.bin wurde erfolgreich geladen." << 5000;
}

// Menu items carry no status tip; hovering them sends an empty one, which
// must leave the message alone.
void TestMainWidgetLayout::emptyStatusTipKeepsMessage()
{
    QFETCH(QString, message);
    QFETCH(int, timeout);
    MainWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.statusBar()->showMessage(message, timeout);

    // Through the menu bar, as a hovered menu and item send them.
    w.menuBar()->setActiveAction(w.fileMenu->menuAction());
    QTRY_VERIFY(w.fileMenu->isVisible());
    w.fileMenu->setActiveAction(w.openAction);
    w.fileMenu->setActiveAction(w.quitAction);
    w.fileMenu->hide();
    w.menuBar()->setActiveAction(nullptr);
    QCOMPARE(w.statusBar()->currentMessage(), message);

    // Straight to the window.
    QStatusTipEvent empty{QString()};
    QApplication::sendEvent(w.menuBar(), &empty);
    QCOMPARE(w.statusBar()->currentMessage(), message);
}

// A real tip is still shown, and the empty tip that follows it when the
// pointer moves on takes it back rather than leaving it standing.
void TestMainWidgetLayout::statusTipShownAndTakenBack()
{
    MainWidget w;
    w.show();
    w.statusBar()->showMessage(QStringLiteral("No file selected."));
    QStatusTipEvent tip(QStringLiteral("Opens a file"));
    QApplication::sendEvent(w.menuBar(), &tip);
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Opens a file"));
    QStatusTipEvent empty{QString()};
    QApplication::sendEvent(w.menuBar(), &empty);
    QCOMPARE(w.statusBar()->currentMessage(), QString());

    // Once taken back, another empty tip leaves a new message alone.
    w.statusBar()->showMessage(QStringLiteral("Program started."));
    QApplication::sendEvent(w.menuBar(), &empty);
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Program started."));
}

// Opening, a size-changing write and the refill of the lists run under the
// wait cursor, and it is gone once each is done.
void TestMainWidgetLayout::waitCursorAroundLongWork()
{
    const QString path = dir.filePath(QStringLiteral("scene2.bin"));
    QVERIFY(scenebuilder::writeFile(path, scenebuilder::build(smallScene())));
    MainWidget w;
    w.show();
    QList<int> shapes;
    connect(w.listTab->objectsTree->model(), &QAbstractItemModel::rowsInserted, &w,
            [&shapes] { shapes << overrideShape(); });

    driver->then(ModalDriver::chooseFile(path));
    w.openAction->trigger();
    QVERIFY(w.scene);
    QVERIFY(!shapes.isEmpty());
    QCOMPARE(shapes, QList<int>(shapes.size(), int(Qt::WaitCursor)));
    QCOMPARE(overrideShape(), -1);

    // A model Apply rewrites the file and fills the lists again.
    shapes.clear();
    w.listTab->objectsTree->setCurrentItem(rowOf(w.listTab->objectsTree, 1));
    w.objectWidget->modelEdit->setText(QStringLiteral("a_longer_model_name"));
    w.objectWidget->applyModelButton->click();
    QVERIFY(!shapes.isEmpty());
    QCOMPARE(shapes, QList<int>(shapes.size(), int(Qt::WaitCursor)));
    QCOMPARE(overrideShape(), -1);
    QCOMPARE(driver->unexpected, 0);
}

// A message box never appears under the wait cursor, and a failure leaves no
// wait cursor behind.
void TestMainWidgetLayout::waitCursorGoneBeforeErrorBox()
{
    const QString bad = dir.filePath(QStringLiteral("bad.bin"));
    QVERIFY(scenebuilder::writeFile(bad, QByteArray("these are not the bytes of a scene\n")));
    MainWidget w;
    w.show();
    int shapeAtBox = 0;
    driver->then(ModalDriver::chooseFile(bad));
    driver->then([&shapeAtBox](QWidget *box) {
        shapeAtBox = overrideShape();
        ModalDriver::press(QMessageBox::Ok)(box);
    });
    w.openAction->trigger();
    QVERIFY(driver->idle());
    QCOMPARE(shapeAtBox, -1);
    QCOMPARE(overrideShape(), -1);
    QVERIFY(!w.scene);
}

QTEST_MAIN(TestMainWidgetLayout)
#include "tst_mainwidget_layout.moc"
