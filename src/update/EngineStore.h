#pragma once

#include <QString>

#include <memory>
#include <optional>

class QLockFile;

namespace kestrow {

// An engine installed by an update: engines/<version>/ in the user's data folder.
struct InstalledEngine
{
    QString version;
    QString folder;
    QString program; // what a job runs
};

// The user's updated engines. engines/current names the one in use and is replaced
// atomically; the one before it stays until the next update. Updates stage in hidden
// folders beside them, under a lock that only one instance holds at a time.
class EngineStore
{
public:
    explicit EngineStore(QString data_folder); // user_data_folder() for the program's own

    QString engines_folder() const { return m_engines; }
    static QString program_name(); // of an installed engine, in its folder

    // The engine in use: named by the pointer, whole, and not set aside.
    std::optional<InstalledEngine> current() const;
    // A version that failed to start in a job: not used, nor installed again.
    bool is_set_aside(const QString &version) const;
    void set_aside(const QString &version) const;

    // Held for the whole of an update; empty with the reason when another instance has it.
    std::unique_ptr<QLockFile> lock_for_update(QString *error) const;
    // A new hidden stage folder; empty with the reason when it cannot be made.
    QString make_stage(QString *error) const;
    // Moves a staged engine folder into place and makes it current; the one current before
    // stays, older ones go. The caller holds the lock.
    bool make_current(const QString &staged_folder, const QString &version, QString *error) const;
    // The stages a killed update left, when no update runs now; returns how many went.
    int remove_abandoned_stages() const;

    static inline const QString STAGE_PREFIX = QStringLiteral(".stage-");

private:
    bool is_own_folder() const;
    std::optional<QString> pointed_version() const;
    std::optional<QString> engine_folder(const QString &version) const;

    QString m_engines;
};

} // namespace kestrow
