/*
 * Edits a scene file in place for an editor. The constructor opens the file, undoes any
 * interrupted edit from its journal, checks where the objects and definitions chunks lie, and
 * makes a private work folder holding two index files. Listing walks a chunk, emits one signal per
 * entry and appends an index record per listed entry; later lookups by entry index read those
 * records back through a one-record cache. Every operation first takes the file lock, then checks
 * that the name still leads to the open file and that the record's header still matches the cached
 * record. Writes become journal plans and go through journaled(); a size-changing splice then
 * shifts the cached lengths and offsets, and both listings must be made again.
 */
#include "sceneedit.h"

#include "blockreader.h"
#include "bytes.h"
#include "fragmentfile.h"
#include "sceneids.h"
#include "sceneio.h"
#include "sceneparser.h"
#include "tailsplice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <limits>

using namespace sceneids;

namespace {

// The logical length is kept as a qint32, so no edit or import may take it beyond the largest
// qint32.
constexpr qint64 maxFileLength = std::numeric_limits<qint32>::max();

// These two names are used both to create the work files and to remove them in the destructor.
const char *const sectorListName = "sectorlist.dat";
const char *const objDefName = "objdef.dat";

// Hands a signal a writable C string. A null array is replaced by an empty one before its data
// pointer is taken. The pointer lives only as long as `text`.
char *textArgument(QByteArray &text)
{
    if (text.isNull())
        text = QByteArray("");
    return text.data();
}

// A new name for the record at `at`: the record's length and its name's
// sub-record length change with it, and the tail moves from behind the old
// name. Objects and definitions differ only in where the name stands.
TailSplice renameSplice(qint64 at, qint32 recordLength, qint32 nameLength, Field nameLengthField,
                        const QByteArray &name, int delta)
{
    // Example: a 5-byte name becomes 7 bytes, so delta is 2. The record length field goes from 100
    // to 102, and the name length field goes from 5 + textOverhead to 7 + textOverhead.
    TailSplice edit;
    // Each field carries its offset, its expected old value and its new value. The stored name
    // length includes textOverhead, and the record length includes the name.
    edit.fields = {{at + element::length.offset, quint32(recordLength),
                    quint32(recordLength + delta)},
                   {at + nameLengthField.offset, quint32(nameLength + textOverhead),
                    quint32(name.size() + textOverhead)}};
    // The old name starts right after its length field and ends nameLength bytes later. Everything
    // from that end onward moves by delta.
    edit.text = at + nameLengthField.end();
    edit.tail = edit.text + nameLength;
    edit.bytes = name;
    return edit;
}

} // namespace

// Held over the whole of an operation on the scene file: exclusively by a
// write from its first check to its last byte, and by the undoing of an
// interrupted write; shared by whatever reads what must be whole. So no
// check runs on bytes another editor is moving, and no editor takes another
// one's journal for that of an interrupted edit.
class FileLock
{
public:
    // The constructor takes no lock; only take() does, and the destructor releases only a lock
    // that take() reported held.
    FileLock(SceneIo *io, std::FILE *file) : seam(io), stream(file) {}
    ~FileLock()
    {
        if (locked)
            seam->unlock(stream);
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Takes the lock, or changes the kind of a lock held; false when
    // another editor holds it, and then nothing is held.
    bool take(SceneIo::Lock kind)
    {
        // A null stream never locks. A failed attempt clears `locked`, so the destructor does not
        // release a lock that is not held.
        locked = stream && seam->tryLock(stream, kind);
        return locked;
    }

private:
    SceneIo *seam;
    std::FILE *stream;
    bool locked = false;
};

// The model owns a SceneIo only when none was passed in; `io` then points at its own one. On any
// failure the constructor returns with `opened` false and the reason in `error`.
sceneedit::sceneedit(const char *path, QObject *parent, const char *name, SceneIo *io_)
    : QObject(parent),
      ownIo(io_ ? nullptr : std::make_unique<SceneIo>()),
      io(io_ ? io_ : ownIo.get()),
      files(io),
      sectorIndex(files, sectorListName, SectorListRecord::size),
      definitionIndex(files, objDefName, ObjDefRecord::size)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    // A null or empty path leaves the model unopened, and every later operation is refused by
    // ensureOpen().
    scenePath = path ? QByteArray(path) : QByteArray();
    if (scenePath.isEmpty()) {
        fail(tr("No scene file was named."));
        return;
    }
    // A relative name is made absolute against the current folder when the model opens. Later
    // identity checks and holdsSameFileAs() then still find the same file after the working folder
    // changes.
    identityPath = scenePath;
    if (QDir::isRelativePath(sceneName()))
        identityPath = QFile::encodeName(QDir::currentPath()) + '/' + scenePath;
    // errno is cleared first so a failed open that sets no error code gives an empty reason
    // instead of a stale one.
    errno = 0;
    scene_file = io->open(scenePath, SceneIo::Mode::Existing);
    if (!scene_file) {
        const QString reason = errno ? QString::fromLocal8Bit(std::strerror(errno)) : QString();
        fail(tr("\"%1\" could not be opened for reading and writing. %2").arg(sceneName(), reason));
        return;
    }
    // sceneIdentity is later compared against the targets of fragment operations. It is also
    // handed to the journal, so it must be known before recovery runs.
    if (!io->identify(scene_file, sceneIdentity)) {
        failIo(tr("Identifying"), sceneName());
        closeAll();
        return;
    }
    // An edit that was cut off left the file half-changed; it is undone
    // before the structure is looked at.
    // The journal lies beside the file itself, not beside a symbolic link to
    // it, so that every name the file is opened by finds it. Where the links
    // cannot be followed, the name as given is the best there is.
    QByteArray fileItself;
    // When the links end in a found file, its path names the journal; otherwise identityPath does.
    journalPath = SceneJournal::pathFor(
            files.followLinks(identityPath, fileItself) == FileAccess::LinkEnd::Found
                    ? fileItself
                    : identityPath);
    // The lock is held across recovery and the checking walks. It is released when the constructor
    // returns.
    FileLock lock(io, scene_file);
    // The journal of a write that another editor is making right now is no
    // interrupted edit: undoing it would wreck that write.
    if (!lock.take(SceneIo::Lock::Exclusive)) {
        fail(busyText());
        closeAll();
        return;
    }
    SceneJournal journal(files, scene_file, sceneName(), journalPath);
    // A refusal leaves its reason in `files`, from where takeFileError() copies it into the
    // model's error.
    const SceneJournal::Found found = journal.recover(sceneIdentity);
    if (found == SceneJournal::Found::Refused) {
        takeFileError();
        closeAll();
        return;
    }
    // rolledBack() and recoveryMessage() report this flag for the rest of the model's life.
    recovered = found == SceneJournal::Found::RolledBack;
    // The whole structure is checked before anything is written, so that a
    // file the walks could not read is refused now instead of half-listed.
    if (!lock.take(SceneIo::Lock::Shared)) {
        fail(busyText());
        closeAll();
        return;
    }
    // Passing false makes both walks only parse every record, emitting nothing and writing no
    // index. The work folder is made only after the scene has passed. Resetting it on failure
    // removes the folder again.
    if (!findChunks() || !walkObjects(false) || !walkDefinitions(false) || !openWorkFiles()) {
        closeAll();
        workDir.reset();
        return;
    }
    opened = true;
}

