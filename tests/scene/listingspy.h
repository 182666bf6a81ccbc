#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <vector>

class sceneedit;

// Records what a model announces, copying the texts while they are valid.
class ListingSpy : public QObject
{
public:
    struct Entry
    {
        int index = 0;
        QByteArray name;
        long type = 0;
        int listKind = -1;
        bool sectorNull = false;
        QByteArray sector;
        bool modelNull = false;
        QString model;
    };
    struct Placement
    {
        int index = 0;
        QByteArray name;
        std::array<float, 10> values{};
        QByteArray sector;
        short kind = 0;
        QString model;
    };

    explicit ListingSpy(sceneedit *model);

    void clear();
    // Both walks, definitions first as the main window runs them.
    bool regenerate();

    std::vector<Entry> definitions;
    std::vector<Entry> objects;
    std::vector<Placement> placements;

private:
    sceneedit *model;
};
