#include "engine/YtDlpPlaylistOutput.h"

#include "common/JsonMembers.h"
#include "engine/EngineDiagnostics.h"
#include "engine/EngineFailure.h"

#include <QRegularExpression>

namespace kestrow {

void YtDlpPlaylistOutput::send(PlaylistItemEvent::Kind kind, int position, int count, const QString &reason,
                               const QString &file)
{
    if (m_hook)
        m_hook(PlaylistItemEvent{kind, position, count, reason, file, {}, {}, {}});
}

void YtDlpPlaylistOutput::output_line(const QString &line)
{
    static const QRegularExpression item(QStringLiteral("^\\[download\\] Downloading item (\\d+) of (\\d+)\\s*$"));
    if (const QRegularExpressionMatch match = item.match(line); match.hasMatch()) {
        m_current = match.captured(1).toInt();
        send(PlaylistItemEvent::Kind::Started, m_current, match.captured(2).toInt());
        return;
    }
    if (m_current > 0 && line.startsWith(QStringLiteral("[download] "))
        && line.trimmed().endsWith(QStringLiteral("has already been recorded in the archive")))
        send(PlaylistItemEvent::Kind::AlreadySaved, m_current);
}

void YtDlpPlaylistOutput::error_line(const QString &line)
{
    static const QString prefix = QStringLiteral("ERROR: ");
    if (!line.startsWith(prefix))
        return;
    // Each item's failure on its own, as a user would tell it apart where the kind is known.
    FailureReader reader;
    reader.take_line(line);
    const FailureReport report = reader.report();
    const bool known = report.kind != FailureKind::None && report.kind != FailureKind::Unknown;
    send(PlaylistItemEvent::Kind::Failed, m_current, 0,
         known ? report.sentence : EngineDiagnostics::without_bug_report_advice(line.mid(prefix.size()).trimmed()));
}

void YtDlpPlaylistOutput::postprocess(const QString &status, const QString &step, const QJsonObject &info)
{
    // The last step of every item that was saved, whatever else ran before it.
    if (status != QStringLiteral("finished") || !step.startsWith(QStringLiteral("MoveFiles")))
        return;
    const std::optional<double> position = number_member(info, QStringLiteral("playlist_autonumber"));
    if (!position || !m_hook)
        return;
    PlaylistItemEvent event{PlaylistItemEvent::Kind::Saved, int(*position), 0, {}, {}, {}, {}, {}};
    event.file = text_member(info, QStringLiteral("filepath")).value_or(QString());
    // The line the engine writes into its archive for the item: its extractor's key in lower
    // case and its id. The template writes "NA" for a field it lacks.
    const QString key = text_member(info, QStringLiteral("extractor_key")).value_or(QString());
    const QString id = member_as_text(info, QStringLiteral("id"));
    if (!key.isEmpty() && key != QStringLiteral("NA") && !id.isEmpty() && id != QStringLiteral("NA"))
        event.archive_id = key.toLower() + QLatin1Char(' ') + id;
    m_hook(event);
}

} // namespace kestrow
