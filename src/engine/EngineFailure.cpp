#include "engine/EngineFailure.h"

#include "binaries/RunMode.h"
#include "common/DisplayText.h"
#include "engine/EngineDiagnostics.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace kestrow {

namespace {

// The translations' context for this file's texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(EngineFailure)
};

QRegularExpression pattern(const char *text)
{
    return QRegularExpression(QString::fromLatin1(text), QRegularExpression::CaseInsensitiveOption);
}

// The engine's words for each kind, matched on what stays the same across its releases and
// the sites' own texts: either apostrophe, with or without the engine's hints appended.
// First match wins, so the narrower texts come before the wider ones.
struct ErrorPattern
{
    FailureKind kind;
    QRegularExpression words;
};

const QList<ErrorPattern> &error_patterns()
{
    static const QList<ErrorPattern> patterns{
        {FailureKind::BotCheck, pattern("confirm you.re not a bot")},
        {FailureKind::CookiesExpired, pattern("cookies are no longer valid")},
        {FailureKind::AgeRestricted, pattern("confirm your age|age.restricted|inappropriate for some users")},
        {FailureKind::MembersOnly, pattern("members.only|channel.s members")},
        {FailureKind::GeoBlocked,
         pattern("not made this video available in your country|geo.restrict|not available (?:from|in) your "
                 "(?:location|country)")},
        {FailureKind::PrivateOrRemoved,
         pattern("private video|video is private|video unavailable|has been removed|account associated with this "
                 "video has been terminated|video is no longer available")},
        {FailureKind::NotStarted,
         pattern("live event will begin|premieres in|live event has not started|"
                 "this live stream (?:will|has not)")},
        {FailureKind::RateLimited, pattern("HTTP Error 429|rate.limited|too many requests")},
        {FailureKind::Forbidden, pattern("HTTP Error 403")},
        {FailureKind::NotFound, pattern("HTTP Error 404|HTTP Error 410")},
        {FailureKind::FfmpegMissing, pattern("ffmpeg not found|ffmpeg is not installed|ffprobe and ffmpeg not found")},
        {FailureKind::DenoMissing, pattern("no supported javascript runtime")},
        {FailureKind::SolverFailed,
         pattern("n challenge solving failed|signature solving failed|nsig extraction failed|"
                 "signature extraction failed")},
        {FailureKind::FormatNotAvailable, pattern("requested format is not available|only images are available")},
        {FailureKind::DiskFull, pattern("errno 28|no space left on device|disk quota exceeded|errno 122")},
        {FailureKind::FolderNotWritable,
         pattern("errno 13|permission denied|errno 30|read-only file system|unable to create directory")},
        {FailureKind::NoNetwork,
         pattern("connection refused|errno 111|network is unreachable|errno 101|name or service not known|"
                 "temporary failure in name resolution|getaddrinfo failed|nodename nor servname|errno -[23]\\b|"
                 "no route to host|connection reset|timed out|errno 110")},
        {FailureKind::UnsupportedLink, pattern("unsupported url")},
    };
    return patterns;
}

FailureKind kind_of(const QString &text)
{
    for (const ErrorPattern &p : error_patterns()) {
        if (p.words.match(text).hasMatch())
            return p.kind;
    }
    return FailureKind::Unknown;
}

bool asks_for_bug_report(const QString &text)
{
    return EngineDiagnostics::without_bug_report_advice(text) != text.trimmed();
}