// Closing comes first, so the work files are no longer held open when they are removed. The
// QTemporaryDir then removes its folder when it is destroyed.
sceneedit::~sceneedit()
{
    closeAll();
    if (workDir) {
        for (const char *file : {sectorListName, objDefName})
            io->remove(QFile::encodeName(workDir->filePath(QString::fromLatin1(file))));
    }
}

QString sceneedit::busyText() const
{
    return tr("Another editor is writing \"%1\" at this moment; try again when it is done.")
            .arg(sceneName());
}

// Used by every operation that only reads. A model that is not open fails with the operation named
// in the error, and a busy file fails with busyText().
bool sceneedit::lockForReading(FileLock &lock, const QString &what)
{
    if (!ensureOpen())
        return failedTo(what);
    return lock.take(SceneIo::Lock::Shared) || failedTo(what, SceneError(busyText()));
}

// Unlike reading, a refused write lock is reported through failIn with "Nothing was written".
// Callers therefore return false without claiming the error again.
bool sceneedit::lockForWriting(FileLock &lock, const QString &what)
{
    if (!ensureOpen())
        return failedTo(what);
    return lock.take(SceneIo::Lock::Exclusive)
           || failIn(what, tr("%1 failed: %2 Nothing was written.").arg(what, busyText()));
}

bool sceneedit::isOpen() const
{
    return opened;
}

QString sceneedit::errorString() const
{
    return error.toString();
}

const SceneError &sceneedit::lastError() const
{
    return error;
}

QString sceneedit::workDirectory() const
{
    return workDir ? workDir->path() : QString();
}

bool sceneedit::holdsSameFileAs(const sceneedit &other) const
{
    // Where the system gives no inode numbers, only the names can tell.
    if (!sceneIdentity.known || !other.sceneIdentity.known)
        return identityPath == other.identityPath;
    return sceneIdentity.sameFileAs(other.sceneIdentity);
}

// journalPath was derived once in the constructor. It is also used before any journal exists, to
// keep fragment operations off that name.
QString sceneedit::journalFile() const
{
    return QFile::decodeName(journalPath);
}

bool sceneedit::rolledBack() const
{
    return recovered;
}

// Empty unless the open found an interrupted edit and rolled it back.
QString sceneedit::recoveryMessage() const
{
    if (!recovered)
        return QString();
    return tr("An edit of \"%1\" was cut off before it was complete: the program ended or the "
              "computer stopped while it was being written. That edit has been undone, and the "
              "file is as it was before it.")
            .arg(sceneName());
}

// Every fail variant returns false, so a caller can write `return fail(...)` from a bool function.
bool sceneedit::fail(const SceneError &cause)
{
    error = cause;
    return false;
}

bool sceneedit::fail(const QString &text)
{
    return fail(SceneError(text));
}

bool sceneedit::failIn(const QString &what, const QString &text)
{
    return fail(SceneError::inOperation(what, text));
}

// errno is read before anything else runs, since building the message strings could change it.
bool sceneedit::failIo(const QString &action, const QString &fileName)
{
    const int code = errno;
    return fail(FileAccess::ioError(action, fileName, -1, code));
}

bool sceneedit::takeFileError()
{
    return fail(files.error());
}

// Keeps the error already recorded and names the operation on it through claim(). Callers use it
// after a helper that has set its own error.
bool sceneedit::failedTo(const QString &what)
{
    error.claim(what);
    return false;
}

bool sceneedit::failedTo(const QString &what, const SceneError &cause)
{
    error = cause;
    return failedTo(what);
}

QString sceneedit::sceneName() const
{
    return QFile::decodeName(scenePath);
}

// opened is set only at the end of a successful constructor, so a model whose open failed refuses
// every operation.
bool sceneedit::ensureOpen()
{
    if (!opened)
        return fail(tr("No scene file is open."));
    return true;
}

bool sceneedit::checkSameFile()
{
    if (!ensureOpen())
        return false;
    // The open stream keeps its file alive, so while the name leads to the
    // same device and inode it is the same file; no other file can have
    // taken over the inode meanwhile.
    FileIdentity &held = heldIdentity;
    // The stream's current identity is stored in heldIdentity, which journaled() hands to the
    // journal. Each write must therefore run this check before it builds its plan.
    FileIdentity named;
    if (!io->identify(scene_file, held) || !io->identify(identityPath, named))
        return failIo(tr("Identifying"), sceneName());
    // links of zero or less means the open file has lost its last name. A missing name, or a name
    // that now leads to another device or inode, also counts as replaced. When either identity is
    // unknown, only existence and link count are checked.
    if (held.links <= 0 || !named.exists || (held.known && named.known && !held.sameFileAs(named)))
        return fail(tr("\"%1\" was replaced, moved or deleted by another program since it was "
                       "opened; open it again.")
                        .arg(sceneName()));
    return true;
}

void sceneedit::closeAll()
{
    // Every write was flushed when it was made, so a failing close loses
    // nothing that was reported as written.
    for (std::FILE **file : {&scene_file, &sectorlist_file, &objdef_file}) {
        // Each pointer is nulled after closing, so a second call, as from the destructor after a
        // failed open, closes nothing twice.
        if (*file)
            io->close(*file);
        *file = nullptr;
    }
}

bool sceneedit::openWorkFiles()
{
    // A folder of its own: two editors started in the same folder would
    // otherwise overwrite each other's index records.
    workDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vted-XXXXXX"));
    // The XXXXXX of the template is replaced by QTemporaryDir to make a unique folder name.
    if (!workDir->isValid())
        return fail(tr("No folder for the work files could be made in \"%1\": %2")
                        .arg(QDir::tempPath(), workDir->errorString()));
    // The order matters: workIdentities[i] lines up with the i-th entry, and notOwnFile() compares
    // fragment identities against every one of them.
    const std::pair<std::FILE **, const char *> work[] = {{&sectorlist_file, sectorListName},
                                                          {&objdef_file, objDefName}};
    for (std::size_t i = 0; i < std::size(work); ++i) {
        const auto &[file, fileName] = work[i];
        const QString full = workDir->filePath(QString::fromLatin1(fileName));
        *file = io->open(QFile::encodeName(full), SceneIo::Mode::Fresh);
        if (!*file)
            return fail(tr("The work file \"%1\" could not be created.").arg(full));
        if (!io->identify(*file, workIdentities[i]))
            return failIo(tr("Identifying"), full);
    }
    // The index objects get their streams only now. Until openWorkFiles() has succeeded, no
    // listing can append or find records.
    sectorIndex.setFile(sectorlist_file);
    definitionIndex.setFile(objdef_file);
    return true;
}

