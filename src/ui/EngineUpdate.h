#pragma once

#include "update/EngineRelease.h"
#include "update/EngineUpdater.h"

#include <QObject>

#include <functional>

class QPushButton;

namespace kestrow {

class JobContext;
class WindowPort;

// Update yt-dlp: the button, a job of its own, and one result line in the log.
class EngineUpdate : public QObject
{
    Q_OBJECT

public:
    // source: where engine updates come from and the key they must be signed with.
    EngineUpdate(WindowPort &window, UpdateSource source, QObject *parent);

    void start(); // as the button does; nothing while another job runs
    void retranslate();

    QPushButton *button = nullptr;

private:
    void run(JobContext &job); // on the job's thread
    void finished(const UpdateResult &result);
    void post(std::function<void()> task); // runs on the UI thread, in the order posted

    WindowPort &m_window;
    UpdateSource m_source;
};

} // namespace kestrow
