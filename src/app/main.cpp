#include "mainwidget.h"

#include <QApplication>
#include <QLocale>
#include <QPixmap>
#include <QSplashScreen>
#include <QTranslator>

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

#include "splashimage.xpm"

int main(int argc, char **argv)
{
#ifdef Q_OS_UNIX
    // A write past the file-size limit must fail with an error that the
    // scene model can undo, not end the program in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication app(argc, argv);

    auto splash = std::make_unique<QSplashScreen>(QPixmap(splashimage_xpm));
    splash->show();

    // The toolkit's own texts (standard buttons, file dialogs) follow the
    // system locale when a catalogue for it lies in the current folder; a
    // missing one simply leaves them in English.
    QTranslator qtTranslator;
    const bool qtCatalogueFound =
        qtTranslator.load(QStringLiteral("qt_") + QLocale::system().name(), QStringLiteral("."));
    Q_UNUSED(qtCatalogueFound)
    app.installTranslator(&qtTranslator);

    MainWidget mainWidget;
    // The minimum size raises this to 800 x 600, the size a restore returns to.
    mainWidget.setGeometry(100, 100, 200, 120);
    mainWidget.showMaximized();
    splash->finish(&mainWidget);
    splash.reset();

    // The main window goes before the translator and the application object.
    return app.exec();
}
