#include "support/ScriptedEngine.h"

#include "common/AtomicFile.h"
#include "common/Error.h"
#include "engine/EngineFailure.h"

#include <QThread>

#include <algorithm>

namespace kestrow::test {

namespace {

class ScriptedEngine : public EngineInstance
{
public:
    ScriptedEngine(EngineScript &script, EngineOptions options, int number)
        : m_script(script), m_options(std::move(options)), m_number(number)
    {
    }

    QJsonObject extract_info(const QString &url) override
    {
        size_t asked = 0;
        {
            const std::lock_guard lock(m_script.mutex);
            asked = size_t(m_script.described++);
            m_script.links << url;
        }
        play();
        return asked < m_script.descriptions.size() ? m_script.descriptions[asked] : m_script.description;
    }
    int download(const QStringList &urls) override
    {
        {
            const std::lock_guard lock(m_script.mutex);
            m_script.links << urls;
            m_script.items_asked << m_options.playlist_items.value_or(QString());
        }
        if (m_options.playlist_item_hook) {
            bool one = false;
            const int item = m_options.playlist_items.value_or(QString()).toInt(&one);
            const bool named = one
                && std::any_of(m_script.item_events.cbegin(), m_script.item_events.cend(),
                               [item](const PlaylistItemEvent &event) { return event.position == item; });
            for (PlaylistItemEvent event : m_script.item_events) {
                if (named && event.position != item)
                    continue;
                if (named) {
                    event.position = 1;
                    event.count = event.kind == PlaylistItemEvent::Kind::Started ? 1 : 0;
                }
                m_options.playlist_item_hook(event);
            }
        }
        play();
        return m_script.status;
    }
    bool has_cookie_jar() const override { return m_script.jar.has_value(); }
    void save_cookie_jar(const QString &path) override
    {
        QString error;
        if (!write_file_atomically(path, *m_script.jar, std::nullopt, &error))
            throw Error(error);
    }

private:
    void play()
    {
        for (const auto &event : m_script.events) {
            if (const auto *progress = std::get_if<ProgressEvent>(&event)) {
                if (m_options.progress_hooks)
                    for (const auto &hook : *m_options.progress_hooks)
                        hook(*progress);
            } else {
                for (const auto &hook : m_options.postprocessor_hooks)
                    hook(std::get<PostprocessEvent>(event));
            }
        }
        if (m_script.during)
            m_script.during();
        if (m_script.runs_until_cancelled == m_number) {
            while (!m_options.stop_token.stop_requested())
                QThread::msleep(5);
            throw Cancelled();
        }
        if (m_script.failure)
            throw JobFailure(unknown_failure(*m_script.failure)); // as the engine tells one
    }

    EngineScript &m_script;
    EngineOptions m_options;
    int m_number;
};

} // namespace

void EngineScript::install()
{
    engine_factory() = [this](const EngineOptions &options, const std::optional<EngineTool> &) {
        const std::lock_guard lock(mutex);
        opened_with = options;
        ++opened;
        return std::unique_ptr<EngineInstance>(new ScriptedEngine(*this, options, opened));
    };
}

EngineScript::~EngineScript()
{
    reset_engine_factory();
}

} // namespace kestrow::test
