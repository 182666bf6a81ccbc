#pragma once

#include <QObject>
#include <QString>

class SceneIo;

// Edits one scene file in place. Index records of all listed entries live in
// work files inside a private temporary folder; every edit reaches the disk
// before the call returns.
class sceneedit : public QObject
{
    Q_OBJECT

public:
    // path: the scene file's name in the operating system's own encoding
    // (QFile::encodeName). io: the file-access seam; null means the real files.
    explicit sceneedit(const char *path, QObject *parent = nullptr, const char *name = nullptr,
                       SceneIo *io = nullptr);
    ~sceneedit() override;

    // False when the file was refused at construction; errorString() says why.
    [[nodiscard]] bool isOpen() const;
    // Why the last failed operation (or the construction) failed.
    [[nodiscard]] QString errorString() const;

public slots:
    bool generate_defobj_list();
    QString read_defobj_script(int index, bool *ok = nullptr);
    bool write_defobj_script(int index, const char *script, int delta);
    bool write_defobj_name(int index, const char *name, int delta);
    bool export_defobj_script_behavior(int index, const char *path);
    bool import_defobj_script_behavior(int index, const char *path);
    bool export_defobj_full(int index, const char *path);
    bool import_defobj_full(const char *path);
    bool generate_sector_list();
    bool read_sector_standard(int index);
    bool write_sector_model(int index, const char *model, int delta);
    bool write_sector_standard(int index, float x, float y, float z, float r0, float r1, float r2,
                               float r3, float sx, float sy, float sz);
    bool write_sector_name(int index, const char *name, int delta);
    bool export_sector_full(int index, const char *path);
    bool import_sector_full(const char *path);

signals:
    void defObjChanged(int index, char *name, long type, int listKind, char *objectSector,
                       QString objectModel);
    void sectorChanged(int index, char *name, float x, float y, float z, float r0, float r1,
                       float r2, float r3, float sx, float sy, float sz, char *sector, short kind,
                       QString model);
};
