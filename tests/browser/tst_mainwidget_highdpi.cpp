// The main window and its filter dialog on a small screen with large fonts:
// 1366 x 768 pixels at 144 dpi, the 150 % a laptop of that size uses, where
// the toolkit counts in pixels one and a half times as large.

#include "tst_mainwidget_support.h"

#include "filterlistdialog.h"
#include "objectwidget.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Whole within the window, once the panel has scrolled to it.
bool reachable(MainWidget &w, QWidget *field)
{
    w.objectWidget->scrollArea->ensureWidgetVisible(field, 0, 0);
    QApplication::processEvents();
    const QRect inWindow(field->mapTo(&w, QPoint(0, 0)), field->size());
    const QWidget *viewport = w.objectWidget->scrollArea->viewport();
    const QRect inViewport(field->mapTo(viewport, QPoint(0, 0)), field->size());
    return field->isVisible() && w.rect().contains(inWindow)
           && viewport->rect().contains(inViewport);
}

} // namespace

class TestMainWidgetHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void minimumSizeFitsScreen_data();
    void minimumSizeFitsScreen();
    void filterDialogFitsScreen_data();
    void filterDialogFitsScreen();

private:
    // The desktop's own font, or the same font at a larger point size.
    void fontSizes();
    void useFont(qreal pointSize);

    ModalDriver *driver = nullptr;
    QFont desktop;
};

void TestMainWidgetHighDpi::initTestCase()
{
    desktop = QApplication::font();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (screen.height() >= 600)
        QSKIP("The platform took neither the screen nor the font resolution given to it.");
    QCOMPARE(screen, QSize(911, 512));
}

void TestMainWidgetHighDpi::init()
{
    mwtest::resetEnvironment();
    driver = new ModalDriver;
}

void TestMainWidgetHighDpi::cleanup()
{
    QApplication::setFont(desktop);
    delete driver;
    driver = nullptr;
    mwtest::resetEnvironment();
}

void TestMainWidgetHighDpi::fontSizes()
{
    QTest::addColumn<qreal>("pointSize"); // 0: the desktop's own font
    QTest::addRow("desktop font") << 0.0;
    QTest::addRow("14-pt font") << 14.0;
}

void TestMainWidgetHighDpi::useFont(qreal pointSize)
{
    if (pointSize > 0) {
        QFont font = desktop;
        font.setPointSizeF(pointSize);
        QApplication::setFont(font);
    }
}

void TestMainWidgetHighDpi::minimumSizeFitsScreen_data()
{
    fontSizes();
}

// The window at its smallest, title bar included, fits the screen, and every
// field of the property panel and both Apply buttons can be reached in it.
void TestMainWidgetHighDpi::minimumSizeFitsScreen()
{
    QFETCH(qreal, pointSize);
    useFont(pointSize);
    MainWidget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect screen = w.screen()->availableGeometry();
    const int frame = w.frameGeometry().height() - w.height();
    QVERIFY2(w.minimumSize().width() <= screen.width()
                 && w.minimumSize().height() + frame <= screen.height(),
             qPrintable(QStringLiteral("minimum %1 x %2 with a frame of %3 on %4 x %5")
                            .arg(w.minimumSize().width())
                            .arg(w.minimumSize().height())
                            .arg(frame)
                            .arg(screen.width())
                            .arg(screen.height())));

    w.resize(w.minimumSize());
    QTRY_COMPARE(w.size(), w.minimumSize());
    ObjectWidget *panel = w.objectWidget;
    QWidget *fields[] = {panel->titleLabel,   panel->coordinateXEdit, panel->rotation3Edit,
                         panel->scalingZEdit, panel->sectorEdit,      panel->applyStandardButton,
                         panel->modelEdit,    panel->applyModelButton};
    for (QWidget *field : fields)
        QVERIFY2(reachable(w, field), qPrintable(field->metaObject()->className()));
    QCOMPARE(driver->unexpected, 0);
}

void TestMainWidgetHighDpi::filterDialogFitsScreen_data()
{
    fontSizes();
}

// The filter dialog opens whole on the window's screen.
void TestMainWidgetHighDpi::filterDialogFitsScreen()
{
    QFETCH(qreal, pointSize);
    useFont(pointSize);
    MainWidget w;
    w.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Left open for the checks below.
    driver->then([](QWidget *) {});
    w.filterDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.filterDialog));
    const QRect screen = w.filterDialog->screen()->availableGeometry();
    QVERIFY2(screen.contains(w.filterDialog->frameGeometry()),
             qPrintable(QStringLiteral("%5,%6 %1 x %2 on %3 x %4")
                            .arg(w.filterDialog->frameGeometry().width())
                            .arg(w.filterDialog->frameGeometry().height())
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(w.filterDialog->frameGeometry().x())
                            .arg(w.filterDialog->frameGeometry().y())));
    // Its buttons are whole.
    for (QPushButton *button : {w.filterDialog->buttonOK, w.filterDialog->buttonCancel})
        QVERIFY(w.filterDialog->rect().contains(button->geometry()));
    w.filterDialog->reject();
}

int main(int argc, char **argv)
{
    // Both are read once, when the application object is made.
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(R"({"windowFrameMargins": true, "screens": [{"name": "laptop", "x": 0,)"
                      R"( "y": 0, "width": 1366, "height": 768}]})")
               < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    qputenv("QT_FONT_DPI", "144");
    QApplication app(argc, argv);
    TestMainWidgetHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwidget_highdpi.moc"
