#pragma once

#include <QString>
#include <QTemporaryDir>

namespace kestrow::test {

// A throw-away HOME for the life of the object; the old one comes back after.
class ScopedHome
{
public:
    ScopedHome();
    ~ScopedHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

// Writes a file, creating its folder.
void write_file(const QString &path, const QByteArray &bytes);
QByteArray read_file(const QString &path);

} // namespace kestrow::test