bool sceneedit::findChunks()
{
    // physical_size is the size on disk. file_length is the logical length stored in the header,
    // which may be smaller; bytes past it are not part of the scene.
    physical_size = io->size(scene_file);
    if (physical_size < 0)
        return failIo(tr("Finding the size of"), sceneName());
    if (physical_size > maxFileLength)
        return fail(tr("\"%1\" is %2 bytes long; a scene file holds at most %3 bytes.")
                        .arg(sceneName(),
                             QString::number(physical_size),
                             QString::number(maxFileLength)));
    if (physical_size < element::headerSize)
        return fail(tr("\"%1\" is only %2 bytes long; it is not a scene file.")
                        .arg(sceneName(), QString::number(physical_size)));
    BlockReader reader(io, scene_file, physical_size, sceneName());
    quint32 logical = 0;
    if (!reader.readU32(file::logicalLength.offset, logical))
        return fail(reader.error());
    // Example: a file 1000 bytes long that claims a logical length of 1200 is refused. So is one
    // that claims fewer bytes than a header.
    if (qint64(logical) > physical_size || logical < quint32(element::headerSize))
        return fail(tr("\"%1\" claims a logical length of %2 bytes at offset 2 but is %3 bytes "
                       "long; it is not a scene file or it is damaged.")
                        .arg(sceneName(),
                             QString::number(logical),
                             QString::number(physical_size)));
    file_length = qint32(logical);

    SceneParser parser(reader);
    qint64 found = -1;
    qint64 emptyChunk = -1;
    // The parser returns the offset of the objects chunk's first record in `found`. It returns the
    // offset of an objects chunk without objects in `emptyChunk`; each stays -1 when none was
    // found.
    if (!parser.findObjectsChunk(found, emptyChunk))
        return fail(parser.error());
    if (found < 0 && emptyChunk >= 0)
        return fail(tr("The objects chunk of \"%1\" at offset %2 holds no object; this editor "
                       "opens only scene files with at least one object.")
                        .arg(sceneName())
                        .arg(emptyChunk));
    if (found < 0)
        return fail(tr("\"%1\" holds no objects chunk; it is not a scene file.").arg(sceneName()));
    quint32 length = 0;
    // found points at the first record, so the chunk header starts chunk::firstRecord bytes
    // earlier. objectsChunkAt() undoes the same step.
    const qint64 chunkAt = found - chunk::firstRecord;
    if (!reader.readU32(chunkAt + chunk::length.offset, length))
        return fail(reader.error());
    if (length < quint32(element::headerSize) || chunkAt + qint64(length) > file_length)
        return fail(tr("The objects chunk at offset %1 claims %2 bytes and runs past the logical "
                       "end of the file at offset %3.")
                        .arg(chunkAt)
                        .arg(length)
                        .arg(file_length));
    // The model keeps the first record's offset, not the chunk's. Every later use derives the
    // chunk start from it.
    first_sector_offset = qint32(found);
    sector_chunk_length = qint32(length);

    // The definitions chunk must start exactly where the objects chunk ends:
    // a match anywhere else is a stale copy behind the logical end or bytes
    // inside a script that merely look like a chunk header, and every
    // definition write would land in the wrong place.
    const qint64 at = chunkAt + length;
    quint16 chunkId = 0;
    quint16 recordId = 0;
    quint32 chunkLength = 0;
    // The definitions chunk is accepted only if its header and first record id lie inside the
    // logical length, and it starts at least definitionsEndMargin bytes before the physical end.
    // Its chunk id and first record id must also both match.
    if (at + chunk::headerAndFirstId > file_length
        || at > physical_size - chunk::definitionsEndMargin
        || !reader.readU16(at + element::id.offset, chunkId)
        || !reader.readU32(at + chunk::length.offset, chunkLength)
        || !reader.readU16(at + chunk::firstRecord, recordId)
        || chunkId != sceneids::definitionsChunk || recordId != sceneids::definitionRecord)
        return fail(tr("No definitions chunk starts where the objects chunk ends (offset %1); "
                       "\"%2\" is not a scene file or it is damaged.")
                        .arg(at)
                        .arg(sceneName()));
    if (chunkLength < quint32(element::headerSize) || at + qint64(chunkLength) > file_length)
        return fail(tr("The definitions chunk at offset %1 claims %2 bytes and runs past the "
                       "logical end of the file at offset %3.")
                        .arg(at)
                        .arg(chunkLength)
                        .arg(file_length));
    // Example: an objects chunk at 100 with length 400 puts the definitions chunk at 500. Every
    // definition offset in the listings is measured from there.
    defobj_chunk_offset = qint32(at);
    defobj_chunk_length = qint32(chunkLength);
    return true;
}

qint64 sceneedit::objectsChunkAt() const
{
    return qint64(first_sector_offset) - chunk::firstRecord;
}

// Run before each listing and each size-changing edit. It refreshes physical_size, and it moves
// defobj_chunk_offset back to the end of the objects chunk.
bool sceneedit::checkFrame()
{
    // Another program may have changed the file since it was opened; every
    // offset the model holds would then point at the wrong bytes.
    const qint64 size = io->size(scene_file);
    if (size < 0)
        return failIo(tr("Finding the size of"), sceneName());
    quint32 logical = 0;
    quint32 objects = 0;
    quint32 definitions = 0;
    char header[element::headerSize];
    const qint64 definitionsAt = objectsChunkAt() + sector_chunk_length;
    // The definitions chunk is read as a whole header at the offset the cached objects chunk
    // length predicts, so a shifted chunk shows up as a wrong id.
    if (!readU32At(file::logicalLength.offset, logical)
        || !readU32At(objectsChunkAt() + chunk::length.offset, objects)
        || !readScene(definitionsAt, header, sizeof header))
        return false;
    definitions = bytes::readU32(header + chunk::length.offset);
    // The file may have grown physically, but not below the logical length. Every stored length
    // must still equal the cached one.
    if (size < file_length || logical != quint32(file_length)
        || objects != quint32(sector_chunk_length)
        || bytes::readU16(header) != sceneids::definitionsChunk
        || definitions != quint32(defobj_chunk_length))
        return fail(tr("\"%1\" was changed by another program since it was opened; open it "
                       "again.")
                        .arg(sceneName()));
    physical_size = size;
    defobj_chunk_offset = qint32(definitionsAt);
    return true;
}

// With `announce` false this only checks that every object parses; with it true it also rebuilds
// the object index and signals each listed object.
bool sceneedit::walkObjects(bool announce)
{
    if (announce) {
        // A refused walk leaves the last listing usable.
        if (!checkSameFile())
            return false;
        // From here on, a failure leaves the object listing marked stale, so lookups refuse until
        // a listing succeeds.
        sector_current = false;
        if (!checkFrame())
            return false;
        // The index is rewound before the walk so its records are written anew.
        if (!sectorIndex.rewind())
            return takeFileError();
    }
    BlockReader reader(io, scene_file, physical_size, sceneName());
    SceneParser parser(reader);
    const qint64 chunkEnd = objectsChunkAt() + sector_chunk_length;
    qint64 pos = first_sector_offset;
    qint32 index = 0;
    // Each record's end is the next one's start. A parse error stops the walk with the parser's
    // reason, and the last listing stays stale.
    while (pos < chunkEnd) {
        // The index counts every object, listed or not. An object's entry index is its position in
        // the chunk, so unlisted objects leave gaps in the numbering.
        ++index;
        ParsedObject object;
        if (!parser.parseObject(pos, chunkEnd, object))
            return fail(parser.error());
        pos = object.end;
        if (!object.listed || !announce)
            continue;
        object.record.index = index;
        // The cache ends up holding the last listed object, which spares the index lookup for that
        // entry.
        cached_sector = object.record;
        const QString model = object.model.isEmpty() ? QStringLiteral("")
                                                     : QString::fromLatin1(object.model);
        // The fourth argument is 0 for objects and 1 for definitions, so one signal serves both
        // listings.
        emit defObjChanged(index, textArgument(object.name), long(object.record.kind), 0,
                           textArgument(object.sector), model);
        if (!sectorIndex.append(object.record.toBytes()))
            return takeFileError();
    }
    if (announce) {
        // The listing counts as current only once the index is finished. Lookups before then are
        // refused.
        if (!sectorIndex.finish())
            return takeFileError();
        sector_current = true;
    }
    return true;
}

