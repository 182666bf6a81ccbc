#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdio>

class FileAccess;

// One work file of fixed-size index records, written by a walk in increasing
// entry-index order and searched by that index afterwards. Every record
// starts with its entry index as a little-endian 32-bit field.
class IndexFile
{
    Q_DECLARE_TR_FUNCTIONS(sceneedit)

public:
    IndexFile(FileAccess &files, const char *fileName, int recordSize);

    void setFile(std::FILE *file) { stream = file; }

    // Starts a new listing from the first record on.
    bool rewind();
    bool append(const QByteArray &record);
    // Writes what is still pending and makes every record appended since
    // rewind() the listing that find() searches.
    bool finish();
    // False only when a read failed; `record` is left empty when the listing
    // does not hold the entry index.
    bool find(int index, QByteArray &record);

private:
    bool store();

    FileAccess &files;
    QString name;
    int recordSize;
    std::FILE *stream = nullptr;
    QByteArray pending;
    qint64 appended = 0;
    qint64 stored = 0;
};
