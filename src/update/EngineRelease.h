#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace kestrow {

// Where engine releases come from and the one key whose signature makes them trusted.
// Only the program's own code makes one: tests hand theirs to the updater's constructor.
struct UpdateSource
{
    QUrl base_url; // the repository page; releases/... below it
    QByteArray signing_key; // OpenPGP public key, armored or binary
    QString fingerprint; // of that key, 40 hex digits

    static UpdateSource official();
};

// How a release file is run here: a zipapp unpacked and run by the system's python3, a zip of
// the engine's folder build (which unpacks nothing at each start), or one executable.
enum class AssetKind { Zipapp, Folder, Executable };

struct ReleaseAsset
{
    QString name;
    AssetKind kind;
};

// The release file for a system ("linux", "windows", "macos") and processor ("x86_64", "arm64").
std::optional<ReleaseAsset> release_asset(const QString &platform, const QString &architecture);

// The file beside an engine that names its version, so that no one has to start it to learn it.
inline const QString VERSION_FILE_NAME = QStringLiteral("yt-dlp.version");
// The release version a small file holds (a version file, the current-engine pointer); none
// when the file is missing or holds anything else.
std::optional<QString> read_release_version(const QString &path);

// One of the update's own files that the program carries: the signing key, the engine launcher.
QByteArray update_resource(const QString &name);

// A release tag of the engine: "2026.12.06", or with a fourth part for a same-day release.
bool is_release_version(const QString &text);
// Negative, zero or positive as a is older than, the same as or newer than b.
int compare_versions(const QString &a, const QString &b);

// The tag a "releases/latest" redirect names ("…/releases/tag/<tag>"), when it is one.
std::optional<QString> tag_from_location(const QUrl &location);

// The SHA-256, in lower-case hex, that a sums file gives for exactly this file name.
std::optional<QByteArray> sums_entry(const QByteArray &sums, const QString &name);

// A web page where a release file was expected (a portal or error page answered 200).
bool looks_like_html(const QByteArray &start, const QByteArray &content_type);

// The release's own lock rules ("lock <version> <regex>", "lockV2 <repository> <version>
// <regex>"): the newest version allowed for this system, when a rule holds it back. They are
// neither hashed nor signed, so they may only ever refuse an update.
std::optional<QString> lock_rules_limit(const QByteArray &rules, const QString &repository, const QString &identifier);

} // namespace kestrow