bool sceneedit::walkDefinitions(bool announce)
{
    if (announce) {
        if (!checkSameFile())
            return false;
        defobj_current = false;
        if (!checkFrame())
            return false;
        if (!definitionIndex.rewind())
            return takeFileError();
    }
    BlockReader reader(io, scene_file, physical_size, sceneName());
    SceneParser parser(reader);
    // Definitions start at the chunk's first record and run to the chunk's cached end. Their entry
    // indices count from 1 in chunk order.
    const qint64 chunkEnd = qint64(defobj_chunk_offset) + defobj_chunk_length;
    qint64 pos = qint64(defobj_chunk_offset) + chunk::firstRecord;
    qint32 index = 0;
    while (pos < chunkEnd) {
        ++index;
        ParsedDefinition definition;
        if (!parser.parseDefinition(pos, chunkEnd, definition))
            return fail(parser.error());
        pos = definition.end;
        if (!announce)
            continue;
        definition.record.index = index;
        cached_defobj = definition.record;
        if (!definitionIndex.append(definition.record.toBytes()))
            return takeFileError();
        emit defObjChanged(index, textArgument(definition.name), long(definition.record.type), 1,
                           nullptr, QString());
    }
    if (announce) {
        if (!definitionIndex.finish())
            return takeFileError();
        defobj_current = true;
    }
    return true;
}

// Takes a shared lock for the walk. The lock is released when the function returns, whichever way
// it ends.
bool sceneedit::generate_defobj_list()
{
    const QString what = tr("Listing the definitions");
    FileLock lock(io, scene_file);
    return (lockForReading(lock, what) && walkDefinitions(true)) || failedTo(what);
}

bool sceneedit::generate_sector_list()
{
    const QString what = tr("Listing the objects");
    FileLock lock(io, scene_file);
    return (lockForReading(lock, what) && walkObjects(true)) || failedTo(what);
}

// Any read failure copies the error of `files` into the model and returns false.
bool sceneedit::readScene(qint64 offset, char *out, qint64 count)
{
    return files.readAt(scene_file, offset, out, count, sceneName()) || takeFileError();
}

bool sceneedit::readU32At(qint64 offset, quint32 &value)
{
    char buf[4];
    if (!readScene(offset, buf, 4))
        return false;
    value = bytes::readU32(buf);
    return true;
}

// Answers from the cached record when it already holds `index`. An index of zero or less always
// goes to the index file, since the cache starts with index 0.
bool sceneedit::lookupDefinition(int index)
{
    if (!ensureOpen())
        return false;
    if (!defobj_current)
        return fail(tr("The definitions have not been listed since the file was opened or "
                       "last changed; list them again before using definition %1.")
                        .arg(index));
    if (index > 0 && cached_defobj.index == index)
        return true;
    QByteArray record;
    if (!definitionIndex.find(index, record))
        return takeFileError();
    // An empty record from find() means the last listing had no such entry, unlike a read failure,
    // which find() reports as false.
    if (record.isEmpty())
        return fail(tr("No definition has the entry index %1 in the last listing.").arg(index));
    cached_defobj = ObjDefRecord::fromBytes(record.constData());
    return true;
}

bool sceneedit::lookupObject(int index)
{
    if (!ensureOpen())
        return false;
    if (!sector_current)
        return fail(tr("The objects have not been listed since the file was opened or last "
                       "changed; list them again before using object %1.")
                        .arg(index));
    if (index > 0 && cached_sector.index == index)
        return true;
    QByteArray record;
    if (!sectorIndex.find(index, record))
        return takeFileError();
    if (record.isEmpty())
        return fail(tr("No listed object has the entry index %1 in the last listing.").arg(index));
    cached_sector = SectorListRecord::fromBytes(record.constData());
    return true;
}

// Reads the record header up to the end of its name length field and compares it with the cached
// index record. This catches a listing that no longer matches the bytes before they are read or
// written.
bool sceneedit::checkDefinitionHeader()
{
    const ObjDefRecord &r = cached_defobj;
    char header[definition::nameLength.end()];
    if (!readScene(r.record_offset, header, sizeof header))
        return false;
    // The stored name length includes textOverhead. Example: a cached name_length of 5 must be
    // found as 5 + textOverhead.
    if (bytes::readU16(header + definition::id.offset) != sceneids::definitionRecord
        || bytes::readU32(header + definition::length.offset) != quint32(r.record_length)
        || bytes::readU32(header + definition::nameLength.offset)
                   != quint32(r.name_length) + textOverhead)
        return fail(tr("The definition record at offset %1 no longer matches the last listing; "
                       "\"%2\" may have been changed by another program.")
                        .arg(r.record_offset)
                        .arg(sceneName()));
    return true;
}

bool sceneedit::checkObjectHeader()
{
    const SectorListRecord &r = cached_sector;
    char header[object::nameLength.end()];
    if (!readScene(r.record_offset, header, sizeof header))
        return false;
    // Object records also require their first sub-record to be the main one.
    if (bytes::readU16(header + object::id.offset) != sceneids::objectRecord
        || bytes::readU32(header + object::length.offset) != quint32(r.record_length)
        || bytes::readU16(header + object::firstSubRecord.offset) != sceneids::objectMain
        || bytes::readU32(header + object::nameLength.offset)
                   != quint32(r.name_length) + textOverhead)
        return fail(tr("The object record at offset %1 no longer matches the last listing; "
                       "\"%2\" may have been changed by another program.")
                        .arg(r.record_offset)
                        .arg(sceneName()));
    return true;
}

// Returns an empty string with *ok false on failure. ok may be null.
QString sceneedit::read_defobj_script(int index, bool *ok)
{
    const QString what = tr("Reading the script of definition %1").arg(index);
    if (ok)
        *ok = false;
    FileLock lock(io, scene_file);
    if (!lockForReading(lock, what) || !lookupDefinition(index) || !checkDefinitionHeader()) {
        failedTo(what);
        return QString();
    }
    const ObjDefRecord &r = cached_defobj;
    // A negative prefix means the definition's type carries no script. That is not an error: the
    // noScript text comes back with *ok true.
    const int prefix = sceneids::scriptPrefix(r.type);
    if (prefix < 0) {
        if (ok)
            *ok = true;
        return QString::fromLatin1(noScript);
    }
    quint32 length = 0;
    // The script length field stands `prefix` bytes into the data, at scriptLength.offset. The
    // script bytes follow the field directly.
    const qint64 lengthAt = qint64(r.data_offset) + prefix + scriptLength.offset;
    if (!readU32At(lengthAt, length)) {
        failedTo(what);
        return QString();
    }
    // room is what the data can hold besides the prefix and the length field. Example: data_length
    // 120 with a scriptOverhead of 20 allows at most 100 bytes.
    const qint64 room = qint64(r.data_length) - scriptOverhead(prefix);
    if (qint64(length) > room) {
        fail(tr("The script of definition %1 claims %2 bytes, but its data has room for %3.")
                 .arg(index)
                 .arg(length)
                 .arg(room));
        return QString();
    }
    QByteArray script(qsizetype(length), '\0');
    if (!readScene(lengthAt + scriptLength.width, script.data(), length)) {
        failedTo(what);
        return QString();
    }
    if (ok)
        *ok = true;
    return QString::fromLatin1(script);
}

