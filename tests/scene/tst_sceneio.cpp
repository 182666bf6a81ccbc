#include "listingspy.h"
#include "scenebuilder.h"
#include "sceneedit.h"
#include "sceneio.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <unistd.h>

// The default file calls where they reach the system. Every other test
// program runs without waiting for the disk; here the flushes are real.
class tst_SceneIo : public QObject
{
    Q_OBJECT

private slots:
    void flushes_data();
    void flushes();
    void durableEdit();
};

void tst_SceneIo::flushes_data()
{
    QTest::addColumn<bool>("durable");
    QTest::newRow("waiting for the disk") << true;
    QTest::newRow("without waiting") << false;
}

// A pipe cannot be synced, so a sync on one shows whether the system was
// asked to wait; the bytes must reach the other end either way.
void tst_SceneIo::flushes()
{
    QFETCH(bool, durable);
    const bool before = SceneIo::durable();
    const auto restore = qScopeGuard([before] { SceneIo::setDurable(before); });
    SceneIo::setDurable(durable);
    SceneIo io;

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("scene2.bin")));
    std::FILE *file = io.open(path, SceneIo::Mode::Fresh);
    QVERIFY(file);
    QVERIFY(io.write(file, "scene", 5));
    QVERIFY(io.sync(file));
    QCOMPARE(scenebuilder::readFile(QFile::decodeName(path)), QByteArray("scene"));
    QVERIFY(io.close(file));
    QVERIFY(io.syncFolder(SceneIo::folderOf(path)));
    QVERIFY2(!io.syncFolder(path + "/missing"), "a folder that cannot be opened was synced");

    int ends[2];
    QCOMPARE(pipe(ends), 0);
    std::FILE *writeEnd = fdopen(ends[1], "wb");
    QVERIFY(writeEnd);
    const auto closeBoth = qScopeGuard([&] {
        std::fclose(writeEnd);
        ::close(ends[0]);
    });
    QVERIFY(std::fwrite("tail", 1, 4, writeEnd) == 4);
    QCOMPARE(io.sync(writeEnd), !durable);
    char got[4] = {};
    QCOMPARE(::read(ends[0], got, sizeof got), ssize_t(4));
    QCOMPARE(QByteArray(got, 4), QByteArray("tail"));
}

// The editor's own way: a size-changing edit that waits for the disk at each
// step of its journal, on a real file in a real folder.
void tst_SceneIo::durableEdit()
{
    const bool before = SceneIo::durable();
    const auto restore = qScopeGuard([before] { SceneIo::setDurable(before); });
    SceneIo::setDurable(true);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("scene2.bin"));
    QVERIFY(scenebuilder::writeFile(path, scenebuilder::build(scenebuilder::sampleScene())));
    const QByteArray name = scenebuilder::sampleScene().objects.at(0).name + "_east";
    {
        sceneedit model(QFile::encodeName(path).constData());
        ListingSpy spy(&model);
        QVERIFY2(spy.regenerate(), qPrintable(model.errorString()));
        QVERIFY2(model.write_sector_name(1, name.constData(), 5), qPrintable(model.errorString()));
        QVERIFY(!QFile::exists(model.journalFile()));
    }
    sceneedit reopened(QFile::encodeName(path).constData());
    ListingSpy spy(&reopened);
    QVERIFY2(spy.regenerate(), qPrintable(reopened.errorString()));
    QVERIFY(!reopened.rolledBack());
    QCOMPARE(spy.objects.at(0).name, name);
}

QTEST_GUILESS_MAIN(tst_SceneIo)
#include "tst_sceneio.moc"
