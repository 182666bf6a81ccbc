#pragma once

#include "sceneio.h"

// Counts the model's file calls after arm() and makes the N-th fail, once or
// from then on. A failing close still releases its stream.
class FailingIo : public SceneIo
{
public:
    void arm(int n, bool always)
    {
        calls = 0;
        failAt = n;
        failAlways = always;
        failed = 0;
        firstFailed = nullptr;
    }
    void disarm() { failAt = 0; }

    int calls = 0;
    int failed = 0;
    const char *firstFailed = nullptr; // the name of the first call made to fail

    std::FILE *open(const QByteArray &path, Mode mode) override;
    bool close(std::FILE *file) override;
    qint64 read(std::FILE *file, char *data, qint64 size) override;
    bool write(std::FILE *file, const char *data, qint64 size) override;
    bool seek(std::FILE *file, qint64 pos) override;
    bool flush(std::FILE *file) override;
    bool sync(std::FILE *file) override;
    bool syncFolder(const QByteArray &path) override;
    bool truncate(std::FILE *file, qint64 size) override;
    qint64 size(std::FILE *file) override;
    bool remove(const QByteArray &path) override;
    bool rename(const QByteArray &from, const QByteArray &to) override;
    bool setPermissions(std::FILE *file, quint32 bits) override;
    bool linkTarget(const QByteArray &path, QByteArray &target) override;
    bool identify(std::FILE *file, FileIdentity &identity) override;
    bool identify(const QByteArray &path, FileIdentity &identity) override;

private:
    bool fails(const char *call);

    int failAt = 0;
    bool failAlways = false;
};