bool sceneedit::read_sector_standard(int index)
{
    const QString what = tr("Reading object %1").arg(index);
    FileLock lock(io, scene_file);
    if (!lockForReading(lock, what) || !lookupObject(index) || !checkObjectHeader())
        return failedTo(what);
    SectorListRecord &r = cached_sector;
    // The index record holds only the first bytes of a long text.
    QByteArray name(r.name);
    // A name of nameField bytes or more was cut short in the index record, so the whole name is
    // read from the scene file.
    if (r.name_length >= SectorListRecord::nameField) {
        name.resize(r.name_length);
        if (!readScene(qint64(r.record_offset) + object::name, name.data(), r.name_length))
            return failedTo(what);
    }
    QByteArray sector(r.sector);
    if (r.sector_length >= SectorListRecord::sectorField) {
        sector.resize(r.sector_length);
        // The sector name and its NUL stand right before the kind sub-record.
        const qint64 sectorAt = qint64(r.kind_offset) - kind::data - nulSize - r.sector_length;
        if (!readScene(sectorAt, sector.data(), r.sector_length))
            return failedTo(what);
    }
    QString model = QStringLiteral("");
    // Only an object of the model kind has a model name. For other kinds an empty model string is
    // emitted.
    if (quint16(r.kind) == sceneids::modelKind) {
        char header[kind::data];
        if (!readScene(qint64(r.kind_offset) - kind::data, header, sizeof header))
            return failedTo(what);
        // The kind sub-record header is checked again, so a kind_length the file no longer holds
        // is not used to size the read.
        if (bytes::readU16(header + kind::code.offset) != sceneids::modelKind
            || bytes::readU32(header + kind::length.offset) != quint32(r.kind_length))
            return fail(tr("The model name of object %1 no longer matches the last listing; "
                           "\"%2\" may have been changed by another program.")
                            .arg(index)
                            .arg(sceneName()));
        // The model text is kind_length minus textOverhead bytes, starting at kind_offset.
        QByteArray text(qsizetype(r.kind_length) - textOverhead, '\0');
        if (!readScene(r.kind_offset, text.data(), text.size()))
            return failedTo(what);
        model = QString::fromLatin1(text);
    }
    emit sectorChanged(r.index, name.data(), r.position[0], r.position[1], r.position[2],
                       r.rotation[0], r.rotation[1], r.rotation[2], r.rotation[3], r.scaling[0],
                       r.scaling[1], r.scaling[2], sector.data(), r.kind, model);
    return true;
}

bool sceneedit::write_sector_standard(int index, float x, float y, float z, float r0, float r1,
                                      float r2, float r3, float sx, float sy, float sz)
{
    const QString what = tr("Writing the placement of object %1").arg(index);
    FileLock lock(io, scene_file);
    // lockForWriting has already recorded a full error message, so the function returns without
    // claiming it again.
    if (!lockForWriting(lock, what))
        return false;
    if (!checkSameFile() || !lookupObject(index) || !checkObjectHeader())
        return failedTo(what);
    // position_offset is where the coordinates group starts. Each group's offset below is taken
    // relative to the coordinates field.
    const qint64 at = cached_sector.position_offset;
    // Coordinates, rotation, scaling and the fourth triple, each group
    // behind a 6-byte header that stays as it is.
    constexpr Field groups[] = {object::coordinates, object::rotation, object::scaling,
                                object::fourthTriple};
    constexpr int first = object::coordinates.offset;
    constexpr int span = object::fourthTriple.end() - first;
    // Only the groups are written, each as one piece; the headers between
    // them stay as they are.
    SceneJournal::Plan plan;
    // Thirteen values fill the four groups in order. The fourth triple receives the same x, y and
    // z as the coordinates.
    const float values[] = {x, y, z, r0, r1, r2, r3, sx, sy, sz, x, y, z};
    const float *value = values;
    for (const Field &group : groups) {
        QByteArray bytes(group.width, '\0');
        for (int i = 0; i < group.width; i += object::floatWidth)
            bytes::writeF32(bytes.data() + i, *value++);
        // Each group becomes one literal piece, so the header bytes between groups are never in a
        // piece.
        plan.pieces.push_back(SceneJournal::Piece::literal(at + group.offset - first, bytes));
    }
    // The size does not change, so the new size equals the old one and the logical length stays
    // file_length.
    if (!sceneSize(what, plan.oldSize))
        return false;
    plan.oldLength = file_length;
    plan.newSize = plan.oldSize;
    // The one journal range spans from the start of the coordinates to the end of the fourth
    // triple, headers included. Rolling back therefore restores the whole span.
    plan.ranges = {{at, span}};
    // A literal write leaves offsets unchanged, so the listings stay current unless journaled()
    // had to keep the journal.
    return journaled(what, plan) == Journaled::Done || failedTo(what);
}

bool sceneedit::noText(const QString &what)
{
    return failIn(what, tr("%1: no text was given; nothing was written.").arg(what));
}

// The caller's delta must agree with the file. Example: a stored name of 5 bytes and a new text of
// 7 bytes need delta 2, and a delta of 3 fails because it assumes a stored length of 4.
bool sceneedit::checkDelta(const QString &what, qint64 stored, const QByteArray &text, int delta)
{
    const qint64 newCount = text.size();
    if (newCount - delta != stored)
        return failIn(what, tr("%1: the file holds %2 bytes, but the change of %3 bytes to the new "
                               "%4 bytes assumes %5; nothing was written.")
                                    .arg(what)
                                    .arg(stored)
                                    .arg(delta)
                                    .arg(newCount)
                                    .arg(newCount - delta));
    // The growth limit is checked against the logical length, since that is the value written back
    // as a qint32.
    if (qint64(file_length) + delta > maxFileLength)
        return failIn(what, tr("%1: the file would grow beyond %2 bytes; nothing was written.")
                                    .arg(what)
                                    .arg(maxFileLength));
    return true;
}

bool sceneedit::write_sector_name(int index, const char *name, int delta)
{
    // The text is copied up to its first NUL. A null pointer writes nothing and reports that no
    // text was given.
    return name ? write_sector_name(index, QByteArray(name), delta)
                : noText(tr("Renaming object %1").arg(index));
}

