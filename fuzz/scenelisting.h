#pragma once

// What the model lists and reads of a scene file, taken in one pass, so that
// a fuzz target can compare a file before and after an operation.

#include "sceneedit.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

struct ListedEntry
{
    int index = 0;
    QByteArray name;
    long type = 0;
    QByteArray sector;
    QString model;
    // Definitions: the script text; objects: the announced placement values.
    QString script;
    std::array<float, 10> placement{};

    bool operator==(const ListedEntry &other) const
    {
        // Placements compare by their bits: a NaN read from the file must
        // still equal itself.
        return index == other.index && name == other.name && type == other.type
            && sector == other.sector && model == other.model && script == other.script
            && std::memcmp(placement.data(), other.placement.data(), sizeof placement) == 0;
    }
    bool operator!=(const ListedEntry &other) const { return !(*this == other); }
};

struct SceneListing
{
    bool walked = false; // both walks succeeded
    std::vector<ListedEntry> definitions;
    std::vector<ListedEntry> objects;
};

[[noreturn]] inline void fuzzFailure(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz check failed: %s %s\n", what, qPrintable(detail));
    std::abort();
}

// Runs both walks, then reads every announced entry: each definition's script
// and each object's placement. A walk may refuse the file, but only with a
// reason; an entry the walk announced must then be readable.
inline SceneListing listScene(sceneedit &model)
{
    SceneListing listing;
    QObject context;
    QObject::connect(&model, &sceneedit::defObjChanged, &context,
                     [&](int index, char *name, long type, int listKind, char *sector,
                         const QString &modelName) {
                         ListedEntry entry;
                         entry.index = index;
                         entry.name = QByteArray(name ? name : "");
                         entry.type = type;
                         entry.sector = QByteArray(sector ? sector : "");
                         entry.model = modelName;
                         if (listKind == 1)
                             listing.definitions.push_back(entry);
                         else if (listKind == 0)
                             listing.objects.push_back(entry);
                         else
                             fuzzFailure("announcement of an unknown list kind");
                     });
    const bool definitionsWalked = model.generate_defobj_list();
    if (!definitionsWalked && model.errorString().isEmpty())
        fuzzFailure("definition walk failed without a reason");
    const bool objectsWalked = model.generate_sector_list();
    if (!objectsWalked && model.errorString().isEmpty())
        fuzzFailure("object walk failed without a reason");
    listing.walked = definitionsWalked && objectsWalked;
    if (!listing.walked)
        return listing;

    for (ListedEntry &entry : listing.definitions) {
        bool ok = false;
        entry.script = model.read_defobj_script(entry.index, &ok);
        if (!ok)
            fuzzFailure("announced definition cannot be read:", model.errorString());
    }

    ListedEntry *current = nullptr;
    int announcements = 0;
    QObject::connect(&model, &sceneedit::sectorChanged, &context,
                     [&](int index, char *, float x, float y, float z, float r0, float r1,
                         float r2, float r3, float sx, float sy, float sz, char *, short,
                         const QString &) {
                         ++announcements;
                         if (!current || index != current->index)
                             fuzzFailure("placement announced for another entry");
                         current->placement = {x, y, z, r0, r1, r2, r3, sx, sy, sz};
                     });
    for (ListedEntry &entry : listing.objects) {
        current = &entry;
        announcements = 0;
        if (!model.read_sector_standard(entry.index))
            fuzzFailure("announced object cannot be read:", model.errorString());
        if (announcements != 1)
            fuzzFailure("reading an object did not announce its placement once");
    }
    return listing;
}