// place: the folder or file the failure concerns, when known
QString sentence_of(FailureKind kind, const QString &engine_line, const QString &folder)
{
    switch (kind) {
    case FailureKind::None:
        return {};
    case FailureKind::Unknown:
        return engine_line;
    case FailureKind::BotCheck:
        return Text::tr(
            "YouTube wants proof that you are a person before it hands out this video. A cookie file "
            "exported from a browser where you are signed in to YouTube usually helps; or try again later.");
    case FailureKind::CookiesExpired:
        return Text::tr("Your saved sign-in has expired. Export a fresh cookie file from your browser (from a private "
                        "window, then close that window).");
    case FailureKind::AgeRestricted:
        return Text::tr("This video is age-restricted and needs a signed-in account: choose a cookie file of an adult "
                        "account.");
    case FailureKind::MembersOnly:
        return Text::tr(
            "Only paying members of this channel can watch this: choose a cookie file of a member account.");
    case FailureKind::PrivateOrRemoved:
        return Text::tr("This video is private or no longer exists. Check the link; a cookie file helps only if you "
                        "were given access to it.");
    case FailureKind::GeoBlocked:
        return Text::tr("The uploader does not allow this video in your country.");
    case FailureKind::NotStarted:
        return Text::tr("This stream has not started yet. Try again when it starts.");
    case FailureKind::Forbidden:
        return Text::tr("The site refused the download (HTTP 403). Updating the engine often helps; if not, a fresh "
                        "cookie file may.");
    case FailureKind::RateLimited:
        return Text::tr("The site asked us to slow down (HTTP 429). Wait a while, then try again.");
    case FailureKind::NotFound:
        return Text::tr("The site has nothing at this link (HTTP 404). Check the link.");
    case FailureKind::SolverFailed:
        return Text::tr("A helper the engine needs for YouTube failed, so formats are missing. Updating the engine "
                        "usually helps.");
    case FailureKind::FormatNotAvailable:
        return Text::tr("This video has no version that matches your choice. Choose another resolution or format.");
    case FailureKind::UnsupportedLink:
        return Text::tr(
            "The download engine does not know this link. Check the link; if it is right, the engine may be "
            "out of date for this site.");
    case FailureKind::EngineOutdated:
        return Text::tr("The download engine failed on this link and may be out of date for this site: %1")
            .arg(engine_line);
    case FailureKind::DiskFull:
        if (folder.isEmpty())
            return Text::tr("The disk is full. Free some space, or choose another folder.");
        return Text::tr("The disk holding the download folder is full: %1. Free some space, or choose another folder.")
            .arg(folder);
    case FailureKind::FolderNotWritable:
        if (folder.isEmpty())
            return Text::tr("The download folder cannot be written to. Choose another folder.");
        return Text::tr("The download folder cannot be written to: %1. Choose another folder.").arg(folder);
    case FailureKind::PathTooLong:
        return Text::tr("The download folder's path is too long for this system to save a file in it: %1. Choose a "
                        "folder with a shorter path.")
            .arg(folder);
    case FailureKind::FfmpegMissing:
        return Text::tr("The program's own copy of FFmpeg, which converts and merges, is missing. %1")
            .arg(tool_repair_hint());
    case FailureKind::DenoMissing:
        return Text::tr("The program's own copy of Deno, which the engine needs for YouTube, is missing. %1")
            .arg(tool_repair_hint());
    case FailureKind::NoNetwork:
        return Text::tr("Could not reach the site. Check your internet connection.");
    case FailureKind::CookieFileMissing:
        return Text::tr(
                   "There is no cookie file yet. It belongs here: %1\nChoose one exported from your browser, or go "
                   "on without cookies.")
            .arg(folder);
    }
    return engine_line;
}

QList<FailureAction> actions_of(FailureKind kind, bool update_may_help)
{
    switch (kind) {
    case FailureKind::BotCheck:
    case FailureKind::CookiesExpired:
    case FailureKind::AgeRestricted:
    case FailureKind::MembersOnly:
    case FailureKind::PrivateOrRemoved:
        return {FailureAction::ChooseCookieFile};
    case FailureKind::SolverFailed:
    case FailureKind::UnsupportedLink:
    case FailureKind::EngineOutdated:
        return {FailureAction::UpdateEngine};
    case FailureKind::Forbidden:
        // The older engine asks for an update with every 403: one is out.
        return update_may_help ? QList{FailureAction::UpdateEngine} : QList{FailureAction::ChooseCookieFile};
    case FailureKind::FormatNotAvailable:
        return {FailureAction::ChooseAnotherFormat};
    case FailureKind::DiskFull:
    case FailureKind::FolderNotWritable:
    case FailureKind::PathTooLong:
        return {FailureAction::ChooseAnotherFolder};
    case FailureKind::CookieFileMissing:
        return {FailureAction::ChooseCookieFile, FailureAction::GoOnWithoutCookies};
    default:
        return {};
    }
}

FailureReport make_report(FailureKind kind, const QString &engine_text, bool update_may_help, const QString &folder)
{
    FailureReport report;
    report.kind = kind;
    report.engine_text = engine_text;
    report.update_may_help = update_may_help;
    // The first line is the engine's message; the rest only carries it on.
    const QString first_line
        = display_text(EngineDiagnostics::without_bug_report_advice(engine_text.section(QLatin1Char('\n'), 0, 0)));
    report.sentence = sentence_of(kind, first_line, folder);
    report.actions = actions_of(kind, update_may_help);
    return report;
}

} // namespace