bool sceneedit::write_sector_name(int index, const QByteArray &name, int delta)
{
    const QString what = tr("Renaming object %1").arg(index);
    FileLock lock(io, scene_file);
    if (!lockForWriting(lock, what))
        return false;
    // checkFrame runs after the header check, so the chunk lengths that splice() writes are the
    // ones the file still holds.
    if (!checkSameFile() || !lookupObject(index) || !checkObjectHeader() || !checkFrame()
        || !checkDelta(what, cached_sector.name_length, name, delta))
        return failedTo(what);
    const SectorListRecord &r = cached_sector;
    TailSplice edit = renameSplice(r.record_offset, r.record_length, r.name_length,
                                   object::nameLength, name, delta);
    // true marks the objects chunk, whose growth also moves the definitions chunk.
    return splice(true, edit, delta, what);
}

bool sceneedit::write_sector_model(int index, const char *model, int delta)
{
    return model ? write_sector_model(index, QByteArray(model), delta)
                 : noText(tr("Changing the model of object %1").arg(index));
}

bool sceneedit::write_sector_model(int index, const QByteArray &model, int delta)
{
    const QString what = tr("Changing the model of object %1").arg(index);
    FileLock lock(io, scene_file);
    if (!lockForWriting(lock, what))
        return false;
    if (!checkSameFile() || !lookupObject(index) || !checkObjectHeader() || !checkFrame())
        return failedTo(what);
    const SectorListRecord &r = cached_sector;
    if (quint16(r.kind) != sceneids::modelKind)
        return failIn(what,
                      tr("%1: the object is of kind %2 and has no model name; nothing was written.")
                              .arg(what)
                              .arg(quint16(r.kind)));
    // The kind sub-record header starts kind::data bytes before the model text.
    const qint64 kindAt = qint64(r.kind_offset) - kind::data;
    char header[kind::data];
    if (!readScene(kindAt, header, sizeof header))
        return failedTo(what);
    if (bytes::readU16(header + kind::code.offset) != sceneids::modelKind
        || bytes::readU32(header + kind::length.offset) != quint32(r.kind_length))
        return failIn(what,
                      tr("%1: the model name no longer matches the last listing; \"%2\" may have "
                         "been changed by another program.")
                              .arg(what, sceneName()));
    // The stored model length is kind_length minus textOverhead, matching what
    // read_sector_standard reads.
    if (!checkDelta(what, qint64(r.kind_length) - textOverhead, model, delta))
        return failedTo(what);
    const qint64 count = model.size();
    const qint64 at = r.record_offset;
    TailSplice edit;
    // Both the record length and the kind sub-record length change with the model. The chunk and
    // logical lengths are added by splice().
    edit.fields = {{at + object::length.offset, quint32(r.record_length),
                    quint32(r.record_length + delta)},
                   {kindAt + kind::length.offset, quint32(r.kind_length),
                    quint32(count + textOverhead)}};
    edit.text = r.kind_offset;
    // The tail starts at the end of the old model text, so every byte after it shifts by delta.
    edit.tail = qint64(r.kind_offset) + r.kind_length - textOverhead;
    edit.bytes = model;
    return splice(true, edit, delta, what);
}

bool sceneedit::write_defobj_name(int index, const char *name, int delta)
{
    return name ? write_defobj_name(index, QByteArray(name), delta)
                : noText(tr("Renaming definition %1").arg(index));
}

bool sceneedit::write_defobj_name(int index, const QByteArray &name, int delta)
{
    const QString what = tr("Renaming definition %1").arg(index);
    FileLock lock(io, scene_file);
    if (!lockForWriting(lock, what))
        return false;
    if (!checkSameFile() || !lookupDefinition(index) || !checkDefinitionHeader() || !checkFrame()
        || !checkDelta(what, cached_defobj.name_length, name, delta))
        return failedTo(what);
    const ObjDefRecord &r = cached_defobj;
    TailSplice edit = renameSplice(r.record_offset, r.record_length, r.name_length,
                                   definition::nameLength, name, delta);
    // Definition edits set fillFreed, while the object edits leave it unset.
    edit.fillFreed = true;
    return splice(false, edit, delta, what);
}

bool sceneedit::write_defobj_script(int index, const char *script, int delta)
{
    return script ? write_defobj_script(index, QByteArray(script), delta)
                  : noText(tr("Writing the script of definition %1").arg(index));
}

bool sceneedit::write_defobj_script(int index, const QByteArray &script, int delta)
{
    const QString what = tr("Writing the script of definition %1").arg(index);
    FileLock lock(io, scene_file);
    if (!lockForWriting(lock, what))
        return false;
    if (!checkSameFile() || !lookupDefinition(index) || !checkDefinitionHeader())
        return failedTo(what);
    const ObjDefRecord &r = cached_defobj;
    const int prefix = sceneids::scriptPrefix(r.type);
    // Types without a script are refused before checkFrame, with their name and type in the
    // message.
    if (prefix < 0)
        return failIn(what,
                      tr("%1 failed: definition \"%2\" is of type %3, which carries no script; "
                         "nothing was written.")
                              .arg(what, QString::fromLatin1(r.name))
                              .arg(r.type));
    if (!checkFrame())
        return failedTo(what);
    const qint64 lengthAt = qint64(r.data_offset) + prefix + scriptLength.offset;
    // The data sub-record's length field sits in its header, which starts definition::data bytes
    // before data_offset.
    const qint64 dataLengthAt =
            qint64(r.data_offset) - definition::data + definition::dataLength.offset;
    quint32 stored = 0;
    quint32 dataLength = 0;
    if (!readU32At(lengthAt, stored) || !readU32At(dataLengthAt, dataLength))
        return failedTo(what);
    // The tail starts at the end of the record, which must be the end of the
    // script, or the new script would swallow or leave bytes behind it.
    if (dataLength != quint32(r.data_length)
        || qint64(stored) + scriptOverhead(prefix) != dataLength)
        return failIn(what,
                      tr("%1: its data holds %2 bytes besides a script of %3 bytes; nothing was "
                         "written.")
                              .arg(what)
                              .arg(qint64(dataLength) - scriptOverhead(prefix) - qint64(stored))
                              .arg(stored));
    if (!checkDelta(what, stored, script, delta))
        return failedTo(what);
    const qint64 count = script.size();
    const qint64 at = r.record_offset;
    TailSplice edit;
    // Three fields change. The record and data lengths move by delta, and the script length
    // becomes the new byte count without overhead. Example: a 10-byte script replaced by 14 bytes
    // sets it from 10 to 14 and adds 4 to the other two.
    edit.fields = {{at + definition::length.offset, quint32(r.record_length),
                    quint32(r.record_length + delta)},
                   {dataLengthAt, dataLength, quint32(dataLength + delta)},
                   {lengthAt, stored, quint32(count)}};
    edit.text = lengthAt + scriptLength.width;
    // With the script ending the record, the tail is the record's end, and the following records
    // shift by delta.
    edit.tail = at + r.record_length;
    edit.bytes = script;
    edit.fillFreed = true;
    return splice(false, edit, delta, what);
}

