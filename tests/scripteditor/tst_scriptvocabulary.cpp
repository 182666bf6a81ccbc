#include "scriptvocabulary.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestScriptVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void groupSizes();
    void everyWordIsUsableAndUnique();
};

void TestScriptVocabulary::groupSizes()
{
    QCOMPARE(ScriptVocabulary::commandWords().size(), 402);
    QCOMPARE(ScriptVocabulary::mathWords().size(), 30);
    QCOMPARE(ScriptVocabulary::blockWords(), (QStringList{"label", "event"}));
    QCOMPARE(ScriptVocabulary::declarationWords(), (QStringList{"dim_flt", "dim_act", "dim_frm"}));
    QCOMPARE(ScriptVocabulary::tokenGroups(),
             (QList<QStringList>{ScriptVocabulary::commandWords(), ScriptVocabulary::mathWords()}));
    QCOMPARE(ScriptVocabulary::lineGroups(),
             (QList<QStringList>{ScriptVocabulary::blockWords(), ScriptVocabulary::declarationWords()}));
}

void TestScriptVocabulary::everyWordIsUsableAndUnique()
{
    // Lower case (pieces are lower-cased before the lookup) and free of
    // separators (a word must be able to stand as one whole piece).
    const QRegularExpression shape(QStringLiteral("^[a-z0-9_]+$"));
    QSet<QString> seen;
    const QList<QStringList> groups = ScriptVocabulary::tokenGroups() + ScriptVocabulary::lineGroups();
    for (const QStringList &group : groups) {
        for (const QString &word : group) {
            QVERIFY2(shape.match(word).hasMatch(), qPrintable(word));
            QVERIFY2(!seen.contains(word), qPrintable(word + " stands twice"));
            seen.insert(word);
        }
    }
    QCOMPARE(seen.size(), 437);
    // Spot checks against copying slips at the ends of the long lists.
    QVERIFY(seen.contains("act_setstate"));
    QVERIFY(seen.contains("zatmyse"));
    QVERIFY(seen.contains("vect_sub_vect"));
    QVERIFY(seen.contains("if"));
}

QTEST_MAIN(TestScriptVocabulary)
#include "tst_scriptvocabulary.moc"