void FailureReader::take_line(const QString &raw)
{
    const QString line = raw.trimmed();
    if (line.isEmpty())
        return;
    if (line.contains(QLatin1String("No space left on device")))
        m_disk_full = true; // FFmpeg says so on its own lines, the engine then only "Conversion failed!"
    if (line.startsWith(QLatin1String("ERROR: "))) {
        m_errors << line.mid(7).trimmed();
        m_causes << m_transfer_error;
        m_transfer_error.clear();
        m_in_error = true;
        return;
    }
    const bool warning = line.startsWith(QLatin1String("WARNING: "));
    // An error's own lines run on until the next line the engine marks as its kind.
    if (m_in_error && !warning && !line.startsWith(QLatin1Char('[')) && !line.startsWith(QLatin1String("Traceback"))
        && !line.startsWith(QLatin1String("@@"))) {
        m_errors.last() += QLatin1Char('\n') + line;
        return;
    }
    m_in_error = false;
    // Why a transfer or one of its fragments gave up, which the engine's error right after it
    // leaves out ("fragment 1 not found, unable to continue").
    if (line.startsWith(QLatin1String("[download] Got error: ")))
        m_transfer_error = line.mid(11);
    else
        m_transfer_error.clear();
    if (!warning)
        return;
    const QString text = line.mid(9);
    if (text.contains(QLatin1String("merging of multiple formats"), Qt::CaseInsensitive)
        && kind_of(text) == FailureKind::FfmpegMissing) {
        m_merge_skipped = true;
        m_merge_warning = line;
    }
    switch (kind_of(text)) {
    case FailureKind::CookiesExpired:
        m_cookies_expired = true;
        break;
    case FailureKind::SolverFailed:
        m_solver_failed = true;
        break;
    case FailureKind::DenoMissing:
        m_no_js_runtime = true;
        break;
    default:
        break;
    }
    if (text.contains(QLatin1String("older than 90 days")) || text.contains(QLatin1String("is older than")))
        m_engine_old = true;
}

QString FailureReader::notice_for(const QString &raw)
{
    const QString line = raw.trimmed();
    if (!line.startsWith(QLatin1String("WARNING: ")))
        return {};
    const FailureKind kind = kind_of(line.mid(9));
    QString notice;
    switch (kind) {
    case FailureKind::CookiesExpired:
        notice = Text::tr("Your saved sign-in has expired, so the site sees this job as signed out. Export a fresh "
                          "cookie file from your browser if the job fails.");
        break;
    case FailureKind::SolverFailed:
        notice = Text::tr("A helper the engine needs for YouTube failed, so some formats may be missing. Updating the "
                          "engine usually helps.");
        break;
    case FailureKind::DenoMissing:
        notice = Text::tr("The program's own copy of Deno is missing, so some YouTube formats may be missing. %1")
                     .arg(tool_repair_hint());
        break;
    default:
        return {};
    }
    if (m_noticed.contains(kind))
        return {};
    m_noticed << kind;
    return notice;
}

FailureReport FailureReader::report(const QString &folder, bool volume_full) const
{
    FailureKind kind = FailureKind::None;
    QString decided_by;
    bool update_may_help = false;
    for (qsizetype i = 0; i < m_errors.size(); ++i) {
        QString error = m_errors[i];
        update_may_help = update_may_help || asks_for_bug_report(error.section(QLatin1Char('\n'), 0, 0));
        FailureKind k = kind_of(error.section(QLatin1Char('\n'), 0, 0));
        if (k == FailureKind::Unknown && !m_causes[i].isEmpty() && kind_of(m_causes[i]) != FailureKind::Unknown) {
            k = kind_of(m_causes[i]);
            error += QLatin1Char('\n') + m_causes[i];
        }
        // The last error with a known kind; failing that, the last error.
        if (k != FailureKind::Unknown || kind == FailureKind::None || kind == FailureKind::Unknown) {
            kind = k;
            decided_by = error;
        }
    }
    if (kind == FailureKind::None && m_merge_skipped) {
        kind = FailureKind::FfmpegMissing;
        decided_by = m_merge_warning;
    }
    if ((kind == FailureKind::None || kind == FailureKind::Unknown) && (m_disk_full || volume_full)
        && !m_errors.isEmpty())
        kind = FailureKind::DiskFull;
    // A format that is missing because YouTube's challenge went unsolved: the cause is the helper.
    if (kind == FailureKind::FormatNotAvailable && m_no_js_runtime)
        kind = FailureKind::DenoMissing;
    else if (kind == FailureKind::FormatNotAvailable && m_solver_failed)
        kind = FailureKind::SolverFailed;
    // A sign-in the site asks for, after it said the cookies given had expired.
    if (m_cookies_expired
        && (kind == FailureKind::BotCheck || kind == FailureKind::AgeRestricted || kind == FailureKind::MembersOnly
            || kind == FailureKind::PrivateOrRemoved))
        kind = FailureKind::CookiesExpired;
    if (kind == FailureKind::Unknown && update_may_help)
        kind = FailureKind::EngineOutdated;
    if (kind == FailureKind::None)
        return {};
    return make_report(kind, decided_by, update_may_help || m_engine_old, folder);
}

FailureReport unknown_failure(const QString &engine_line)
{
    FailureReport report;
    report.kind = FailureKind::Unknown;
    report.sentence = engine_line;
    report.engine_text = engine_line;
    return report;
}

QString tool_repair_hint()
{
    if (RunMode::current().packaged)
        return Text::tr("Reinstall the program to get it back.");
    return Text::tr("Run ./scripts/run in the program's folder to get it back.");
}

FailureReport own_failure(FailureKind kind, const QString &detail)
{
    return make_report(kind, {}, false, QDir::toNativeSeparators(detail));
}

} // namespace kestrow
