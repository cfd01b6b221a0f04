#pragma once

#include "common/Error.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kestrow {

// What went wrong with a job, as a user would tell it apart.
enum class FailureKind {
    None, // nothing went wrong
    Unknown, // the engine's own line is all there is to say
    BotCheck,
    CookiesExpired,
    AgeRestricted,
    MembersOnly,
    PrivateOrRemoved,
    GeoBlocked,
    NotStarted, // a live stream or premiere still to come
    Forbidden, // HTTP 403
    RateLimited, // HTTP 429
    NotFound, // HTTP 404 or 410
    SolverFailed, // YouTube's JavaScript challenge could not be solved
    FormatNotAvailable,
    UnsupportedLink,
    EngineOutdated,
    DiskFull,
    FolderNotWritable,
    PathTooLong, // the folder leaves no room for a file name within the system's limits
    FfmpegMissing,
    DenoMissing,
    NoNetwork,
    CookieFileMissing,
};

// The one thing the window offers next to a failure.
enum class FailureAction {
    ChooseCookieFile,
    GoOnWithoutCookies,
    UpdateEngine,
    ChooseAnotherFormat, // analyses the link again
    ChooseAnotherFolder,
};

struct FailureReport
{
    FailureKind kind = FailureKind::None;
    QString sentence; // plain words, the program's own; the engine's line for an unknown failure
    QList<FailureAction> actions; // at most one, but for a missing cookie file
    bool update_may_help = false; // the engine said so itself, with its bug-report request
    QString engine_text; // the engine's own error that decided it (without "ERROR: "), if any
};

// A failure whose kind is known. Its message is the plain sentence, unless given another.
class JobFailure : public Error
{
public:
    explicit JobFailure(FailureReport report, const QString &message = {})
        : Error(message.isEmpty() ? report.sentence : message), m_report(std::move(report))
    {
    }
    const FailureReport &report() const noexcept { return m_report; }

private:
    FailureReport m_report;
};

// Reads a run of the engine, one whole line of its error stream at a time, and tells what
// failed: every "ERROR:" line with the lines that carry it on (a country block names the
// countries below it), every "WARNING:" line, a transfer's retries with their cause, and
// FFmpeg's own words about a full disk.
class FailureReader
{
public:
    void take_line(const QString &line);

    // The run's failure. A run with no error and no skipped merge gives the kind None.
    // folder: the download folder, named in a full disk's sentence when known. volume_full: its
    // volume had no room left when the run ended, which is all the engine's own lines tell of
    // a conversion that FFmpeg could not write ("Conversion failed!").
    FailureReport report(const QString &folder = {}, bool volume_full = false) const;
    // The engine skipped merging (no FFmpeg) and still ends with status 0.
    bool merge_skipped() const { return m_merge_skipped; }

    // A warning that matters even when the job succeeds, in plain words, once per run however
    // often the engine repeats it; empty for any other line. Call with each line as it comes.
    QString notice_for(const QString &line);

private:
    QStringList m_errors; // each with its continuation lines, "\n"-joined
    bool m_in_error = false;
    QStringList m_causes; // for each error, the transfer's "Got error: ..." just before it, if any
    QString m_transfer_error; // the line just read, when it is a transfer's "Got error: ..."
    bool m_disk_full = false;
    bool m_merge_skipped = false;
    QString m_merge_warning;
    bool m_cookies_expired = false;
    bool m_solver_failed = false;
    bool m_no_js_runtime = false;
    bool m_engine_old = false;
    QList<FailureKind> m_noticed;
};

// A failure of no known kind: the engine's last meaningful line, already made safe to show,
// is its sentence.
FailureReport unknown_failure(const QString &engine_line);

// How the program's own copy of a tool comes back, for the run mode it runs in.
QString tool_repair_hint();

// The report of the program's own failure of this kind (a missing cookie file, a folder that
// cannot be made). detail: the path it concerns.
FailureReport own_failure(FailureKind kind, const QString &detail);

} // namespace kestrow
