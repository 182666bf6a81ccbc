#pragma once

// Shared by the tests of the rename, Apply, import and export commands: a
// small scene with objects and definitions of each kind, and the steps that
// open it in the window and compare the file's bytes with the builder's.

#include "tst_mainwidget_support.h"

#include "listtab.h"
#include "sceneedit.h"
#include "scriptmainwindow.h"
#include "scriptworkspace.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace edittest {

inline const QByteArray behaviourA(79, '\x0a');
inline const QByteArray behaviourB = QByteArray(40, '\x0b') + QByteArray(39, '\x0c');

// Renames a row as the user does: F2's editor, a new text, Return.
inline void typeNewName(EntryList *list, int entry, const QString &text)
{
    list->startRename(mwtest::rowOf(list, entry));
    auto *editor = list->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
}

inline scenebuilder::Scene editScene()
{
    using mwtest::definition;
    using mwtest::object;
    scenebuilder::Scene s;
    s.objects.push_back(object("Door", "door_wood",
                               {1234.5678f, 0.5f, -88.125f, 0.1f, 0.2f, 0.3f, 0.9f, 1, 1, 1}));
    s.objects.push_back(object("crate_obj", "crate"));
    s.objects.push_back(object("Lamp"));
    s.definitions.push_back(definition("Intro", 5, "a\r\nb"));
    s.definitions.push_back(definition("GuardA", 27, "x", behaviourA));
    s.definitions.push_back(definition("GuardB", 27, "y", behaviourB));
    s.definitions.push_back(definition("Lamp", 1));
    return s;
}

// The lists a command group reads and the model it writes, on a plain widget
// and filled the way the window fills them, for the cases that run a group
// without the window. `events` records what the group answered, in order.
class StandaloneLists
{
public:
    explicit StandaloneLists(const QString &path)
        : lists(new ListTab(&box)), model(new sceneedit(QFile::encodeName(path).constData(), &box))
    {
        QObject::connect(
            model, &sceneedit::defObjChanged, lists,
            qOverload<int, char *, long, int, char *, QString>(&ListTab::addScriptListItem));
    }
    StandaloneLists(const StandaloneLists &) = delete;
    StandaloneLists &operator=(const StandaloneLists &) = delete;

    void fill()
    {
        lists->objectsTree->clear();
        lists->objectDefinitionsTree->clear();
        filled = model->generate_defobj_list() && model->generate_sector_list();
    }

    // A failure the group reports is recorded as "failed|<what>".
    template <class Commands>
    void recordFailures(Commands *commands)
    {
        QObject::connect(commands, &Commands::failed, commands, [this](const QString &what) {
            events << QStringLiteral("failed|") + what;
        });
    }

    QWidget box;
    ListTab *lists;
    sceneedit *model;
    bool filled = false;
    QStringList events;
};

inline QStringList boxesIn(const QStringList &seen)
{
    return seen.filter(QStringLiteral("box|"));
}

// The state every test starts from: no settings, a folder of its own for the
// files, and a driver for the boxes and dialogs.
class EditFixture : public QObject
{
protected:
    void setUp()
    {
        mwtest::resetEnvironment();
        QVERIFY(dir.isValid());
        driver = new ModalDriver;
    }

    void tearDown()
    {
        delete driver;
        driver = nullptr;
        mwtest::resetEnvironment();
    }

    QString writeScene(const QString &name, const scenebuilder::Scene &scene)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        if (!scenebuilder::writeFile(path, scenebuilder::build(scene)))
            qWarning("cannot write %s", qPrintable(path));
        return path;
    }

    void open(MainWidget &w, const QString &path)
    {
        driver->then(ModalDriver::chooseFile(path));
        w.OpenFile();
        QVERIFY(w.scene);
        driver->seen.clear();
    }

    // Opens the window of the entry and returns its editor.
    QTextEdit *openScriptWindow(MainWidget &w, int entryIndex)
    {
        w.listTab->setCurrentWidget(w.listTab->objectDefinitionsTree);
        QTreeWidgetItem *row = mwtest::rowOf(w.listTab->objectDefinitionsTree, entryIndex);
        if (!row)
            return nullptr;
        // A save the window asks for rebuilds the lists, and the row with them.
        const QString name = row->text(0);
        emit w.listTab->objectDefinitionsTree->itemDoubleClicked(row, 0);
        for (QMdiSubWindow *window : w.scriptWindow->workspace->subWindowList()) {
            if (window->widget()->objectName() != name)
                continue;
            for (QTextEdit *edit : window->widget()->findChildren<QTextEdit *>())
                if (!edit->isReadOnly())
                    return edit;
        }
        return nullptr;
    }

    // The file as the builder would write the scene; a shrinking write may
    // leave bytes behind the logical end, which are not compared.
    void compareWithScene(const QString &path, const scenebuilder::Scene &scene,
                          const scenebuilder::Scene *original = nullptr)
    {
        QByteArray expected = scenebuilder::build(scene);
        if (original) {
            // The length of an object's 0x4011 sub-record belongs to no length
            // chain: a name or model of another size leaves it as it was.
            const QByteArray before = scenebuilder::build(*original);
            for (int i = 0; i < int(original->objects.size()) && i < int(scene.objects.size());
                 ++i) {
                const qint64 from = scenebuilder::objectRecordOffset(*original, i) + 8;
                const qint64 to = scenebuilder::objectRecordOffset(scene, i) + 8;
                expected.replace(int(to), 4, before.mid(int(from), 4));
            }
        }
        const QByteArray actual = scenebuilder::readFile(path);
        QVERIFY(actual.size() >= expected.size());
        QCOMPARE(actual.left(expected.size()), expected);
    }

    QTemporaryDir dir;
    ModalDriver *driver = nullptr;
};

} // namespace edittest
