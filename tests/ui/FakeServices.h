/*
 * Lets tests run the window with no real dialog, clipboard or file opener: the service saves what
 * it was asked in a FakeServicesState and takes its answers from there. The test owns the state,
 * sets the answers before it acts and reads the records afterwards, while the window may own the
 * service. The state must therefore outlive the service.
 */
#pragma once

#include "ui/UiServices.h"

#include <QStringList>

#include <functional>

namespace kestrow::test {

// Records every box instead of showing it; answers the chooser and clipboard as told.
struct FakeServicesState
{
    // Filled in the order of the calls; confirm() adds "question|title|text" to the same list.
    QStringList boxes; // "warning|title|text" or "error|title|text"
    std::optional<QString> folder_answer;
    std::optional<QString> file_answer;
    QString last_start_dir;
    QString last_chooser_title;
    std::optional<QString> clipboard;
    bool confirm_answer = true;
    QStringList opened; // what open_path was asked to open
    std::function<void()> on_box; // runs as each box opens, to see the window behind it
};

class FakeServices : public UiServices
{
public:
    explicit FakeServices(FakeServicesState &state) : m_state(state) { }
    std::optional<QString> choose_folder(QWidget *, const QString &title, const QString &start_dir) override
    {
        m_state.last_chooser_title = title;
        m_state.last_start_dir = start_dir;
        return m_state.folder_answer;
    }
    std::optional<QString> choose_file(QWidget *, const QString &title, const QString &start_dir,
                                       const QString &) override
    {
        m_state.last_chooser_title = title;
        m_state.last_start_dir = start_dir;
        return m_state.file_answer;
    }
    void show_warning(QWidget *, const QString &title, const QString &text) override
    {
        m_state.boxes << QStringLiteral("warning|%1|%2").arg(title, text);
        // The box is recorded first, so the hook already finds it in boxes. The hook may be unset,
        // and calling an empty std::function throws.
        if (m_state.on_box)
            m_state.on_box();
    }
    void show_error(QWidget *, const QString &title, const QString &text) override
    {
        m_state.boxes << QStringLiteral("error|%1|%2").arg(title, text);
        if (m_state.on_box)
            m_state.on_box();
    }
    bool confirm(QWidget *, const QString &title, const QString &text) override
    {
        m_state.boxes << QStringLiteral("question|%1|%2").arg(title, text);
        if (m_state.on_box)
            m_state.on_box();
        // Read after the hook, so on_box can still change the answer to the box being asked.
        return m_state.confirm_answer;
    }
    std::optional<QString> clipboard_text() override { return m_state.clipboard; }
    bool open_path(const QString &path) override
    {
        m_state.opened << path;
        return true;
    }

private:
    FakeServicesState &m_state;
};

} // namespace kestrow::test
