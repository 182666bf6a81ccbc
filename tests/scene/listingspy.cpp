/*
 * At construction the spy connects to the model's two announcement signals and copies each
 * announcement into plain values, kept in three vectors until clear. It is parented to the model,
 * so it is deleted with it.
 */
#include "listingspy.h"

#include "sceneedit.h"

ListingSpy::ListingSpy(sceneedit *model_) : QObject(model_), model(model_)
{
    // Entries with listKind 1 go to definitions, any other kind to objects; the char pointers are
    // copied into owned arrays before the slot returns.
    connect(model, &sceneedit::defObjChanged, this,
            [this](int index, char *name, long type, int listKind, char *sector,
                   const QString &modelName) {
                Entry e;
                e.index = index;
                e.name = QByteArray(name);
                e.type = type;
                e.listKind = listKind;
                // Null and empty are recorded apart, since both look empty once copied.
                e.sectorNull = sector == nullptr;
                e.sector = sector ? QByteArray(sector) : QByteArray();
                e.modelNull = modelName.isNull();
                e.model = modelName;
                (listKind == 1 ? definitions : objects).push_back(e);
            });
    connect(model, &sceneedit::sectorChanged, this,
            [this](int index, char *name, float x, float y, float z, float r0, float r1, float r2,
                   float r3, float sx, float sy, float sz, char *sector, short kind,
                   const QString &modelName) {
                Placement p;
                p.index = index;
                p.name = QByteArray(name);
                p.values = {x, y, z, r0, r1, r2, r3, sx, sy, sz};
                p.sector = QByteArray(sector);
                p.kind = kind;
                p.model = modelName;
                placements.push_back(p);
            });
}

void ListingSpy::clear()
{
    definitions.clear();
    objects.clear();
    placements.clear();
}

bool ListingSpy::regenerate()
{
    clear();
    // Because of &&, the sector walk is skipped when the definition walk fails.
    return model->generate_defobj_list() && model->generate_sector_list();
}
