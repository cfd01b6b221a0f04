#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrow::test {

ScopedHome::ScopedHome() : m_old(qgetenv("HOME"))
{
    qputenv("HOME", m_dir.path().toLocal8Bit());
}

ScopedHome::~ScopedHome()
{
    qputenv("HOME", m_old);
}

void write_file(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray read_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace kestrow::test
