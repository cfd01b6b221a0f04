#include "engine/Engine.h"

#include "engine/YtDlpEngine.h"

namespace kestrow {

namespace {
EngineFactory default_factory()
{
    return [](const EngineOptions &options, const std::optional<EngineTool> &tool) {
        return std::unique_ptr<EngineInstance>(YtDlpEngine::open(options, tool));
    };
}
} // namespace

EngineFactory &engine_factory()
{
    static EngineFactory factory = default_factory();
    return factory;
}

void reset_engine_factory()
{
    engine_factory() = default_factory();
}

} // namespace kestrow

namespace kestrow {

int remove_abandoned_jobs(const QStringList &download_folders)
{
    return YtDlpEngine::remove_abandoned(download_folders);
}

} // namespace kestrow
