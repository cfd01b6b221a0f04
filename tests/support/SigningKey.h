#pragma once

#include "update/EngineRelease.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace kestrow::test {

class ReleaseServer;

// A signing key made for the test by gpg, in a keyring of its own.
class TestSigningKey
{
public:
    explicit TestSigningKey(const QString &name = QStringLiteral("Test release signer"));
    ~TestSigningKey();
    bool valid() const { return !m_fingerprint.isEmpty() && !m_armored.isEmpty(); }
    QString home() const { return m_home.path(); }
    QByteArray armored() const { return m_armored; }
    QString fingerprint() const { return m_fingerprint; }
    // The source an updater trusts: this server and this key.
    UpdateSource source_for(const ReleaseServer &server) const;

private:
    QTemporaryDir m_home;
    QByteArray m_armored;
    QString m_fingerprint;
};

} // namespace kestrow::test
