#pragma once

#include "fileaccess.h"
#include "indexfile.h"
#include "objdefrecord.h"
#include "sceneerror.h"
#include "scenejournal.h"
#include "sceneio.h"
#include "sectorlistrecord.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

class FileLock;
class FragmentFile;
class QTemporaryDir;
class TailSplice;

// Edits one scene file in place. Index records of all listed entries live in
// work files inside a private temporary folder; every edit reaches the disk
// before the call returns, under a journal beside the file that undoes it at
// the next open should the program die in the middle of it.
class sceneedit : public QObject
{
    Q_OBJECT

public:
    // path: the scene file's name in the operating system's own encoding
    // (QFile::encodeName). io: the file-access seam; null means the real files.
    // The model does not take it over: it must outlive the model.
    explicit sceneedit(const char *path, QObject *parent = nullptr, const char *name = nullptr,
                       SceneIo *io = nullptr);
    ~sceneedit() override;

    // What read_defobj_script gives in place of a script for a definition
    // whose type carries none; whoever shows scripts tells it apart by it.
    static constexpr char noScript[] = "VANTOREDITOR_ERROR:NOSCRIPTAVAILABLE";

    // False when the file was refused at construction; errorString() says why.
    [[nodiscard]] bool isOpen() const;
    // Why the last failed operation (or the construction) failed.
    [[nodiscard]] QString errorString() const;
    // The same failure as a value, with the file and offset it concerns
    // where they are known.
    [[nodiscard]] const SceneError &lastError() const;
    // The private folder of the work files; empty when none was made.
    [[nodiscard]] QString workDirectory() const;
    // Whether both models edit one file, under whatever names they opened it.
    [[nodiscard]] bool holdsSameFileAs(const sceneedit &other) const;
    // The journal that each write keeps beside the scene file while it runs.
    [[nodiscard]] QString journalFile() const;
    // True when the open found an interrupted edit and undid it;
    // recoveryMessage() tells the user so.
    [[nodiscard]] bool rolledBack() const;
    [[nodiscard]] QString recoveryMessage() const;
    // False, with errorString() saying so, once the scene file's name no
    // longer leads to the file the model holds open: another program
    // replaced, moved or deleted it, and edits would go into a file that no
    // name leads to. The model refuses every write, import and walk then.
    [[nodiscard]] bool checkSameFile();

public slots:
    bool generate_defobj_list();
    QString read_defobj_script(int index, bool *ok = nullptr);
    bool write_defobj_script(int index, const char *script, int delta);
    // The text is taken with its byte length: a script read from the file
    // may hold a NUL.
    bool write_defobj_script(int index, const QByteArray &script, int delta);
    bool write_defobj_name(int index, const char *name, int delta);
    bool write_defobj_name(int index, const QByteArray &name, int delta);
    bool export_defobj_script_behavior(int index, const char *path);
    bool import_defobj_script_behavior(int index, const char *path);
    bool export_defobj_full(int index, const char *path);
    bool import_defobj_full(const char *path);
    bool generate_sector_list();
    bool read_sector_standard(int index);
    bool write_sector_model(int index, const char *model, int delta);
    bool write_sector_model(int index, const QByteArray &model, int delta);
    bool write_sector_standard(int index, float x, float y, float z, float r0, float r1, float r2,
                               float r3, float sx, float sy, float sz);
    bool write_sector_name(int index, const char *name, int delta);
    bool write_sector_name(int index, const QByteArray &name, int delta);
    bool export_sector_full(int index, const char *path);
    bool import_sector_full(const char *path);

signals:
    void defObjChanged(int index, char *name, long type, int listKind, char *objectSector,
                       QString objectModel);
    void sectorChanged(int index, char *name, float x, float y, float z, float r0, float r1,
                       float r2, float r3, float sx, float sy, float sz, char *sector, short kind,
                       QString model);

private:
    // Every failure of the model ends in one of these: a cause, or a failure
    // of the operation `what` in its own words, or the failure that the file
    // access left, taken over as it is. failedTo() makes the error the
    // failure of `what`.
    bool fail(const SceneError &cause);
    bool fail(const QString &text);
    bool failIn(const QString &what, const QString &text);
    // The failure of a seam call on `fileName`, with the system's reason.
    bool failIo(const QString &action, const QString &fileName);
    bool takeFileError();
    bool failedTo(const QString &what);
    bool failedTo(const QString &what, const SceneError &cause);
    [[nodiscard]] QString sceneName() const;
    [[nodiscard]] QString busyText() const;
    // Take the lock for the whole of the operation `what`; false with the
    // refusal as the error when another editor holds it.
    bool lockForReading(FileLock &lock, const QString &what);
    bool lockForWriting(FileLock &lock, const QString &what);
    [[nodiscard]] bool ensureOpen();

