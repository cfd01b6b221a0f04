#pragma once

#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace kestrow {

// The modal dialogs, the clipboard and the system's opening of files, behind one seam so tests never wait on a dialog.
class UiServices
{
public:
    virtual ~UiServices() = default;
    // nullopt when the user cancels
    virtual std::optional<QString> choose_folder(QWidget *parent, const QString &title, const QString &start_dir) = 0;
    // A file to read; nullopt when the user cancels.
    virtual std::optional<QString> choose_file(QWidget *parent, const QString &title, const QString &start_dir,
                                               const QString &filter)
    {
        (void)parent, (void)title, (void)start_dir, (void)filter;
        return std::nullopt;
    }
    virtual void show_warning(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void show_error(QWidget *parent, const QString &title, const QString &text) = 0;
    // true when the user says yes
    virtual bool confirm(QWidget *parent, const QString &title, const QString &text) = 0;
    // nullopt when the clipboard holds no text
    virtual std::optional<QString> clipboard_text() = 0;
    // Opens a file or a folder in the program the system has for it; false when none could.
    virtual bool open_path(const QString &path) = 0;

    static std::unique_ptr<UiServices> standard();
};

} // namespace kestrow
