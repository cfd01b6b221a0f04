#include "engine/YtDlpSubtitleArguments.h"

#include "engine/YtDlpArguments.h"

namespace kestrow {

namespace {

// The media's template with its extension left to the engine: a fixed ".opus" would otherwise
// make "<name>.opus.en.vtt" of the subtitles of a stream that came as webm.
QString subtitle_template(const QString &outtmpl)
{
    const QString folder = ytdlp_template_folder(outtmpl);
    QString name = outtmpl.mid(folder.size());
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name = name.left(dot);
    return folder + name + QStringLiteral(".%(ext)s");
}

} // namespace

QString ytdlp_key_pattern(const QString &key)
{
    if (key.isEmpty() || key.contains(QLatin1Char(',')) || key.trimmed() != key)
        return {};
    QString escaped;
    for (const QChar c : key) {
        // Python takes a backslash before ASCII punctuation as that very character; letters and
        // digits are never escaped ("\d" means something else).
        if (c.unicode() < 128 && !c.isLetterOrNumber() && c != QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    // The engine matches ignoring case: the group makes it exact, so "EN" is not taken for "en",
    // and keeps the entry from reading as the alias "all" or as an exclusion.
    return QStringLiteral("(?-i:%1)").arg(escaped);
}

QStringList ytdlp_subtitle_arguments(const EngineOptions &options, const QString &output)
{
    QStringList patterns;
    for (const QString &key : options.subtitleslangs) {
        if (const QString pattern = ytdlp_key_pattern(key); !pattern.isEmpty() && !patterns.contains(pattern))
            patterns << pattern;
    }
    // With no list the engine would choose languages itself.
    if (patterns.isEmpty() || !(options.writesubtitles || options.writeautomaticsub))
        return {};
    QStringList args;
    if (options.writesubtitles)
        args << QStringLiteral("--write-subs");
    if (options.writeautomaticsub)
        args << QStringLiteral("--write-auto-subs");
    args << QStringLiteral("--sub-langs") << patterns.join(QLatin1Char(','));
    if (options.subtitlesformat)
        args << QStringLiteral("--sub-format") << *options.subtitlesformat;
    if (options.embedsubtitles) {
        // Embedded ones are not kept beside the file as well, whatever else is written.
        args << QStringLiteral("--embed-subs") << QStringLiteral("--compat-options") << QStringLiteral("no-keep-subs");
    }
    if (options.convertsubtitles)
        args << QStringLiteral("--convert-subs") << *options.convertsubtitles;
    if (!output.isEmpty())
        args << QStringLiteral("--output") << QStringLiteral("subtitle:") + subtitle_template(output);
    return args;
}

} // namespace kestrow