// Runs a plan through a journal: begin, apply, sync, mark done and finish. On failure it rolls
// back, and it keeps the journal only when the file could not be restored.
sceneedit::Journaled sceneedit::journaled(const QString &what, const SceneJournal::Plan &plan)
{
    // Once a journal is kept, the file holds bytes that only the next open puts back, so no
    // further change may be stacked on it.
    if (journalKept) {
        failIn(what,
               tr("%1 failed: an earlier change could not be undone yet, and its journal \"%2\" is "
                  "kept beside the scene file; the next open of the file puts the old bytes back. "
                  "Changes are refused until the file is opened again; nothing was written.")
                       .arg(what, journalFile()));
        return Journaled::Failed;
    }
    SceneJournal journal(files, scene_file, sceneName(), journalPath);
    // begin gets the identity from the last checkSameFile().
    if (!journal.begin(heldIdentity, plan)) {
        failIn(what, tr("%1 failed: %2 The scene file was not changed.")
                             .arg(what, files.error().toString()));
        return Journaled::Failed;
    }
    // A failed sync records its error in `files`, so the failure message below carries the reason.
    if (journal.apply() && (io->sync(scene_file) || files.failIo(tr("Flushing"), sceneName()))) {
        // A journal that says the change is complete keeps it at the next
        // open, even where it cannot be removed now. Without that mark it
        // would undo the change then; then it is undone now, so that what the
        // user is told holds now and later alike.
        const bool marked = journal.markDone();
        // Done if either the journal was removed or it was marked done. A marked journal left on
        // disk makes the next open keep the change.
        if (journal.finish() || marked)
            return Journaled::Done;
    }
    const QString cause = files.error().toString();
    // A rollback that reports a failure may still have put every byte back;
    // only a file that really differs needs the journal kept.
    if (journal.rollback() || journal.matches()) {
        journal.finish();
        failIn(what, tr("%1 failed: %2 The scene file was restored as it was.").arg(what, cause));
        return Journaled::Failed;
    }
    // Listings are marked stale, since their offsets may no longer match the half-written file.
    journalKept = true;
    sector_current = false;
    defobj_current = false;
    failIn(what,
           tr("%1 failed: %2 The scene file could not be restored yet; its journal \"%3\" is kept "
              "beside it, and the next open of the file puts the old bytes back. Changes are "
              "refused until the file is opened again.")
                   .arg(what, cause, journal.fileName()));
    return Journaled::Failed;
}

bool sceneedit::sceneSize(const QString &what, qint64 &size)
{
    size = io->size(scene_file);
    if (size >= 0)
        return true;
    // errno is captured at once, before the message is built.
    const int code = errno;
    const SceneError cause = FileAccess::ioError(tr("Finding the size of"), sceneName(), -1, code);
    return failIn(what, tr("%1 failed: %2 The scene file was not changed.")
                                .arg(what, cause.toString()));
}

// Prepends the logical length and the chunk length to the edit's fields, builds the plan from the
// current size and logical length, and journals it. Only after success are the cached lengths
// moved by delta.
bool sceneedit::splice(bool objects, TailSplice &edit, qint64 delta, const QString &what)
{
    // The file's logical length and the length of the chunk that holds the
    // edit change with every size-changing edit, and are written first.
    const TailSplice::LengthField chunkField =
            objects ? TailSplice::LengthField{objectsChunkAt() + chunk::length.offset,
                                              quint32(sector_chunk_length),
                                              quint32(sector_chunk_length + delta)}
                    : TailSplice::LengthField{defobj_chunk_offset + chunk::length.offset,
                                              quint32(defobj_chunk_length),
                                              quint32(defobj_chunk_length + delta)};
    const TailSplice::LengthField logical{file::logicalLength.offset, quint32(file_length),
                                          quint32(file_length + delta)};
    // Inserted at the front, so the logical length comes first and the chunk length second, before
    // the edit's own fields.
    edit.fields.insert(edit.fields.begin(), {logical, chunkField});
    qint64 oldSize = 0;
    if (!sceneSize(what, oldSize))
        return false;
    const SceneJournal::Plan plan = edit.plan(oldSize, file_length);
    if (journaled(what, plan) == Journaled::Failed)
        return failedTo(what);
    // Any splice moves offsets, so both listings go stale and must be made again before the next
    // lookup.
    physical_size = plan.newSize;
    sector_current = false;
    defobj_current = false;
    file_length += qint32(delta);
    // Growing the objects chunk pushes the definitions chunk back. Example: delta 4 moves
    // file_length from 1000 to 1004, the objects chunk from 400 to 404 bytes, and the definitions
    // chunk from 500 to 504.
    if (objects) {
        sector_chunk_length += qint32(delta);
        defobj_chunk_offset += qint32(delta);
    } else {
        defobj_chunk_length += qint32(delta);
    }
    return true;
}

// A fragment operation aimed at the scene file or at a file in the model's
// work folder would empty or overwrite it while the model still relies on it
// (and a new file in the work folder would vanish with the folder). The names
// are compared here, before anything is opened; the identities once an
// import's fragment is open, or once an export knows the file it replaces.
bool sceneedit::notOwnFile(const QString &what, const char *path)
{
    // A null path passes this check.
    if (!path)
        return true;
    const QFileInfo target(QFile::decodeName(path));
    // canonicalFilePath() is empty for a missing file, so a name that does not exist yet is never
    // taken for the scene.
    const QString canonical = target.canonicalFilePath();
    if (!canonical.isEmpty() && canonical == QFileInfo(sceneName()).canonicalFilePath())
        return refuseScene(what, QFile::decodeName(path));
    // The folder is compared, not the file. So even a new file in the work folder is refused.
    const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
    const QString work = QFileInfo(workDirectory()).canonicalFilePath();
    if (!work.isEmpty() && folder == work)
        return refuseWorkFile(what, QFile::decodeName(path));
    // The journal need not exist yet: a file made under its name would be
    // taken for the journal of an interrupted edit at the next open.
    const QFileInfo journal(journalFile());
    // The journal is matched by file name and canonical folder, since it usually does not exist to
    // be identified.
    if (!folder.isEmpty() && target.fileName() == journal.fileName()
        && folder == QFileInfo(journal.absolutePath()).canonicalFilePath())
        return refuseJournal(what, QFile::decodeName(path));
    return true;
}

// A hard link, a name the locale cannot decode or another spelling on a
// case-insensitive mount passes the name check and still leads to the file.
bool sceneedit::notOwnFile(const QString &what, FragmentFile &fragment)
{
    // Compares device and inode of the opened fragment with the scene file, each work file and the
    // journal, if one exists now.
    FileIdentity target;
    if (!fragment.identify(target))
        return failedTo(what, files.error());
    if (target.sameFileAs(sceneIdentity))
        return refuseScene(what, fragment.fileName());
    for (const FileIdentity &work : workIdentities) {
        if (target.sameFileAs(work))
            return refuseWorkFile(what, fragment.fileName());
    }
    FileIdentity journal;
    // A journal that cannot be identified, as when none exists, passes.
    if (!journalPath.isEmpty() && io->identify(journalPath, journal) && target.sameFileAs(journal))
        return refuseJournal(what, fragment.fileName());
    return true;
}

bool sceneedit::refuseScene(const QString &what, const QString &fileName)
{
    return failIn(what, tr("%1 failed: \"%2\" is the open scene file itself; nothing was "
                           "written.")
                                .arg(what, fileName));
}

bool sceneedit::refuseWorkFile(const QString &what, const QString &fileName)
{
    return failIn(what,
                  tr("%1 failed: \"%2\" lies in the work folder of the open scene file; nothing "
                     "was written.")
                          .arg(what, fileName));
}

