#include "ui/UiServices.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

namespace kestrow {

namespace {

class StandardServices : public UiServices
{
public:
    std::optional<QString> choose_folder(QWidget *parent, const QString &title, const QString &start_dir) override
    {
        const QString dir = QFileDialog::getExistingDirectory(parent, title, start_dir);
        if (dir.isEmpty())
            return std::nullopt;
        return dir;
    }
    std::optional<QString> choose_file(QWidget *parent, const QString &title, const QString &start_dir,
                                       const QString &filter) override
    {
        const QString file = QFileDialog::getOpenFileName(parent, title, start_dir, filter);
        if (file.isEmpty())
            return std::nullopt;
        return file;
    }
    void show_warning(QWidget *parent, const QString &title, const QString &text) override
    {
        show(parent, QMessageBox::Warning, title, text);
    }
    void show_error(QWidget *parent, const QString &title, const QString &text) override
    {
        show(parent, QMessageBox::Critical, title, text);
    }
    bool confirm(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    // Box texts quote links and the engine's words: shown as they are, never as markup.
    static void show(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
    {
        QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    bool open_path(const QString &path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
    std::optional<QString> clipboard_text() override
    {
        const QMimeData *data = QApplication::clipboard()->mimeData();
        if (!data || !data->hasText())
            return std::nullopt;
        return data->text();
    }
};

} // namespace

std::unique_ptr<UiServices> UiServices::standard()
{
    return std::make_unique<StandardServices>();
}

} // namespace kestrow
