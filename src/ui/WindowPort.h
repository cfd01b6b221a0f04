#pragma once

#include "downloader/Job.h"

#include <QString>

#include <functional>

namespace kestrow {

// What a part of the window reaches the window through; the window implements it. The parts
// keep their own widgets, flows, texts and settings, and know nothing else of the window.
class WindowPort
{
public:
    // The choices on screen that a part's job takes with it.
    struct Choices
    {
        QString download_type; // "video" or "audio"
        QString audio_format; // the Output choice's value: "original", "mp3"...
        QString audio_format_text; // as shown
        int audio_bitrate = 0; // the Bitrate choice, "Auto" resolved
    };

    virtual ~WindowPort() = default;

    // A line at the log's end; any thread, in the order called.
    virtual void log(const QString &message) = 0;
    // The bar, 0 to 1, and its label, made again in each language the window is put in.
    virtual void set_progress_text(double fraction, std::function<QString()> label) = 0;
    // Starts a job, which Cancel then stops. Its body posts what it found; a cancel ends it as
    // cancelled, any failure's text goes to on_failure, both on the UI thread.
    virtual void start_job(Job::Body body, std::function<void(const QString &)> on_failure) = 0;
    // The buttons of the window's own jobs (Analyze, the update), disabled while one runs; the
    // flow that started it frees them. Download and Paste & Download only queue, and stay free.
    virtual void set_job_buttons_enabled(bool enabled) = 0;
    virtual bool job_buttons_enabled() const = 0;
    virtual Choices choices() const = 0;
    // The folder field, trimmed and remembered, as a job takes it.
    virtual QString take_folder() = 0;
    // The Analyze and Browse buttons' actions.
    virtual void start_analyze() = 0;
    virtual void browse_saved_path() = 0;

protected:
    WindowPort() = default;
    WindowPort(const WindowPort &) = default;
    WindowPort &operator=(const WindowPort &) = default;
};

} // namespace kestrow