// In a definition of any other type the same bytes are other fields, for a
// type-5 definition its script length: a block written there would make the
// whole file unreadable.
bool sceneedit::refuseBehaviour(const QString &what)
{
    return failIn(what,
                  tr("%1 failed: definition \"%2\" is of type %3; only a definition of type 27 "
                     "(an enemy with a script) has a behaviour block. Nothing was written.")
                          .arg(what, QString::fromLatin1(cached_defobj.name))
                          .arg(cached_defobj.type));
}

bool sceneedit::refuseJournal(const QString &what, const QString &fileName)
{
    return failIn(what, tr("%1 failed: \"%2\" is the journal of the open scene file; nothing was "
                           "written.")
                                .arg(what, fileName));
}

// The name check runs both on the given path and on the path a link leads to, and the identity
// check once the fragment knows its target. Only then is the range copied.
bool sceneedit::exportRange(qint64 offset, qint64 count, const char *path, const QString &what)
{
    // The bytes of a file that another program replaced are no longer the
    // scene the user works on.
    if (!checkSameFile())
        return failedTo(what);
    if (!notOwnFile(what, path))
        return false;
    FragmentFile fragment(files, path);
    if (!fragment.findTarget())
        return failedTo(what, files.error());
    // The file a link leads to is the one replaced; a link to a missing file
    // in the work folder passes the check of its own name.
    if (!notOwnFile(what, fragment.targetPath().constData()) || !notOwnFile(what, fragment))
        return false;
    return fragment.writeFrom(scene_file, sceneName(), offset, count)
           || failedTo(what, files.error());
}

bool sceneedit::export_sector_full(int index, const char *path)
{
    const QString what = tr("Exporting object %1").arg(index);
    FileLock lock(io, scene_file);
    if (!lockForReading(lock, what) || !lookupObject(index) || !checkObjectHeader())
        return failedTo(what);
    // The whole record is exported, header included, as record_length bytes from record_offset.
    return exportRange(cached_sector.record_offset, cached_sector.record_length, path, what);
}

bool sceneedit::export_defobj_full(int index, const char *path)
{
    const QString what = tr("Exporting definition %1").arg(index);
    FileLock lock(io, scene_file);
    if (!lockForReading(lock, what) || !lookupDefinition(index) || !checkDefinitionHeader())
        return failedTo(what);
    return exportRange(cached_defobj.record_offset, cached_defobj.record_length, path, what);
}

bool sceneedit::export_defobj_script_behavior(int index, const char *path)
{
    const QString what = tr("Exporting the behaviour block of definition %1").arg(index);
    FileLock lock(io, scene_file);
    if (!lockForReading(lock, what) || !lookupDefinition(index) || !checkDefinitionHeader())
        return failedTo(what);
    if (cached_defobj.type != sceneids::enemyWithScript)
        return refuseBehaviour(what);
    // The data, minus its header, must hold a full behaviour block; shorter data is refused
    // instead of exporting bytes of the next record.
    if (cached_defobj.data_length - element::headerSize < behaviourBlockSize)
        return failIn(what, tr("%1: its data holds only %2 bytes, fewer than the 79 of a behaviour "
                               "block.")
                                    .arg(what)
                                    .arg(cached_defobj.data_length - element::headerSize));
    return exportRange(cached_defobj.data_offset, behaviourBlockSize, path, what);
}

bool sceneedit::import_defobj_script_behavior(int index, const char *path)
{
    const QString what = tr("Importing a behaviour block into definition %1").arg(index);
    FileLock lock(io, scene_file);
    if (!lockForWriting(lock, what))
        return false;
    // The same type and size checks as the export run under the exclusive lock, after
    // checkSameFile has refreshed the identity the journal uses.
    if (!checkSameFile() || !lookupDefinition(index) || !checkDefinitionHeader())
        return failedTo(what);
    if (cached_defobj.type != sceneids::enemyWithScript)
        return refuseBehaviour(what);
    const qint64 at = cached_defobj.data_offset;
    if (cached_defobj.data_length - element::headerSize < behaviourBlockSize)
        return failIn(what, tr("%1: its data holds only %2 bytes, fewer than the 79 of a behaviour "
                               "block; nothing was written.")
                                    .arg(what)
                                    .arg(cached_defobj.data_length - element::headerSize));
    if (!notOwnFile(what, path))
        return false;
    FragmentFile fragment(files, path);
    // The fragment is opened before its identity is compared, so a name that only leads to the
    // scene through a link is still caught.
    if (!fragment.openForReading())
        return failedTo(what, files.error());
    if (!notOwnFile(what, fragment))
        return false;
    QByteArray block;
    if (!fragment.readBehaviourBlock(block))
        return failIn(what, tr("%1 failed: %2 Nothing was written.")
                                    .arg(what, files.error().toString()));

    SceneJournal::Plan plan;
    if (!sceneSize(what, plan.oldSize))
        return false;
    plan.oldLength = file_length;
    plan.newSize = plan.oldSize;
    plan.ranges = {{at, behaviourBlockSize}};
    // A fixed-size overwrite at data_offset. left() limits the piece to behaviourBlockSize bytes,
    // and the file size does not change.
    plan.pieces = {SceneJournal::Piece::literal(at, block.left(behaviourBlockSize))};
    return journaled(what, plan) == Journaled::Done || failedTo(what);
}

bool sceneedit::importFull(const char *path, bool object)
{
    const QString what = object ? tr("Importing an object") : tr("Importing a definition");
    FileLock lock(io, scene_file);
    if (!lockForWriting(lock, what))
        return false;
    if (!checkSameFile() || !checkFrame())
        return failedTo(what);
    // Read while it is being rewritten, the file would insert a moving target.
    if (!notOwnFile(what, path))
        return false;
    FragmentFile fragment(files, path);
    if (!fragment.openForReading())
        return failedTo(what, files.error());
    if (!notOwnFile(what, fragment))
        return false;
    // A negative size means importSize failed; its reason is in `files`.
    const qint64 size = fragment.importSize(what);
    if (size < 0)
        return takeFileError();
    if (qint64(file_length) + size > maxFileLength)
        return failIn(what, tr("%1 failed: the scene file would grow beyond %2 bytes.")
                                    .arg(what)
                                    .arg(maxFileLength));
    // The fragment must hold exactly one record of the kind being imported before anything is
    // written.
    if (!fragment.holdsOneRecord(object, size, what))
        return takeFileError();

    TailSplice edit;
    // Objects are appended at the end of the objects chunk, which is where the definitions chunk
    // starts. Definitions are appended at the end of the definitions chunk.
    const qint64 at = object ? qint64(defobj_chunk_offset)
                             : qint64(defobj_chunk_offset) + defobj_chunk_length;
    // text and tail both at the insertion point mean nothing is removed. The fragment's size bytes
    // are inserted and everything behind them shifts by size.
    edit.text = at;
    edit.tail = at;
    edit.fragment = fragment.file();
    edit.fragmentSize = size;
    return splice(object, edit, size, what);
}

bool sceneedit::import_sector_full(const char *path)
{
    return importFull(path, true);
}

bool sceneedit::import_defobj_full(const char *path)
{
    return importFull(path, false);
}
