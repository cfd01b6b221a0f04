#pragma once

#include "update/EngineRelease.h"

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

// Local servers: the test media and engine releases, served from 127.0.0.1.
namespace kestrow::test {

// The test media, made once per build tree, served from 127.0.0.1.
class MediaServer
{
public:
    MediaServer(); // QVERIFY started() before use
    ~MediaServer();
    bool started() const { return m_port > 0; }
    QString url(const QString &path) const; // path like "/c/dash.html"
    // Every path asked for since the last call, in order.
    QStringList take_requests();
    // The most requests answered at once since the last call.
    int take_most_at_once();

private:
    void read_lines();

    QProcess m_process;
    int m_port = 0;
    QStringList m_requests;
    int m_most_at_once = 0;
};

class TestSigningKey;

// Engine releases served on 127.0.0.1 at the paths the engine's repository uses, made by the
// test from the real module (tests/support/fake_release.py has the kinds).
class ReleaseServer
{
public:
    ReleaseServer(); // QVERIFY started() before use
    ~ReleaseServer();
    bool started() const { return m_port > 0; }
    QUrl base_url() const;
    // Makes release tag and names it the latest; unsigned without a key. Each start of the
    // fake engine appends a line to marker.
    bool publish(const QString &tag, const QString &kind, const TestSigningKey *key, const QString &marker);
    void set_latest(const QString &tag);
    QString file(const QString &tag, const QString &name) const;
    // "html", "cut" or "slow": how the server hands out that file from now on.
    void set_mode(const QString &tag, const QString &name, const QString &mode);
    QStringList requests() const; // every path asked for, in order

private:
    QTemporaryDir m_root;
    QProcess m_process;
    int m_port = 0;
};

// The module of the carried current engine that the fake releases are made from.
QString current_engine_module();

// Streams of a media file as ffprobe sees them.
QJsonObject probe_media(const QString &path);

// What is wrong with saved, files of the 4 s test clip in folder, empty when nothing: each
// must be whole, and they must be all that folder holds.
QString whole_clips_alone(const QStringList &saved, const QString &folder);

} // namespace kestrow::test
