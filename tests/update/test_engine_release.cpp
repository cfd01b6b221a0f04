#include "support/TestSupport.h"
#include "update/EngineRelease.h"
#include "update/EngineStore.h"
#include "update/SignatureCheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrow;
using namespace Qt::StringLiterals;

class TestEngineRelease : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void asset_for_system_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("architecture");
        QTest::addColumn<QString>("name"); // empty: none
        QTest::addColumn<AssetKind>("kind");
        QTest::newRow("linux x86-64") << u"linux"_s << u"x86_64"_s << u"yt-dlp"_s << AssetKind::Zipapp;
        QTest::newRow("linux arm64") << u"linux"_s << u"arm64"_s << u"yt-dlp"_s << AssetKind::Zipapp;
        QTest::newRow("windows x86-64") << u"windows"_s << u"x86_64"_s << u"yt-dlp_win.zip"_s << AssetKind::Folder;
        QTest::newRow("windows arm64") << u"windows"_s << u"arm64"_s << u"yt-dlp_arm64.exe"_s << AssetKind::Executable;
        QTest::newRow("windows 32-bit") << u"windows"_s << u"i386"_s << QString() << AssetKind::Executable;
        QTest::newRow("macos arm64") << u"macos"_s << u"arm64"_s << u"yt-dlp_macos"_s << AssetKind::Executable;
        QTest::newRow("macos x86-64") << u"macos"_s << u"x86_64"_s << u"yt-dlp_macos"_s << AssetKind::Executable;
        QTest::newRow("unknown") << u"unknown"_s << u"x86_64"_s << QString() << AssetKind::Executable;
    }
    void asset_for_system()
    {
        QFETCH(QString, platform);
        QFETCH(QString, architecture);
        QFETCH(QString, name);
        QFETCH(AssetKind, kind);
        const std::optional<ReleaseAsset> asset = release_asset(platform, architecture);
        QCOMPARE(asset.has_value(), !name.isEmpty());
        if (asset) {
            QCOMPARE(asset->name, name);
            QCOMPARE(asset->kind, kind);
        }
    }

    void versions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("same") << u"2026.12.06"_s << u"2026.12.06"_s << 0;
        QTest::newRow("day") << u"2026.12.06"_s << u"2026.12.07"_s << -1;
        QTest::newRow("month over day") << u"2026.11.30"_s << u"2026.12.01"_s << -1;
        QTest::newRow("same-day release") << u"2026.12.06.1"_s << u"2026.12.06"_s << 1;
        QTest::newRow("year") << u"2030.01.15"_s << u"2026.12.06"_s << 1;
        QTest::newRow("numbers, not text") << u"2026.12.10"_s << u"2026.12.9"_s << 1;
    }
    void versions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE((compare_versions(a, b) > 0) - (compare_versions(a, b) < 0), order);
    }

    void tags_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("tag"); // empty: none
        QTest::newRow("redirect") << u"https://github.com/yt-dlp/yt-dlp/releases/tag/2026.12.06"_s << u"2026.12.06"_s;
        QTest::newRow("relative") << u"/yt-dlp/yt-dlp/releases/tag/2026.12.06.2"_s << u"2026.12.06.2"_s;
        QTest::newRow("not a release version") << u"/yt-dlp/yt-dlp/releases/tag/nightly"_s << QString();
        QTest::newRow("a path in the tag") << u"/releases/tag/..%2F2026.12.06"_s << QString();
        QTest::newRow("no tag page") << u"https://github.com/login"_s << QString();
    }
    void tags()
    {
        QFETCH(QString, location);
        QFETCH(QString, tag);
        QCOMPARE(tag_from_location(QUrl(location)).value_or(QString()), tag);
    }

    void sums_data()
    {
        const QByteArray a(64, 'a'), b(64, 'b');
        QTest::addColumn<QByteArray>("sums");
        QTest::addColumn<QByteArray>("expected"); // empty: none
        QTest::newRow("text mode") << a + "  yt-dlp.exe\n" + b + "  yt-dlp\n" << b;
        QTest::newRow("binary mode") << b + " *yt-dlp\n" << b;
        QTest::newRow("upper-case hex") << b.toUpper() + "  yt-dlp\r\n" << b;
        QTest::newRow("only a longer name") << a + "  yt-dlp_linux\n" + a + "  my-yt-dlp\n" << QByteArray();
        QTest::newRow("two lines for the name") << a + "  yt-dlp\n" + b + "  yt-dlp\n" << QByteArray();
        QTest::newRow("short hash") << QByteArray(63, 'a') + "  yt-dlp\n" << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void sums()
    {
        QFETCH(QByteArray, sums);
        QFETCH(QByteArray, expected);
        QCOMPARE(sums_entry(sums, u"yt-dlp"_s).value_or(QByteArray()), expected);
    }

    void html_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("page");
        QTest::newRow("zipapp") << QByteArray("#!/usr/bin/env python3\nPK\x03\x04")
                                << QByteArray("application/octet-stream") << false;
        QTest::newRow("sums") << QByteArray(64, 'a') + "  yt-dlp\n" << QByteArray() << false;
        QTest::newRow("typed as a page") << QByteArray("PK") << QByteArray("text/html; charset=utf-8") << true;
        QTest::newRow("doctype") << QByteArray("\n  <!DOCTYPE html><html>") << QByteArray("application/octet-stream")
                                 << true;
        QTest::newRow("html") << QByteArray("<HTML><body>") << QByteArray() << true;
    }
    void html()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, type);
        QFETCH(bool, page);
        QCOMPARE(looks_like_html(start, type), page);
    }

    void lock_rules_data()
    {
        const QString linux_311 = u"zip Python 3.11.2 (CPython x86_64 64bit) - Linux-6.1.0-x86_64-with-glibc2.36"_s;
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("limit"); // empty: none
        QTest::newRow("another python") << QByteArray("# comment\nlock 2022.08.18.36 .+ Python 3\\.6\n") << linux_311
                                        << QString();
        QTest::newRow("this python") << QByteArray("lock 2023.11.16 zip Python 3\\.11\n") << linux_311
                                     << u"2023.11.16"_s;
        QTest::newRow("v2, this repository")
            << QByteArray("lockV2 yt-dlp/yt-dlp 2024.10.22 (?!win_x86_exe).+ Python 3\\.11\n") << linux_311
            << u"2024.10.22"_s;
        QTest::newRow("v2, another repository")
            << QByteArray("lockV2 yt-dlp/yt-dlp-nightly-builds 2024.10.22 .+\n") << linux_311 << QString();
        QTest::newRow("the lowest of two")
            << QByteArray("lock 2024.01.01 zip .+\nlock 2023.01.01 zip .+\n") << linux_311 << u"2023.01.01"_s;
        QTest::newRow("anchored at the start")
            << QByteArray("lock 2023.01.01 Python 3\\.11\n") << linux_311 << QString();
        QTest::newRow("broken pattern") << QByteArray("lock 2023.01.01 zip (\n") << linux_311 << QString();
    }
    void lock_rules()
    {
        QFETCH(QByteArray, rules);
        QFETCH(QString, identifier);
        QFETCH(QString, limit);
        QCOMPARE(lock_rules_limit(rules, u"yt-dlp/yt-dlp"_s, identifier).value_or(QString()), limit);
    }

    // Fixed signatures, made once by tests/data/signatures/make.sh, checked by the gpgv this
    // system runs: only the pinned key's own signature of exactly these bytes holds.
    void signatures_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<bool>("pinned"); // the release key's own fingerprint, else another
        QTest::addColumn<QString>("reason"); // how the refusal starts; empty: it holds
        QTest::newRow("the release key's signature") << u"SHA2-256SUMS"_s << u"SHA2-256SUMS.sig"_s << true << QString();
        QTest::newRow("one byte changed") << u"SHA2-256SUMS.changed"_s << u"SHA2-256SUMS.sig"_s << true
                                          << u"the signature does not match the sums file"_s;
        QTest::newRow("another key's signature") << u"SHA2-256SUMS"_s << u"SHA2-256SUMS.other.sig"_s << true
                                                 << u"the sums file is not signed by the yt-dlp signing key"_s;
        QTest::newRow("another fingerprint pinned")
            << u"SHA2-256SUMS"_s << u"SHA2-256SUMS.sig"_s << false << u"the signature could not be verified"_s;
        QTest::newRow("no signature at all")
            << u"SHA2-256SUMS"_s << u"SHA2-256SUMS.changed"_s << true << u"the signature could not be verified"_s;
    }
    void signatures()
    {
        QFETCH(QString, data);
        QFETCH(QString, signature);
        QFETCH(bool, pinned);
        QFETCH(QString, reason);
        const QString fixtures = qEnvironmentVariable("KESTROW_TEST_DATA") + u"/signatures/"_s;
        const QByteArray key = test::read_file(fixtures + u"release-key.asc"_s);
        const QString fingerprint = pinned
            ? QString::fromLatin1(test::read_file(fixtures + u"release-key.fingerprint"_s).trimmed())
            : u"AC0CBBE6848D6A873464AF4E57CF65933B5A7581"_s;
        QTemporaryDir work;
        const QString got = check_signature(fixtures + data, fixtures + signature, key, fingerprint, work.path());
        QVERIFY2(reason.isEmpty() ? got.isEmpty() : got.startsWith(reason), qPrintable(got));
    }

    // The pinned key, in the binary form gpgv reads, is the one with the pinned fingerprint.
    void pinned_key()
    {
        const UpdateSource official = UpdateSource::official();
        QCOMPARE(official.base_url.toString(), u"https://github.com/yt-dlp/yt-dlp"_s);
        QCOMPARE(official.fingerprint, u"AC0CBBE6848D6A873464AF4E57CF65933B5A7581"_s);
        const QByteArray keyring = dearmored_key(official.signing_key);
        QCOMPARE(keyring.size(), 1178);
        QCOMPARE(quint8(keyring.at(0)) & 0x80, 0x80); // an OpenPGP packet
        QCOMPARE(dearmored_key(keyring), keyring);
        QVERIFY(dearmored_key("-----BEGIN PGP PUBLIC KEY BLOCK-----\n\n%%%%\n-----END PGP PUBLIC KEY BLOCK-----\n")
                    .isEmpty());
    }

    // The store runs only what an update installed: a real folder right inside engines/, with
    // the program and the version it was checked to be. Nothing is followed or marked elsewhere.
    void store_takes_only_an_installed_engine_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("used");
        QTest::newRow("installed") << u"installed"_s << true;
        QTest::newRow("a link out of engines/") << u"link"_s << false;
        QTest::newRow("engines/ itself a link elsewhere") << u"store link"_s << false;
        QTest::newRow("a plain folder with a script") << u"plain"_s << false;
        QTest::newRow("the program a link") << u"program link"_s << false;
        QTest::newRow("another version's file") << u"other version"_s << false;
    }

    void store_takes_only_an_installed_engine()
    {
        QFETCH(QString, layout);
        QFETCH(bool, used);
        QTemporaryDir data;
        QTemporaryDir outside;
        const QString version = u"2030.01.01"_s;
        const EngineStore store(data.path());
        const QString engines = store.engines_folder();
        if (layout == u"store link"_s) {
            QVERIFY(QFile::link(outside.path(), engines));
            if (!QFileInfo(engines).isSymLink())
                QSKIP("QFile::link makes a shortcut on this system, not a link");
        } else
            QVERIFY(QDir().mkpath(engines));
        const QString made = layout == u"link"_s ? outside.path() : engines + u"/"_s + version;
        QVERIFY(QDir().mkpath(made));
        auto write = [](const QString &path, const QByteArray &bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write(made + u"/"_s + EngineStore::program_name(), "#!/bin/sh\n");
        if (layout != u"plain"_s)
            write(made + u"/"_s + VERSION_FILE_NAME,
                  (layout == u"other version"_s ? "2031.01.01" : version.toUtf8()) + "\n");
        if (layout == u"link"_s)
            QVERIFY(QFile::link(outside.path(), engines + u"/"_s + version));
        if (layout == u"program link"_s) {
            QVERIFY(QFile::rename(made + u"/"_s + EngineStore::program_name(), outside.filePath(u"x"_s)));
            QVERIFY(QFile::link(outside.filePath(u"x"_s), made + u"/"_s + EngineStore::program_name()));
        }
        const QString linked = layout == u"link"_s ? engines + u"/"_s + version
            : layout == u"store link"_s            ? engines
                                                   : made + u"/"_s + EngineStore::program_name();
        if (layout.contains(u"link"_s) && !QFileInfo(linked).isSymLink())
            QSKIP("QFile::link makes a shortcut on this system, not a link");
        write(engines + u"/current"_s, version.toUtf8() + "\n");

        QCOMPARE(store.current().has_value(), used);
        store.set_aside(version);
        QDirIterator marks(outside.path(), {u"*set-aside*"_s}, QDir::Hidden | QDir::Files,
                           QDirIterator::Subdirectories);
        QVERIFY(!marks.hasNext());
        QVERIFY(!store.current());
        // Nor does an update lock, stage or write in a store that is a link.
        QString error;
        QCOMPARE(bool(store.lock_for_update(&error)), layout != u"store link"_s);
        QVERIFY2(layout != u"store link"_s || error.contains(u"is not a folder of its own"_s), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestEngineRelease)
#include "test_engine_release.moc"
