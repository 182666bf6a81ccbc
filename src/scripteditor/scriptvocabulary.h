#pragma once

#include <QList>
#include <QStringList>

// The words of the game's mission-script language that the editor colours.
// Every word is lower case and stands in exactly one group.
class ScriptVocabulary
{
public:
    // Coloured alone, with the separator after them.
    [[nodiscard]] static QStringList commandWords();
    [[nodiscard]] static QStringList mathWords();
    // Colour the rest of their line.
    [[nodiscard]] static QStringList blockWords();
    [[nodiscard]] static QStringList declarationWords();

    // The groups in the order the highlighter searches them.
    [[nodiscard]] static QList<QStringList> tokenGroups();
    [[nodiscard]] static QList<QStringList> lineGroups();
};
