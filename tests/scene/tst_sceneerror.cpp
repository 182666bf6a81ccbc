#include "failingio.h"
#include "scenebuilder.h"
#include "sceneedit.h"
#include "sceneerror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace scenebuilder;

// What the user reads is composed from the error value: an operation puts
// its name in front of a cause once, never in front of its own words, and a
// failure that reaches another operation becomes that one's cause.
class tst_SceneError : public QObject
{
    Q_OBJECT

private slots:
    void composesText_data();
    void composesText();
    void failureSaysWhere_data();
    void failureSaysWhere();
};

void tst_SceneError::composesText_data()
{
    QTest::addColumn<QString>("raisedBy"); // empty: a cause
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("claims");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("operation");

    const QString cause = QStringLiteral("Reading 4 bytes at offset 2 of \"a.bin\" failed.");
    QTest::newRow("cause alone") << QString() << cause << QStringList() << cause << QString();
    QTest::newRow("cause of an operation")
            << QString() << cause << QStringList{QStringLiteral("Renaming object 1")}
            << QStringLiteral("Renaming object 1 failed: ") + cause
            << QStringLiteral("Renaming object 1");
    QTest::newRow("claimed twice by one operation")
            << QString() << cause
            << QStringList{QStringLiteral("Renaming object 1"), QStringLiteral("Renaming object 1")}
            << QStringLiteral("Renaming object 1 failed: ") + cause
            << QStringLiteral("Renaming object 1");
    // Only who raised it decides: a cause that merely begins like the
    // operation's name still gets the name in front of it.
    QTest::newRow("cause that begins with the operation's name")
            << QString() << QStringLiteral("Reading object 1 ended early.")
            << QStringList{QStringLiteral("Reading object 1")}
            << QStringLiteral("Reading object 1 failed: Reading object 1 ended early.")
            << QStringLiteral("Reading object 1");
    const QString own = QStringLiteral("Renaming object 1: no text was given; nothing was written.");
    QTest::newRow("own words") << QStringLiteral("Renaming object 1") << own << QStringList()
                               << own << QStringLiteral("Renaming object 1");
    QTest::newRow("own words claimed by the same operation")
            << QStringLiteral("Renaming object 1") << own
            << QStringList{QStringLiteral("Renaming object 1")} << own
            << QStringLiteral("Renaming object 1");
    QTest::newRow("failure of another operation")
            << QString() << cause
            << QStringList{QStringLiteral("Listing the objects"), QStringLiteral("Renaming object 1")}
            << QStringLiteral("Renaming object 1 failed: Listing the objects failed: ") + cause
            << QStringLiteral("Renaming object 1");
    QTest::newRow("own words reaching another operation")
            << QStringLiteral("Renaming object 1") << own
            << QStringList{QStringLiteral("Importing an object")}
            << QStringLiteral("Importing an object failed: ") + own
            << QStringLiteral("Importing an object");
}

void tst_SceneError::composesText()
{
    QFETCH(QString, raisedBy);
    QFETCH(QString, message);
    QFETCH(QStringList, claims);
    QFETCH(QString, text);
    QFETCH(QString, operation);

    SceneError error = raisedBy.isEmpty() ? SceneError(message)
                                          : SceneError::inOperation(raisedBy, message);
    for (const QString &claim : claims)
        error.claim(claim);
    QCOMPARE(error.toString(), text);
    QCOMPARE(error.operation(), operation);
}

// The model's error names the file and the offset where a read failed,
// besides its text.
void tst_SceneError::failureSaysWhere_data()
{
    QTest::addColumn<bool>("truncated"); // false: the seam refuses every call
    QTest::newRow("the seam fails") << false;
    QTest::newRow("the file was cut short by another program") << true;
}

void tst_SceneError::failureSaysWhere()
{
    QFETCH(bool, truncated);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    const Scene scene = sampleScene();
    const QString path = QDir(dir.path()).filePath(QStringLiteral("scene2.bin"));
    QVERIFY(writeFile(path, build(scene)));

    // The last listed object is the one the model holds after the listing:
    // reading it goes straight to the scene file.
    int last = -1;
    for (int i = 0; i < int(scene.objects.size()); ++i) {
        if (!scene.objects[std::size_t(i)].plain)
            last = i;
    }
    QVERIFY(last >= 0);
    const qint64 recordAt = objectRecordOffset(scene, last);

    FailingIo io;
    const QByteArray native = QFile::encodeName(path);
    sceneedit model(native.constData(), nullptr, nullptr, &io);
    QVERIFY2(model.isOpen(), qPrintable(model.errorString()));
    QVERIFY(model.generate_defobj_list() && model.generate_sector_list());

    qint64 where = recordAt;
    if (truncated) {
        QFile file(path);
        QVERIFY(file.resize(recordAt + 3));
        where = recordAt + 3;
    } else {
        io.arm(1, true);
    }
    QVERIFY(!model.read_sector_standard(last + 1));
    io.disarm();
    const SceneError &error = model.lastError();
    QCOMPARE(error.file(), path);
    QCOMPARE(error.offset(), where);
    QCOMPARE(error.operation(), QStringLiteral("Reading object %1").arg(last + 1));
    QCOMPARE(model.errorString(), error.toString());
    QVERIFY2(model.errorString().contains(path), qPrintable(model.errorString()));
}

QTEST_GUILESS_MAIN(tst_SceneError)
#include "tst_sceneerror.moc"