    bool openWorkFiles();
    void closeAll();
    bool findChunks();
    [[nodiscard]] qint64 objectsChunkAt() const;
    bool checkFrame();
    bool walkObjects(bool announce);
    bool walkDefinitions(bool announce);

    bool lookupDefinition(int index);
    bool lookupObject(int index);
    bool checkDefinitionHeader();
    bool checkObjectHeader();

    bool readScene(qint64 offset, char *out, qint64 count);
    bool readU32At(qint64 offset, quint32 &value);
    enum class Journaled {
        Done,
        Failed // nothing changed, or the old bytes were put back, or the journal is kept
    };
    // Writes the plan under a journal; the caller holds the lock.
    Journaled journaled(const QString &what, const SceneJournal::Plan &plan);
    bool sceneSize(const QString &what, qint64 &size);
    bool splice(bool objects, TailSplice &edit, qint64 delta, const QString &what);
    bool noText(const QString &what);
    bool checkDelta(const QString &what, qint64 stored, const QByteArray &text, int delta);
    // False, with the refusal as the error, when the fragment file would be
    // the scene file, its journal or a file of the work folder.
    bool notOwnFile(const QString &what, const char *path);
    bool notOwnFile(const QString &what, FragmentFile &fragment);
    bool refuseScene(const QString &what, const QString &fileName);
    bool refuseWorkFile(const QString &what, const QString &fileName);
    bool refuseBehaviour(const QString &what);
    bool refuseJournal(const QString &what, const QString &fileName);
    bool exportRange(qint64 offset, qint64 count, const char *path, const QString &what);
    bool importFull(const char *path, bool object);

    std::unique_ptr<SceneIo> ownIo;
    SceneIo *io = nullptr;
    std::unique_ptr<QTemporaryDir> workDir;
    QByteArray scenePath;
    // scenePath made absolute: the identity check must find the file even
    // after the working folder changed.
    QByteArray identityPath;
    FileIdentity sceneIdentity;
    // The open file as the last check found it; a journal gets its
    // permission bits.
    FileIdentity heldIdentity;
    std::array<FileIdentity, 2> workIdentities;
    QByteArray journalPath;
    SceneError error;
    FileAccess files;
    IndexFile sectorIndex;
    IndexFile definitionIndex;
    bool opened = false;
    bool recovered = false;
    // A write could not be undone, and its journal beside the file is the
    // way back: it must stay, and no other write may come between.
    bool journalKept = false;

    ObjDefRecord cached_defobj;
    SectorListRecord cached_sector;
    std::FILE *scene_file = nullptr;
    std::FILE *sectorlist_file = nullptr;
    std::FILE *objdef_file = nullptr;
    qint32 first_sector_offset = 0;
    qint32 sector_chunk_length = 0;
    qint32 defobj_chunk_offset = 0;
    qint32 defobj_chunk_length = 0;
    qint32 file_length = 0;
    qint64 physical_size = 0;

    // A list in the work files is current until an edit moves the bytes it
    // describes.
    bool defobj_current = false;
    bool sector_current = false;
};
